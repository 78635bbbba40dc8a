// The bullets of the drones' called-in weapons: the fusion shot that may
// explode where it ends, the ring that grows round the hero, the aura that
// hits every second and marks monsters, the tracking missile, the fire line
// that fires once more, the flame ring between two radii, the lobbed blast
// shell, the plain drone shot, and the piercing shot whose passes leave
// shock bursts.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/Ref.h"
#include "weapons/Bullet1001.h"
#include "weapons/Bullet1003.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletFireLineBase.h"

namespace engine {
class CapsuleCollider;
}

// The shared step of the rings that grow round the hero: the bullet and its
// look on the hero's ground point, and, while the ring is within `reach`,
// radius = time / `secondsPerMetre`, the look scaled by radius / `initRange`.
namespace drone_rings {
struct Ring {
  engine::CapsuleCollider* collider = nullptr;
  engine::Ref<engine::GameObject> look;
  float time = 0;
  float radius = 0;
};
void Start(BulletBase& bullet, Ring& ring, int32_t lookId);
void Step(BulletBase& bullet, Ring& ring, float reach, float secondsPerMetre, float initRange);
void Stop(Ring& ring);
}  // namespace drone_rings

// The drone's own blast of id `blastId` where `self` is, for the drone, with a
// full snapshot of `self`'s row aimed at `self`'s target and the capsule
// radius `radius`; none when it cannot be made.
BulletBase* DroneOwnBlast(BulletBase& self, int32_t blastId, float radius);

class Bullet9030030 : public Bullet1001 {
 public:
  float rangeF = 1;
  float scale = 1;
  bool isDoneEffect = false;
  bool isBoomHurt = false;
  int32_t boomEffectId = 90300301;
  float boomRangeF = 3;
  engine::CapsuleCollider* m_collider = nullptr;
  float bombDamageMul = 2;

  BulletBase* CreateBullet(int32_t BulletId) { return DroneOwnBlast(*this, BulletId, boomRangeF); }

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnDeInit() override;
};

class Bullet9030040 : public Bullet1001 {
 public:
  float range = 3;
  float initRange = 6;
  int32_t effectID = 0;
  engine::Ref<engine::GameObject> mCreateEffect;
  drone_rings::Ring ring;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
};

class Bullet9030045 : public Bullet1001 {
 public:
  float range = 6;
  int32_t effectID = 90300451;
  engine::Ref<engine::GameObject> mEffect;
  engine::Ref<engine::GameObject> mCreateEffect;
  engine::CapsuleCollider* m_collider = nullptr;
  float attack_starttime = 0;
  float attack_inter = 1;
  bool IsDamageMonsterAdd = false;
  float monster_starttime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
};

class Bullet9030050 : public Bullet1001 {
 public:
  float rangeF = 1;
  float effScale = 1;
  bool isDoneEffect = false;
  bool isInitTrack = false;
  engine::Ref<EntityBase> trackTarget;

  void BulletTrackInit();
  void BulletTrackReset();
  BulletBase* CreateBullet(int32_t BulletId) { return DroneOwnBlast(*this, BulletId, rangeF); }

 protected:
  bool bPlainSnapshot() const override { return false; }
  void OnInit() override;
  void OnSetBulletAttribute() override;
  void OnDeInit() override;
  void OnBulletTrack() override;
  void OnHitHero(EntityBase*) override { ShowDeadEffect(); }
  void ShowDeadEffect() override;
};

class Bullet9030073 : public BulletFireLineBase {
 public:
  bool isDone = false;
  float finishTime = 0;

  void UpdateProcess() override;

 protected:
  void OnInit() override;
};

class Bullet9030075 : public BulletBase {
 public:
  float attack_inter = 0.2f;
  float singleDamage = 0.15f;
  float attack_starttime = 0;
  float range = 5;
  float outRadius = 5;
  float inRadius = 4;
  bool isFollowHero = false;
  float initDamageRate = 1.5f;
  float damageRate = 1.5f;
  engine::Ref<engine::GameObject> curEff;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
};

class Bullet9030080 : public Bullet1003 {
 public:
  float rangeF = 2;
  float effScale = 1;
  float initDamageMul = 1;

  BulletBase* CreateBullet(int32_t BulletId);

 protected:
  bool bPlainSnapshot() const override { return false; }
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
  void ShowDeadEffect() override;
};

class Bullet9030090 : public Bullet1001 {
 protected:
  void OnInit() override;
};

class Bullet9030095 : public BulletBase {
 public:
  HitStruct OnMakeHitWithData(HitStruct data, EntityBase* target);

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Ref<EntityBase> hooked_;
};

class Bullet90300951 : public BulletBase {
 public:
  float attack_starttime = 0;
  float attack_delay = 0.4f;
  bool isDoneAttack = false;
  engine::CapsuleCollider* collider = nullptr;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
