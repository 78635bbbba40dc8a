// Move 1316: a boss's circuit. It glides to the nearest of four corner points
// (the room's, or its boss area's), then circles the four on a closed curve
// for a set time, firing at the room's centre on a beat.
#pragma once

#include <array>
#include <memory>

#include "ai_moves/AIMoveBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Tween;
}
namespace AIProperties::Comps {
class AIProperty5011;
}

class AIMove1316 : public AIMoveBase {
 public:
  explicit AIMove1316(EntityBase* entity);
  ~AIMove1316() override;

  AIProperties::Comps::AIProperty5011* aiProperty5011 = nullptr;
  std::array<engine::Vector3, 4> points{};
  EntityBase* hero = nullptr;
  engine::Vector3 centerPos;
  int32_t startIndex = 0;
  std::shared_ptr<engine::Tween> tween0;
  std::shared_ptr<engine::Tween> tween;
  bool isStartPath = false;
  float timer = 0;
  float totalTimer = 0;

  // The point on the closed Catmull-Rom curve through `ring` at u in [0, 1).
  static engine::Vector3 ClosedCurvePoint(const std::array<engine::Vector3, 4>& ring, float u);

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void MakePoints();
  void StartPath();
  AIProperties::Comps::AIProperty5011* Property();

 private:
  // The tuning values with their defaults when the entity has no component.
  int32_t Gap();
  float FirstSpeed();
  float Time();
  float FireFrequence();
  int32_t BulletId();
  engine::Ref<EntityBase> heroRef_;
};
