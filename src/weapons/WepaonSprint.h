// A weapon that dashes its owner to a point or over a distance with a
// linear move, stopped short by stones (unless flying) and the outer wall,
// optionally firing one bullet along the way.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

namespace engine {
class Tween;
}

class WepaonSprint : public WeaponBase {
 public:
  enum class SprintWay { ToPoint = 0, Distance = 1 };

  void OnAttack(const std::vector<std::any>&) override {}
  void SprintAttackToPoint(engine::Transform* startTransform, bool isFly, engine::Vector3 targetPos, float sprintSpeed,
                           bool isSpawnBullet, std::function<void()> onSprintFinished);
  void SprintAttackWithDistance(engine::Transform* startTransform, bool isFly, engine::Vector3 targetPos,
                                float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                                std::function<void()> onSprintFinished);
  // Throws std::out_of_range naming "sprintWay" for any other way.
  void SprintAttack(int32_t sprintWay, engine::Vector3 targetPos, engine::Transform* startTransform, bool isFly,
                    float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                    std::function<void()> onSprintFinished);

  std::shared_ptr<engine::Tween> moveTween;

 protected:
  void OnUnInstall() override;
};
