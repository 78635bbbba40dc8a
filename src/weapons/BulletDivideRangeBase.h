// A bullet that bursts over an angle range, turned by one random draw per
// burst, when its flight ends and when a wall stops it.
#pragma once

#include <cstdint>

#include "weapons/BulletBase.h"

class BulletDivideRangeBase : public BulletBase {
 public:
  int32_t DivideID = 0;
  int32_t DivideCount = 0;
  int32_t angle_min = 0;
  int32_t angle_max = 0;
  int32_t angle_random = 0;
  bool ClearAttribute = true;

 protected:
  void OnOverDistance() override { Divide(); }
  void OnHitWall() override { Divide(); }

 private:
  void Divide();
};
