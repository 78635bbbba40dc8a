// Move 1017: the timed direct chase of move 1006, keeping whatever target
// the entity has.
#pragma once

#include "ai_moves/AIMove1006.h"

class AIMove1017 : public AIMove1006 {
 public:
  AIMove1017(EntityBase* entity, int32_t min, int32_t max) : AIMove1006(entity, min, max, "AIMove1017") {}

 protected:
  void SetHatred() override {}
};
