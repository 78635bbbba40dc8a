// Move 1004: a straight dash of 5 to 7 units in a random heading, cut short
// by walls; the entity is moved by the move itself at its move speed.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1004 : public AIMoveBase {
 public:
  explicit AIMove1004(EntityBase* entity) : AIMoveBase(entity, "AIMove1004") {}

  float randomDisMin = 5, randomDisMax = 7;
  float alldis = 0;
  float movedis = 0;
  int32_t randomcount = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void Draw();
};
