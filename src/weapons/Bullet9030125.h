// The drones' lightning link: a line from the drone's muzzle to the hero's
// nearest target that strikes it every 0.25 s for 3 s, taking a new target
// when its own dies.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
}

class Bullet9030125 : public BulletBase {
 public:
  float attack_inter = 0.25f;
  float lifeTime = 3;
  float attack_starttime = 0;
  float starttime = 0;
  engine::Ref<EntityBase> attackTarget;
  engine::Ref<engine::GameObject> lineGo;
  std::vector<engine::LineRenderer*> lines;
  engine::Ref<engine::GameObject> mCreateEffect;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  void PlaceLink();
  void ReturnEffects();
  // The hero's nearest target, or none.
  EntityBase* HeroTarget() const;
};
