// Move 1075: the grid-line walk of move 1059 with a wider arrival, a line end
// that stays put in parkour rooms, and an end facing the point reached.
#pragma once

#include "ai_moves/AIMove1059.h"

class AIMove1075 : public AIMove1059 {
 public:
  AIMove1075(EntityBase* entity, int32_t steplen, int32_t status) : AIMove1059(entity, steplen, status, "AIMove1075") {}

 protected:
  float ArrivalDistance() const override { return 2.0f; }
  bool ShiftsInParkour() const override { return false; }
  void Arrive() override;
};
