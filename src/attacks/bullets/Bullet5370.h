// Boss 5021's aimed shot: unless it hit someone, it bursts into a ring of
// shards wherever it ends.
#pragma once

#include "weapons/BulletBase.h"

namespace AIProperties::Comps {
class AIProperty5021;
}

namespace GameAI::AIBullets {

class Bullet5370 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty5021* property5021 = nullptr;
  bool isHitHero = false;

 protected:
  void OnInit() override;
  void OnHitHero(EntityBase* entity) override;
  void OnDeInit() override;

 private:
  void Burst();
};

}  // namespace GameAI::AIBullets
