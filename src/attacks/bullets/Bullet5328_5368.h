// Bullets of the later elites: the lob at a remembered spot, the ball that
// bounces off walls and bursts into eight unless it hit, the stream shot
// that bursts when its short life ends, the spinning lob that lands, aims
// and fires again, the delayed blast whose sound comes late, the warned
// beam and the shot that sends a pair back into the room from a wall.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"
#include "weapons/DelayDamageBullet.h"
#include "weapons/LaserBullet.h"

namespace engine {
class Transform;
}

namespace AIProperties::Comps {
class AIProperty3047;
class AIProperty3052;
class AIProperty3053;
}  // namespace AIProperties::Comps

namespace GameAI::AIBullets {

// A lob at least 3 long, peak 4.
class Bullet5328 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
};

class Bullet5358 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty3047* property3047 = nullptr;
  bool isHitHero = false;
  // The split the shooter's tuning gave at the start (its tuning may be gone
  // when the ball ends).
  int32_t splitCount = 0;

 protected:
  void OnHitHero(EntityBase* entity) override;
  void OnSetBulletAttribute() override;
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine Despawn();
};

class Bullet5360 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty3052* property3052 = nullptr;
  float bulletDuration = 0.3f;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine KillSelf();
};

class Bullet5363 : public BulletBase {
 public:
  AIProperties::Comps::AIProperty3053* property3053 = nullptr;
  engine::Transform* mesh = nullptr;
  float rotateSpeed = 400;
  void SetTarget(EntityBase* entity, int32_t size) override;
  bool IsParabolaHitGroundDead() const override { return false; }

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 6; }
  void OnUpdate() override;
  void OnInit() override;
  void OnParabolaHitGround() override;

 private:
  engine::Routine DoDelay();
};

class Bullet5365 : public GameFunctional::FunctionalBullets::DelayDamageBullet {
 public:
  float delayTime = 0.5f;
  int32_t audioId = 2001124;

 protected:
  void OnInit() override;

 private:
  engine::Routine PlayDelayAudio();
};

class Bullet5367 : public GameFunctional::FunctionalBullets::LaserBullet {
 protected:
  std::string StartNodeName() const override { return "3055_attack/FireBeamStart"; }
  std::string EndNodeName() const override { return "3055_attack/FireBeamEnd"; }
  std::string LineNodeName() const override { return "3055_attack/Line"; }
};

class Bullet5368 : public BulletBase {
 public:
  int32_t reboundBulletId = 5369;

 protected:
  void OnHitWall() override;
};

}  // namespace GameAI::AIBullets
