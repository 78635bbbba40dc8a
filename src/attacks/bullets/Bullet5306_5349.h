// Bullets that stand (or ride on a node of the shooter) and hurt only
// inside a time window: the window after a delay, following bullets with a
// window, a window that leaves a second bullet, a window on child
// colliders, and the flame that lasts as long as its shooter's fire.
#pragma once

#include "entities/EntityBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"
#include "weapons/DelayDamageBullet.h"
#include "weapons/FollowingBullet.h"

namespace AIProperties::Comps {
class AIProperty3049;
}

// Colliders closed for damageDelay seconds after Init, then open for
// damageCloseDelay seconds, then closed.
class Bullet5306 : public BulletBase {
 public:
  float damageDelay = 0.2f;
  float damageCloseDelay = 0.8f;

 protected:
  void OnInit() override;

 private:
  engine::Routine CloseDamage();
};

class Bullet5307 : public Bullet5306 {};

class Bullet5316 : public Bullet5306 {
 public:
  Bullet5316() {
    damageDelay = 1;
    damageCloseDelay = 0.8f;
  }
};

class Bullet5317 : public Bullet5316 {};

class Bullet5338 : public Bullet5306 {
 public:
  Bullet5338() {
    damageDelay = 0.1f;
    damageCloseDelay = 0.2f;
  }
};

namespace DefaultNamespace {

class Bullet5323 : public GameFunctional::FunctionalBullets::FollowingBullet {};

// Follows its node with the hit window of 5306 (0.1 s, then 0.2 s open).
class Bullet5324 : public GameFunctional::FunctionalBullets::FollowingBullet {
 public:
  float damageDelay = 0.1f;
  float damageCloseDelay = 0.2f;

 protected:
  void OnInit() override;

 private:
  engine::Routine CloseDamage();
};

class Bullet5326 : public Bullet5324 {};

}  // namespace DefaultNamespace

// The delayed window that leaves bullet 5337 at its place
// fireBulletCreateDelay seconds after its start.
class Bullet5331 : public GameFunctional::FunctionalBullets::DelayDamageBullet {
 public:
  float fireBulletCreateDelay = 0.2f;

 protected:
  void OnInit() override;

 private:
  engine::Routine CreateNewBullet();
};

// The delayed window over the box colliders of the bullet and its children.
class Bullet5342 : public GameFunctional::FunctionalBullets::DelayDamageBullet {
 protected:
  void AwakeInit() override;
};

// Follows its node with the colliders of itself and its children open for
// the shooter's fire duration; ends at once when the shooter is about to
// die.
class Bullet5349 : public GameFunctional::FunctionalBullets::FollowingBullet {
 public:
  AIProperties::Comps::AIProperty3049* property3049 = nullptr;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine Close();
  void Unsubscribe();
  engine::Ref<EntityBase> subscribed_;
};
