// The bullets of the hero's skill effects and buffs in ids 5425 to 5492: the
// landing marker and its contact field, the spinning ring that stuns, the
// poison strike whose hit box stretches behind it, and the two thunder balls
// that chain from enemy to enemy.
#pragma once

#include <cstdint>

#include "attacks/bullets/Bullet5472_5538.h"
#include "platform/core/Routine.h"
#include "skills/SkillRoomToken.h"
#include "weapons/BulletBase.h"
#include "weapons/DelayDamageBullet.h"

namespace engine {
class BoxCollider;
}

// Calls the contact field 5425 where it lies `delayTime` after its start.
class Bullet5426 : public BulletBase {
 public:
  static constexpr int32_t kField = 5425;
  float delayTime = 0.3f;

 protected:
  void OnInit() override;

 private:
  engine::Routine DelaySpawn();
};

// Takes 2 % of the maximum HP of every enemy it touches, on every contact,
// without ever stopping; gone when the hero leaves the room.
class Bullet5425 : public BulletBase {
 public:
  static constexpr double kShare = 0.02;
  void OnGotoNextRoom();

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void TriggerExtra(engine::Collider* o) override;

 private:
  SkillRoomToken room_;
};

// The spinning ring of 5472 that also puts buff 2180 on what it hits.
class Bullet5492 : public Bullet5472 {
 public:
  static constexpr int32_t kBuff = 2180;

 protected:
  void OnHitHero(EntityBase* entity) override;
};

namespace GameAI::AIBullets {

// A delayed strike whose box grows backward from the bullet by `changeSpeed`
// a second.
class Bullet5477 : public GameFunctional::FunctionalBullets::DelayDamageBullet {
 public:
  float changeSpeed = 10;
  engine::BoxCollider* boxCollider = nullptr;
  float changeZ = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// The thunder ball: after each hit its next hit is weaker, it may stun, and
// it ends after its fourth hit (its first in split mode). Its decoration
// sets `OnHitEnemy` to pick the next target.
class Bullet5485 : public BulletBase {
 public:
  static constexpr int32_t kStunBuff = 1004;
  int32_t hitCount = 0;
  float damageReduce = 0.25f;
  bool isSplit = false;

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void TriggerExtra(engine::Collider* o) override;
  void OnHitHero(EntityBase* entity) override;
  // Contacts pass while fewer hits than this were made.
  virtual int32_t MaxHits() const { return 4; }
  // The message's id, the factor on the shooter's attack and whether the
  // ball ends after this many hits.
  virtual int32_t MessageId() const { return 5485; }
  virtual float AttackFactor() const { return 1.5f; }
  virtual bool EndsAfter(int32_t hits) const { return hits > 3 || (hits >= 1 && isSplit); }
};

// The smaller thunder ball: up to 3 hits, no factor on the attack.
class Bullet5486 : public Bullet5485 {
 protected:
  void OnInit() override;
  int32_t MaxHits() const override { return 3; }
  int32_t MessageId() const override { return 0; }
  float AttackFactor() const override { return 1.0f; }
  bool EndsAfter(int32_t hits) const override { return hits > 2; }
};

}  // namespace GameAI::AIBullets
