// Move 1012: the back-step and sprint of move 1009 under its own number.
#pragma once

#include "ai_moves/AIMove1009.h"

class AIMove1012 : public AIMove1009 {
 public:
  explicit AIMove1012(EntityBase* entity) : AIMove1009(entity, "AIMove1012") {}

 protected:
  void SetHatred() override {}
};
