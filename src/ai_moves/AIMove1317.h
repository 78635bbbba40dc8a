// Move 1317: move 1019's leap near the hero with a rain of three warned
// falling bullets at random room points 0.85 s into each run.
#pragma once

#include "ai_moves/AIMove1019.h"

class AIMove1317 : public AIMove1019 {
 public:
  explicit AIMove1317(EntityBase* entity) : AIMove1019(entity, "AIMove1317") {}

  float TimeDelayFallAttack = 0.85f;
  float timer = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void Rain();
};
