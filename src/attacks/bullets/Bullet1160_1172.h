// The hero's skill shots: grenades that leave a fire patch or burst into
// poison, the patch itself, a laser widened by a skill tag, a fire stone
// that strikes after a delay, a mine that arms itself and goes off once, and
// a shot that chains lightning.
#pragma once

#include "weapons/BulletBase.h"

namespace engine {
class CapsuleCollider;
class BoxCollider;
}  // namespace engine

// On an entity it leaves fire patch 1161 and ends.
class Bullet1160 : public BulletBase {
 public:
  float hitratio = 1.2f;
  void MakeDamaged(EntityBase* target) override;

 protected:
  void OnSetArgs() override;
};

// Stays where it was made and ends runTime seconds later; its colliders keep
// their own sizes.
class Bullet1161 : public BulletBase {
 public:
  float startTime = 0;
  float runTime = 1;
  bool needRun = false;
  void UpdateBoxColloder(engine::Vector3) override {}

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDisable() override;
};

// Widened by the hero's tag "LaserShootWidthBoost".
class Bullet1164 : public BulletBase {
 public:
  float xScale = 1;
  engine::BoxCollider* mBoxCollider = nullptr;

 protected:
  void OnInit() override;
};

// Falls with its effect and opens its colliders attack_delay after Init.
class Bullet1165 : public BulletBase {
 public:
  float attack_starttime = 0;
  float attack_delay = 0.4f;
  bool isDoneAttack = false;
  engine::CapsuleCollider* collider = nullptr;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Armed attack_delay after Init; after its first contact it goes on for
// dead_delay and ends.
class Bullet1167 : public BulletBase {
 public:
  float attack_starttime = 0;
  float attack_delay = 0.5f;
  bool isDoneAttack = false;
  bool isBorn = false;
  engine::CapsuleCollider* collider = nullptr;
  float dead_delay = 0.1f;
  float dead_starttime = 0;
  bool IsDoneDestory = false;
  void OnHitHero(EntityBase* entity) override;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnOverDistance() override { IsDoneDestory = true; }
};

// On an entity it bursts: the hero's enemies within 2.5 take falling shares
// of poison damage; then it ends.
class Bullet1170 : public Bullet1160 {
 public:
  void MakeDamaged(EntityBase* target) override;
};

// The struck entity gets buff 2181 carrying the hero's base attack.
class Bullet1172 : public BulletBase {
 public:
  void MakeDamaged(EntityBase* target) override;
};
