// Move 1076: a zigzag between the lower and the upper part of the room; each
// run walks to a random column at z -6 or +6 in turn, starting with -6.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveBase.h"

class AIMove1076 : public AIMoveBase {
 public:
  AIMove1076(EntityBase* entity, int32_t steplen, bool overtarget);

  EntityBase* target = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t stepLen = 0;
  bool overTarget = false;
  // Runs so far; kept over the runs of the object.
  int32_t index = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // However the walk ends (arrival, a stun, the AI): the move target is
  // cleared and the controller stopped, so no later offset is cut at the
  // line's end and the entity does not walk on.
  void OnEnd() override;
  void UpdateDirection();
  void AIMoveStart() { StartCtrl(); }
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd();
};
