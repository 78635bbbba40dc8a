// A bullet that flies straight along its facing at its own speed for a set
// time, whatever stands in its way, and then ends.
#pragma once

#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class CrossWallBullet : public BulletBase {
 public:
  float speed = 20;
  float maxDuration = 3;
  float timer = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

}  // namespace GameFunctional::FunctionalBullets
