// A bullet whose speed follows a curve over its first moments: each step
// flies the frame travel times (1 + speedratio x curve(time / alltime)).
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "weapons/BulletBase.h"

class BulletFastSlowBase : public BulletBase {
 public:
  engine::AnimationCurve curve;
  float time = 0;
  float alltime = 0.7f;
  float speedratio = 4;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
