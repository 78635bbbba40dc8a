// Bullets that change how a shot flies or what it leaves: lobs with random
// arcs, a lob leaving a ground bullet, fire and poison bombs, a shot that
// hangs and then homes, a shot dropping side shots, a wavy shot and a ball
// that rebounds off walls twenty times.
#pragma once

#include "attacks/bullets/Bullet5016_5102.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFastSlowBase.h"

// A lob landing up to 1.5 off its aim; it leaves bullet 1019 on the ground
// below it whenever it returns to its pool.
class Bullet1018 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void OnDeInit() override;
};

class Bullet1022 : public BulletBase {};
class Bullet1028 : public BulletFastSlowBase {};
class Bullet1034 : public BulletBase {};

// A straight shot that drops a pair of 3005 to its sides every perdis flown.
class Bullet1029 : public BulletBase {
 public:
  float perdis = 4;
  float curdis = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Flies 0.3 s, hangs in the air until 1.3 s, then flies on turning toward
// the shooter's target by perangle per step, up to maxangle in all.
class Bullet1032 : public BulletBase {
 public:
  float perangle = 2;
  float maxangle = 80;
  float currentrotateangle = 0;
  float move1time = 0;
  float waittime = 0;
  float currenttime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

class Bullet1036 : public Bullet1032 {};

// A lob of random speed, peak, length and size.
class Bullet1046 : public BulletBase {
 protected:
  void OnInit() override;
};

// A lob of random speed and peak landing around the shooter's target.
class Bullet1047 : public BulletBase {
 protected:
  void OnInit() override;
};

// The wave of 5046 with a 2 s period, 2 wide, never turning its model.
class Bullet1063 : public Bullet5046 {
 protected:
  void OnInit() override;
};

// A spinning lob that burns where it lands for its row's life.
class Bullet1064 : public BulletBase {
 public:
  bool bFlyCantHit() const override { return true; }
  void SetTarget(EntityBase* entity, int32_t size) override;
  void UpdateProcess() override;
  void ParabolaOver() override;
  engine::Transform* fire = nullptr;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
};

// Rebounds off walls 20 times whatever the shooter's rebound attribute.
class Bullet1065 : public BulletBase {
 protected:
  void OnSetBulletAttribute() override;
};

// A lob showing a circle where it will land; the child spins about y.
class Bullet1118 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
  void UpdateProcess() override;
  void ShowDeadEffect() override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  void OnInit() override {}
  void OnDeInit() override;
};

// As 1118, hurting only on landing and speeding up; where it lands the
// hero's enemies within 3 get buff 2052.
class Bullet1119 : public Bullet1118 {
 public:
  bool bFlyCantHit() const override { return true; }
  void ShowDeadEffect() override;

 protected:
  void OnUpdate() override;
};
