// Bullets that add one rule to the framework's flight: bursts into a fan at
// a wall, a return shot flown back as far as the bullet came, a shield that
// faces its flight, and a bullet whose hooks are all empty.
#pragma once

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

// At a wall: n pooled bullets of the child id at 0.9 of the wall point,
// `step` degrees apart (30 unless told), all to one side.
class BulletWallBurst : public BulletBase {
 public:
  static void Burst(BulletBase& bullet, int32_t child, int32_t n, float step = 30);
};

class Bullet1211 : public BulletWallBurst {
 protected:
  void OnHitWall() override;
};

// Splits into splitNum pieces of 5435; the shooter's tuning may set the count.
class Bullet1220 : public BulletWallBurst {
 public:
  int32_t splitNum = 3;

 protected:
  void OnInit() override;
  void OnHitWall() override;
};

// When it returns to its pool, bullet 1221 flies back from there as far as
// this one came from where it was made.
class Bullet1212 : public BulletBase {
 public:
  engine::Vector3 oldpos;

 protected:
  void OnInit() override;
  void OnDeInit() override;
};

class Bullet1202 : public Bullet1212 {};

// Points the shield's "dun" node's right axis along the flight.
class Bullet1208 : public BulletBase {
 protected:
  void OnInit() override;
};

// Flies and hits by the framework's rules; every hook is empty, its box keeps
// the template's state and its return skips the base's tween reset and cache
// callback.
class Bullet1209 : public BulletBase {
 public:
  void BoxEnable(bool /*enable*/) override {}

 protected:
  void AwakeInit() override {}
  void OnInit() override {}
  void OnDeInit() override {}
  void OnHitWall() override {}
  void OnHitHero(EntityBase* /*entity*/) override {}
  void OnOverDistance() override {}
  void OnThroughTrailShow(bool /*show*/) override {}
};
