// The blade of the sweeping dash.
#pragma once

#include "weapons/FollowingBullet.h"

// The blade: bound to bullet node 0, it waits 0.1 s, then sweeps 200
// degrees across the shooter's front at 600 degrees a second and ends.
class Bullet1222 : public GameFunctional::FunctionalBullets::FollowingBullet {
 public:
  float angleNum = 0;
  float angleSpeed = 600;
  float startAngle = 0;
  float targetAngle = 200;
  float startTime = 0;
  float prevWaitTime = 0.1f;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
