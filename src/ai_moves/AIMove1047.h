// Move 1047: the long back-step and sprint under super armour, firing a shot
// from the left hand every 0.05 s of the sprint, each turned 22 degrees
// further than the last.
#pragma once

#include "ai_moves/AIMoveSprintSpiral.h"

class AIMove1047 : public AIMoveSprintSpiral {
 public:
  explicit AIMove1047(EntityBase* entity) : AIMoveSprintSpiral(entity, "AIMove1047", 0.05f, 22, true) {}
};
