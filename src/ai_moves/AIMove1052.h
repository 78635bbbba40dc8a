// Move 1052: a flight to a random flyable cell near the entity; it ends
// within 0.2 of the point.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1052 : public AIMoveBase {
 public:
  AIMove1052(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1052"), range(range_) {}

  int32_t range = 0;
  engine::Vector3 endpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void UpdateDirection();
};
