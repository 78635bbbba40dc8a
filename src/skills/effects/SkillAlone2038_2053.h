// The element-ball upgrades: effects that answer the ice, thunder, fire and
// encircling balls' messages by rewriting the message, or hook the owner's
// outgoing hits and make extra bullets. Those marked "first instance" hook
// only once per run: they register under a marker name and, finding one
// already registered, hook nothing.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "skills/effects/SkillAloneBase.h"

class BulletBase;
class EntityBase;
namespace GameEvents::Msgs {
class MsgOnSkillBeforeIceBall;
class MsgOnSkillIceBallHitEnemy;
class MsgOnRemoveBuff;
class MsgOnSkillBeforeThunderBall;
class MsgOnSkillThunderBallBeforeHitEnemy;
class MsgOnBeforeSimpleFire3Bomb;
class MSGOnAfterAddEncircleBall;
}  // namespace GameEvents::Msgs

// Ice-ball hits: buff 1047 on the struck enemy, and a hit notice for every
// hit of the owner (whether it struck a boss or survivor elite).
class SkillAlone2038 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// The ice balls' damage multiplier becomes the skill's value.
class SkillAlone2039 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2039() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageAdd = 1.5f;

 private:
  void OnBeforeIceBall(GameEvents::Msgs::MsgOnSkillBeforeIceBall& message);
};

// An ice burst (bullet 5484) where a boss or elite is struck and where the
// ice mark 1047 ends.
class SkillAlone2040 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2040() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageMul = 1;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  void OnIceBallHitEnemy(GameEvents::Msgs::MsgOnSkillIceBallHitEnemy& message);
  void OnRemoveBuff(GameEvents::Msgs::MsgOnRemoveBuff& message);
  void Burst(EntityBase* at);
};

// Four ice balls.
class SkillAlone2041 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2041() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletCount = 4;

 private:
  void OnBeforeIceBall(GameEvents::Msgs::MsgOnSkillBeforeIceBall& message);
};

// The owner's thunder damage grows by `damageAdd`.
class SkillAlone2042 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageAdd = 0.5f;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Thunder balls in split mode: a struck enemy sends three split bullets on
// to the enemies nearest the owner.
class SkillAlone2043 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2043() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // The places of the split group given the nearest enemies found, nearest
  // first: none, e0 alone, or three places.
  static std::vector<EntityBase*> SplitGroup(const std::vector<EntityBase*>& nearest);
  float damageMul = 1;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  void OnBeforeThunderBall(GameEvents::Msgs::MsgOnSkillBeforeThunderBall& message);
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Thunder-ball hits stun with the effect's values.
class SkillAlone2044 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2044() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float dizziness = 0.25f;
  float dizzinessTime = 2;
  float dizzinessAttenuate = 0.05f;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  void OnBeforeHitEnemy(GameEvents::Msgs::MsgOnSkillThunderBallBeforeHitEnemy& message);
};

// Thunder-ball hits lose nothing to the damage reduction.
class SkillAlone2045 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2045() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool hooked_ = false;  // this instance was the run's first and hooked
  void OnBeforeHitEnemy(GameEvents::Msgs::MsgOnSkillThunderBallBeforeHitEnemy& message);
};

// More thunder balls, and a slower "Check" of the owner's buff 2175.
class SkillAlone2046 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2046() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletCount = 3;

 private:
  void OnBeforeThunderBall(GameEvents::Msgs::MsgOnSkillBeforeThunderBall& message);
};

// A fire explosion where the fire mark 2132 ends or its holder dies.
class SkillAlone2048 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2048() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float initRadius = 1.5f;
  float dmgMult = 0.5f;
  int32_t bulletCount = 3;

 private:
  void OnRemoveBuff(GameEvents::Msgs::MsgOnRemoveBuff& message);
  void OnMonsterDead(EntityBase* dead);
  void Explode(engine::Vector3 at);
};

// A wider simple fire bomb.
class SkillAlone2049 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2049() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletCount = 3;

 private:
  void OnBeforeBomb(GameEvents::Msgs::MsgOnBeforeSimpleFire3Bomb& message);
};

// Fire balls already made hit harder on a critical hit.
class SkillAlone2050 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float bulletCritDamage = 0.5f;

 private:
  // The balls raised at install, with the shot each then was.
  std::vector<std::pair<engine::Ref<BulletBase>, int32_t>> raised_;
};

// The encircling ball 1000249 hits the same enemy harder each time.
class SkillAlone2051 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageAddPer = 0.05f;
  float damageAddTotal = 0;
  // Per bullet: the shot it was made for (a pooled bullet that comes back
  // is a new shot and starts afresh), the entity it last touched, its bonus.
  struct Contact {
    int32_t shot = 0;
    engine::Ref<EntityBase> entity;
    float bonus = 0;
  };
  std::map<BulletBase*, Contact> hitEntityDict;

 private:
  void OnTriggerEntity(BulletBase* bullet, EntityBase* entity);
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) { return hit; }
};

// Element damage tags that follow the number of ball kinds the owner holds.
class SkillAlone2052 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2052() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageAdd = 30;
  int32_t lastCount = 0;

 private:
  void OnAddBall(GameEvents::Msgs::MSGOnAfterAddEncircleBall& message);
  void Update();
};

// The same count followed as attack percent.
class SkillAlone2053 : public SkillAloneBase {
 public:
  // Unhooks from the event centre even when dropped without an uninstall
  // (its skill goes with its entity).
  ~SkillAlone2053() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageAdd = 15;
  int32_t lastCount = 0;

 private:
  void OnAddBall(GameEvents::Msgs::MSGOnAfterAddEncircleBall& message);
  void Update();
};
