// Move 1079: a body-hit run to a random room point, without wind-up or
// marker, over a budget of 99 cut at the first wall.
#pragma once

#include "ai_moves/AIMove1061.h"

class AIMove1079 : public AIMove1061 {
 public:
  // steplen is taken and not used: the budget is always 99.
  AIMove1079(EntityBase* entity, int32_t steplen, float speedrate);

  engine::Vector3 var_targetPos;

 protected:
  void OnInitBase() override;
  void OnEnd() override;
};
