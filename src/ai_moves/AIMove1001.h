// Move 1001: a walk toward where the hero stood at the start, slowing to a
// stop as the entity's local x comes down to -1; it ends only from outside.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1001 : public AIMoveBase {
 public:
  explicit AIMove1001(EntityBase* entity) : AIMoveBase(entity, "AIMove1001") {}

  float startx = 0;
  float endx = -1;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
};
