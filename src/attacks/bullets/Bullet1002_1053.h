// Bullets of the ordinary monster volleys: lobs that fly at least 8 before
// they land, and the spinning straight shot that curves by a constant turn
// on every moving step.
#pragma once

#include "weapons/BulletBase.h"

// Peak height 3; a parabola row flies at least 8 before it lands.
class Bullet1002 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 3; }
};

// Lands a random -3 to 3 off its aim, never closer than 8.
class Bullet1008 : public BulletBase {
 public:
  void SetTarget(EntityBase* entity, int32_t size) override;
};

// A straight shot stretched along z by 1.23 whose yaw turns RotateAngle
// degrees per moving step (not per second).
class Bullet1006 : public BulletBase {
 public:
  virtual float RotateAngle() const { return -1.1f; }

 protected:
  void OnUpdate() override;
};

class Bullet1012 : public Bullet1006 {};

class Bullet1030 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 0.5f; }
};

class Bullet1053 : public Bullet1006 {
 public:
  float RotateAngle() const override { return -4.5f; }
};
