// Move 1057: the long back-step and sprint without armour, firing a shot
// from the left hand every 0.2 s of the sprint, each turned 44 degrees
// further than the last.
#pragma once

#include "ai_moves/AIMoveSprintSpiral.h"

class AIMove1057 : public AIMoveSprintSpiral {
 public:
  explicit AIMove1057(EntityBase* entity) : AIMoveSprintSpiral(entity, "AIMove1057", 0.2f, 44, false) {}
};
