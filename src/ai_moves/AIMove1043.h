// Move 1043: a timed walk toward the hatred target that fires a bullet in a
// random heading every 0.3 s of the walk.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1043 : public AIMoveBase {
 public:
  // time in milliseconds.
  AIMove1043(EntityBase* entity, int32_t time);

  float Move_NextTime = 0;
  float Move_NextX = 0, Move_NextY = 0;
  bool isStart = false;
  float time = 0;
  float movetime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void AIMoveStart();
};
