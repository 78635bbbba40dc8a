// Move 1031: a chase of the hero that weaves up to 50 degrees to either side
// of it, one degree a tick; with a fly time it ends after that time.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1031 : public AIMoveBase {
 public:
  // flytime in seconds; 0 or less: no end of its own.
  AIMove1031(EntityBase* entity, float flytime) : AIMoveBase(entity, "AIMove1031"), flytime(flytime) {}

  EntityBase* target = nullptr;
  float peradd = 1;
  float maxadd = 50;
  float offsetangle = 0;  // carried over from run to run
  int32_t state = 0;
  float flytime = 0;
  float startflytime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void UpdateDirection();
};
