// Bullets of bosses 5023 and 5024: the shot that rebounds off one wall and
// splits when its time is up, the short lob that leaves a delayed explosion
// where it lands, and the reflected laser's beam.
#pragma once

#include <string>

#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"
#include "weapons/LaserBullet.h"

namespace AIProperties::Comps {
class AIProperty5023;
}

namespace GameAI::AIBullets {

class Bullet6001 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty5023* property5023 = nullptr;
  int32_t divideNum = 4;
  float bulletDuration = 2.0f;
  void Split();

 protected:
  void OnSetBulletAttribute() override;
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine KillSelf();
  engine::RoutineHandle routine_;
  bool running_ = false;
};

class Bullet5482 : public GameFunctional::FunctionalBullets::LaserBullet {
 protected:
  std::string StartNodeName() const override { return "5024_attack03/FireBeamStart"; }
  std::string EndNodeName() const override { return "5024_attack03/FireBeamEnd"; }
  std::string LineNodeName() const override { return "5024_attack03/Line"; }
};

}  // namespace GameAI::AIBullets

class Bullet6003 : public BulletBase {};

class Bullet5481 : public BulletBase {
 protected:
  void OnHitHero(EntityBase* /*entity*/) override {}
  bool IsParabolaHitGroundDead() const override { return false; }
  void OnInit() override;
  void OnParabolaHitGround() override;
};
