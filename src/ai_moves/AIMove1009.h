// Move 1009: a short back-step facing the hatred target, then a sprint at it
// along that first heading at a multiple of the move speed, 1.2 s in all.
// The sprint factor and the hooks around the sprint are for variants.
#pragma once

#include <string>

#include "ai_moves/AIMoveBase.h"

class AIMove1009 : public AIMoveBase {
 public:
  explicit AIMove1009(EntityBase* entity, std::string className = "AIMove1009");

  float starttime = 0;
  float Move_NextDurationTime = 1.2f;
  float Move_BackTime = 0.5f;
  bool bBack = false;
  std::string runString = "Run";
  float runAniSpeed = 0.5f;
  float Move_NextX = 0, Move_NextY = 0;

  // The sprint's speed factor.
  virtual float moveRatio() const { return 14; }

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void SetHatred() {}
  virtual void OnSprintUpdate() {}
  virtual void OnBackEvent() {}
  void Move2Player();
  bool CheckEnd() const;

 private:
  // What this run changed on the "Run" state's speed, given back at the end.
  float aniSpeedChange_ = 0;
  void ChangeRunSpeed(float change);
};
