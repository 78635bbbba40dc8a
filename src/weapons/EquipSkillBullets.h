// Bullets of equipment weapons and equipment skills: the ice ring that grows
// round the hero, the bullet without life timer, the bullet that hangs in
// front of its shooter, the homing bullet with a limited turn and the two
// bow bullets whose strength or homing comes from the worn weapon's upgrade
// values.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "weapons/Bullet1001.h"
#include "weapons/BulletBase.h"

namespace engine {
class CapsuleCollider;
}

// The ice ring round the hero: it grows 2.5 m a second to `range` plus the
// shooter's "IceMaxRange".
class Bullet1000180 : public BulletBase {
 public:
  float range = 3;
  float initRange = 6;
  int32_t effectID = 0;
  engine::Ref<engine::GameObject> mEffect;
  engine::CapsuleCollider* m_collider = nullptr;
  float attack_starttime = 0;
  float attack_range = 0;
  float curRange = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
};

// A bullet that never ends by time, whatever its row says.
class Bullet1000247 : public BulletBase {
 protected:
  void OnInit() override;
};

// Leaves the muzzle 0.7 m ahead and hangs there 0.4 s before it flies.
class Bullet1010501 : public BulletBase {
 public:
  float mDelayTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Flies straight for `move1time`, then turns at most `perangle` degrees a
// step toward the nearest enemy (or the one it was ejected to).
class Bullet1010701 : public BulletBase {
 public:
  float perangle = 2;
  float move1time = 0.6f;
  float waittime = 0;
  float currenttime = 0;
  engine::Ref<EntityBase> mTarget;
  bool bFind = false;

  void Refresh();

 protected:
  void OnInit() override { Refresh(); }
  void OnUpdate() override;
  void OnArrowEject(EntityBase* nexttarget) override;
};

// The worn weapon's upgrade texts, or none without a weapon worn.
namespace equip_skill_bullets {
std::vector<std::string> WeaponSkillsUp();
}

// A bow bullet that hits harder the nearer its target: the first quarter of
// its range by `twoPrecent`, the second by `onePrecent`, from the worn
// weapon's first upgrade text "one;two".
class Bullet141410 : public Bullet1001 {
 public:
  float onePrecent = 100;
  float twoPrecent = 100;

  int64_t HandleHitByCurDistance(int64_t hit) override;

 protected:
  void OnInit() override;
  void ReboundWallEvent() override { CurrentDistance = 0; }
  void OnArrowEject(EntityBase*) override { CurrentDistance = 0; }
};

// A bow bullet homing with a limited turn; the worn weapon's upgrade values
// widen the turn and strengthen its diagonal shots.
class Bullet141610 : public Bullet1001 {
 public:
  engine::Ref<EntityBase> target;
  int32_t targetCount = 0;
  float curangle = 0;
  float radio = 1;

  void SetBulletAttribute(BulletTransmit bullet) override;

 protected:
  void OnInit() override;
  void OnBulletTrack() override;
};
