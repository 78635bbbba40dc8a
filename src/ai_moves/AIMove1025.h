// Move 1025: the path walk to a ring cell of move 1039 that leaves a bullet
// homing on the hero at every path node it passes.
#pragma once

#include "ai_moves/AIMove1039.h"

class AIMove1025 : public AIMove1039 {
 public:
  AIMove1025(EntityBase* entity, int32_t range) : AIMove1039(entity, range, "AIMove1025") {}

 protected:
  void OnUpdate() override;
  void OnNodePassed(engine::Vector3 point) override { CreateBullet(point); }
  void CreateBullet(engine::Vector3 point);
};
