// The spinning blade of elite 3051: it turns where it was fired, in step
// with its shooter's spin, and hurts only while it turns.
#pragma once

#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace AIProperties::Comps {
class AIProperty3050;
}

class Bullet5344 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty3050* property3050 = nullptr;
  // Degrees turned so far.
  float rotated = 0;

 protected:
  void AwakeInit() override;
  void OnInit() override;

 private:
  engine::Routine RotateAttack();
};
