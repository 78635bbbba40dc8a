// Move 1006: a direct chase of the hatred target for a random time; with no
// target it ends. A subclass may pick the target before the start.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1006 : public AIMoveBase {
 public:
  // min and max in milliseconds.
  AIMove1006(EntityBase* entity, int32_t min, int32_t max, std::string className = "AIMove1006");

  float Move_NextX = 0, Move_NextY = 0;
  int32_t min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  virtual void SetHatred() {}
  void Move2Player();
  EntityBase* Target() const;
};
