// Boss 5011's scatter-fan bullet, which bounces off `count` more walls than
// its shooter's own rebounds allow.
#pragma once

#include "weapons/BulletBase.h"

class Bullet5341 : public BulletBase {
 public:
  int32_t count = 3;

 protected:
  void OnSetBulletAttribute() override;
};
