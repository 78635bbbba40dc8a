// Move 1045: a hop onto the hero when it is near, else onto a free cell near
// the entity.
#pragma once

#include "ai_moves/AIMoveHopBase.h"

class AIMove1045 : public AIMoveHopBase {
 public:
  AIMove1045(EntityBase* entity, float findrange)
      : AIMoveHopBase(entity, "AIMove1045", 3, 0.6f), findrange(findrange) {}

  float findrange = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveOnClock(); }
};
