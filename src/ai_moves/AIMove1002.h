// Move 1002: a numbered wander. One drawn direction and time per run, no
// free-run check; the record is filled when the walk starts.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1002 : public AIMoveBase {
 public:
  // min and max in milliseconds; max -1 gives a fixed time of min.
  AIMove1002(EntityBase* entity, int32_t min, int32_t max);

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  int32_t min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  virtual void RandomNextMove();
};
