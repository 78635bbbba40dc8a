// Move 1030: the straight walk of move 1029 to a free cell on a ring around
// the entity.
#pragma once

#include "ai_moves/AIMove1029.h"

class AIMove1030 : public AIMove1029 {
 public:
  AIMove1030(EntityBase* entity, int32_t range) : AIMove1029(entity, range, "AIMove1030") {}

 protected:
  void ChooseEnd(float& x, float& z) override;
};
