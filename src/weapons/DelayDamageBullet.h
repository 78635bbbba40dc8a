// A bullet whose hit box opens a delay after its start and closes again a
// while later, once per pool use.
#pragma once

#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class DelayDamageBullet : public BulletBase {
 public:
  float damageDelay = 0.1f;
  float damageCloseDelay = 0.2f;
  bool bStart = false;
  float logicTimer = 0;
  bool isEnableDone = false;

 protected:
  void OnInit() override;
  void UpdateProcess() override;
};

}  // namespace GameFunctional::FunctionalBullets
