// Move 1021: the timed charge of move 1014 under its own name.
#pragma once

#include "ai_moves/AIMove1014.h"

class AIMove1021 : public AIMove1014 {
 public:
  AIMove1021(EntityBase* entity, int32_t time) : AIMove1014(entity, time, "AIMove1021") {}
};
