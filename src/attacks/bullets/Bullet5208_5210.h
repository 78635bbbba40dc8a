// A bullet that sweeps a 200-degree arc around where it was made, and the
// aimed shot that rebounds off two walls more than its shooter's own.
#pragma once

#include "weapons/BulletBase.h"

class Bullet5208 : public BulletBase {
 public:
  float targetAngle = 200;
  float angleSpeed = 800;
  float angleNum = 0;
  float startAngle = 0;
  float endAngle = 0;
  float startTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

class Bullet5210 : public BulletBase {
 protected:
  void OnSetBulletAttribute() override;
};
