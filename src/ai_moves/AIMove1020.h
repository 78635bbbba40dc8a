// Move 1020: an empty move that only holds its place in the list; its AI or
// a stun ends it.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1020 : public AIMoveBase {
 public:
  explicit AIMove1020(EntityBase* entity) : AIMoveBase(entity, "AIMove1020") {}

 protected:
  void OnInitBase() override {}
};
