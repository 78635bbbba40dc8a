// Move 1035: a curve jump at a ground speed of 7, onto the hero when it is
// near (by a chance) or onto a ring cell; elites fire a ring on landing.
#pragma once

#include "ai_moves/AIMoveCellPathBase.h"
#include "platform/anim/AnimationCurve.h"

class AIMove1035 : public AIMoveCellPathBase {
 public:
  AIMove1035(EntityBase* entity, int32_t range, float playerrange, float ratio);

  engine::AnimationCurve curve;
  int32_t range = 0;
  float playerrange = 0;
  float ratio = 0;
  engine::Vector3 startpos, endpos;
  float alltime = 0;
  float height = 5;
  float currenttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  void UpdateDirection() { AimAt(endpos); }
  void CreateBullet();
};
