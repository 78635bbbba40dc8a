// A weapon that carries its owner in a ballistic jump to a point: the owner
// may pass stones and water while it flies, lands exactly on the point and
// is told so once. One weapon object jumps once.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/MathTypes.h"
#include "weapons/WeaponBase.h"

namespace engine {
class Tween;
}

namespace GameFunctional::FunctionalWeapons {

class WeaponJump : public WeaponBase {
 public:
  enum class JumpWay { ToPoint = 0 };

  void OnAttack(const std::vector<std::any>&) override {}
  void JumpAttack(engine::Transform* startTransform, engine::Vector3 targetPos, float jumpHeight, bool isFly,
                  bool isSpawnBullet, float jumpG, std::function<void()> onSprintFinished);
  void InitJump(engine::Vector3 startpos, engine::Vector3 targetPos, float h);
  void Jump(engine::Vector3 forward, float delta);
  void JumpFinish();

  std::shared_ptr<engine::Tween> moveTween;
  engine::Vector3 target;
  float duration = 0;
  float halfDuration = 0;
  float speedX = 0;
  float startYSpeed = 0;
  bool isFall = false;
  bool isJumpFinished = false;
  float speedY = 0;
  float yC = 0;
  float timer = 0;
  engine::Vector3 jumpForward;
  std::function<void()> onJumpFinished;
  float jumpG = 0;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnUpdate(float delta);
};

}  // namespace GameFunctional::FunctionalWeapons
