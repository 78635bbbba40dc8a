// Move 1069: the rolling body-hit charge: move 1061's wind-up and charge
// with the roll's animations in place of the skill's.
#pragma once

#include "ai_moves/AIMove1061.h"

class AIMove1069 : public AIMove1061 {
 public:
  AIMove1069(EntityBase* entity, int32_t steplen, float speedrate)
      : AIMove1061(entity, steplen, speedrate, "AIMove1069") {}

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
};
