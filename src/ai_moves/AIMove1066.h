// Move 1066: a straight follow of the hero that stops once near (distance
// alone) and ends 0.2 s later; started near, it ends at its next tick.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1066 : public AIMoveBase {
 public:
  AIMove1066(EntityBase* entity, float nearpos) : AIMoveBase(entity, "AIMove1066"), nearPos(nearpos) {}

  EntityBase* target = nullptr;
  bool bNear = false;
  float nearDelayTime = 0, nearPos = 0;
  engine::Vector3 startPos, endPos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  void UpdateDirection();
  bool IsNear() const;
};
