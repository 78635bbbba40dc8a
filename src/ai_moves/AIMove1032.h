// Move 1032: the armoured timed walk of move 1008 with its own move effect.
#pragma once

#include "ai_moves/AIMove1008.h"

class AIMove1032 : public AIMove1008 {
 public:
  AIMove1032(EntityBase* entity, float move2playertatio, int32_t time)
      : AIMove1008(entity, move2playertatio, time, "AIMove1032") {}

  int32_t MoveEffectID() const override { return 3100015; }
};
