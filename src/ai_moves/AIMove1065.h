// Moves 1065 and 1068: a random walk for a drawn time in a direction free of
// walls for the walk's length; nothing is done while the entity attacks,
// though the window keeps running.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1065 : public AIMoveBase {
 public:
  // min and max in milliseconds; max -1 gives a fixed time of min.
  AIMove1065(EntityBase* entity, int32_t min, int32_t max, std::string className = "AIMove1065");

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  int32_t min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  // Draws until the direction is free for the walk (at most 100 redraws; the last stands).
  virtual void RandomNextMove();
  // One draw of window and direction, filling the record without a turn.
  void RandomNextMoveOnce();
  // Whether the drawn walk is free of walls for its length.
  bool IsRandomValid() const;
};

class AIMove1068 : public AIMove1065 {
 public:
  AIMove1068(EntityBase* entity, int32_t min, int32_t max) : AIMove1065(entity, min, max, "AIMove1068") {}
};
