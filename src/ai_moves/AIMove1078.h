// Move 1078: the boosted rush of move 1064 with the skill's animations at
// its start and its end.
#pragma once

#include "ai_moves/AIMove1064.h"

class AIMove1078 : public AIMove1064 {
 public:
  AIMove1078(EntityBase* entity, int32_t steplen, bool enableRushSpeed, float preTime, bool movefly)
      : AIMove1064(entity, steplen, enableRushSpeed, preTime, movefly, "AIMove1078") {}

 protected:
  void OnRushStart() override;
  const char* RushEndEvent() const override { return "SkillEnd"; }
};
