// Move 1007: the diagonal run that rebounds off every wall it touches, at
// the square root of two times its speed until the first rebound; it ends
// only from outside. It is the diagonal bounce under its own number.
#pragma once

#include "ai_moves/BaseAIMoveSymmetric.h"

class AIMove1007 : public BaseAIMoveSymmetric {
 public:
  explicit AIMove1007(EntityBase* entity) : BaseAIMoveSymmetric(entity, "AIMove1007") {}
};
