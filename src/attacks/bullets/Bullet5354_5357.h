// Bullets of boss 5024: the ring shot, the lobbed bomb that warns where it
// lands and explodes a moment after landing, the explosion (a delayed hit
// window) and the beam on its own model nodes.
#pragma once

#include <string>

#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"
#include "weapons/DelayDamageBullet.h"
#include "weapons/LaserBullet.h"

namespace AIProperties::Comps {
class AIProperty5024;
}

class Bullet5354 : public BulletBase {};

class Bullet5355 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty5024* property5024 = nullptr;
  // The landing point of the lob, where the warning shows (height 0).
  engine::Vector3 v3;

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void OnInit() override;
  bool IsParabolaHitGroundDead() const override { return false; }
  void OnParabolaHitGround() override;

 private:
  engine::Routine DoDelay();
};

namespace GameAI::AIBullets {

class Bullet5356 : public GameFunctional::FunctionalBullets::DelayDamageBullet {};

class Bullet5357 : public GameFunctional::FunctionalBullets::LaserBullet {
 protected:
  std::string StartNodeName() const override { return "5024_attack03/FireBeamStart"; }
  std::string EndNodeName() const override { return "5024_attack03/FireBeamEnd"; }
  std::string LineNodeName() const override { return "5024_attack03/Line"; }
};

}  // namespace GameAI::AIBullets
