// Move 1036: the armoured timed walk of move 1008 that fires a bullet in a
// random heading every 0.3 s, through the coast as well.
#pragma once

#include "ai_moves/AIMove1008.h"

class AIMove1036 : public AIMove1008 {
 public:
  AIMove1036(EntityBase* entity, float chance, int32_t time) : AIMove1008(entity, chance, time, "AIMove1036") {}

  float perattacktime = 0.3f;
  float attackcurrenttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void CreateBullet();
};
