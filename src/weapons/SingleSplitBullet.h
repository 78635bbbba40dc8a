// A bullet that, when its flight really ends without hitting anybody,
// splits into a ring of bullets of another id at its position.
#pragma once

#include "weapons/BulletBase.h"

namespace GameFunctional::FunctionalBullets {

class SingleSplitBullet : public BulletBase {
 public:
  int32_t bulletSplitID = 0;
  int32_t bulletSplitCount = 0;
  bool isHitHero = false;

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void OnHitHero(EntityBase* entity) override;
};

}  // namespace GameFunctional::FunctionalBullets
