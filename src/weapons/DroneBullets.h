// The survivor drones' bullets: shot by a drone, they take their strength
// from the hero's skill tags and the drone's base attack; the bursting darts
// keep the drone's negative direct hits at 0 while they fly and explode, and
// may split, where their flight ends.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/Ref.h"
#include "weapons/Bullet1003.h"
#include "weapons/BulletBase.h"
#include "weapons/DelayDamageBullet.h"

// The shared work of the bursting darts: the hit suppression on the drone
// and the fragments of a split.
class DroneBurstBullet : public BulletBase {
 public:
  // A link of the drone's hit-modifier chain: the drone's own damaging hits
  // become 0 while the dart is out.
  HitStruct OnMakeHitWithData(HitStruct data, EntityBase* target);

  bool IsSplit = false;
  int32_t bulletNum = 6;
  float bulletDamageRate = 1;
  float fragDamageRate = 0.5f;

 protected:
  void SuppressHits();
  void ReleaseHits();
  // `bulletNum` fragments 90300051 in a ring 1 m out and 1 m up.
  void Split(engine::Vector3 at);

 private:
  engine::Ref<EntityBase> hooked_;
};

// A dart with no direct damage that explodes where its flight ends.
class Bullet9030005 : public DroneBurstBullet {
 public:
  bool IsDoneDestory = false;

 protected:
  void OnInit() override;
  void overDistance() override;
  void OnDeInit() override;

 private:
  bool exploded_ = false;
};

// A fragment of a split: explodes at its range or at a wall, not on a target.
class Bullet90300051 : public BulletBase {
 public:
  bool IsDoneDestory = false;

 protected:
  void OnInit() override;
  void overDistance() override;
  void ShowDeadEffect() override;

 private:
  bool exploded_ = false;
};

// As 9030005, but its end leaves the area bullet 151015.
class Bullet9030105 : public DroneBurstBullet {
 protected:
  void OnInit() override;
  void OnDeInit() override;
};

// The area a 9030105 dart leaves: it stays where it was made and hits what
// its sweep finds for `runTime` seconds, then ends.
class Bullet151015 : public BulletBase {
 public:
  HitStruct OnMakeHitWithData(HitStruct data, EntityBase* target);

  float startTime = 0;
  float runTime = 3;
  bool needRun = false;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
  void UpdateBoxColloder(engine::Vector3) override {}

 private:
  engine::Ref<EntityBase> hooked_;
};

// A lobbed shell whose landing burns every enemy of the hero within
// `rangeF` for 12 times the drone's attack (4 m and 18 times with the
// hero's skill 1150023) and gives each buff 6660.
class Bullet90300810 : public Bullet1003 {
 public:
  float rangeF = 3.5f;
  float effScale = 1;

 protected:
  void OnInit() override;
  void ShowDeadEffect() override;

 private:
  bool strong_ = false;
};

// The explosion with a delayed hit window of the bullet manager's second
// explosion kind.
class Bullet90300802 : public GameFunctional::FunctionalBullets::DelayDamageBullet {};
