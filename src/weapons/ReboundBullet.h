// A bullet with a fixed number of wall rebounds, whatever its shooter's
// rebound attribute says.
#pragma once

#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class ReboundBullet : public BulletBase {
 public:
  int32_t reboundCount = 1;

 protected:
  void OnSetBulletAttribute() override;
};

}  // namespace GameFunctional::FunctionalBullets
