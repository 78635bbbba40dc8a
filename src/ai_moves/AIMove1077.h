// Move 1077: the body-hit charge of move 1061 without the wall check: the
// budget and the marker are always the whole step length.
#pragma once

#include "ai_moves/AIMove1061.h"

class AIMove1077 : public AIMove1061 {
 public:
  AIMove1077(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1061(entity, steplen, speedrate, "AIMove1077") {}

 protected:
  void OnInitBase() override;
  // A charge ended from outside also drops its raised contact damage.
  void OnEnd() override;
};
