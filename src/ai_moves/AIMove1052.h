// Move 1052: a flight to a random flyable cell near the entity; it ends
// within 0.2 of the point, or once a whole second has moved the entity less
// than a twentieth of a unit (pressed against a body or a stone short of it).
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1052 : public AIMoveBase {
 public:
  AIMove1052(EntityBase* entity, int32_t range_) : AIMoveBase(entity, "AIMove1052"), range(range_) {}

  int32_t range = 0;
  engine::Vector3 endpos;
  // Where the entity stood when the current second of the flight began.
  engine::Vector3 windowStart;
  float windowTime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void UpdateDirection();
};
