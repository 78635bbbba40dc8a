// The per-entity hook record, made anew by every initialisation of the
// entity (which drops all its subscriptions): charge state, fire and
// bullet-contact notices, the chains that rewrite incoming and outgoing hit
// records, wave and skill notices.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entities/HitStruct.h"
#include "entities/HookChain.h"
#include "platform/core/Event.h"

class BulletBase;
class EntityBase;

class EntityAction {
 public:
  // ---- Charge ------------------------------------------------------------------
  engine::Event<> OnCharged;  // a full charge was gathered
  bool IsCharged() const { return isCharged_; }
  void SetIsCharged(bool charged) { isCharged_ = charged; }
  bool IsLightingBallCharge = false;
  engine::Event<> OnLightingBallCharge;
  int32_t ChargedBulletEffectId01 = 0;
  int32_t ChargedBulletEffectId02 = 0;
  int32_t ChargedBulletEffectId03 = 0;
  // The first of the three ids that is not 0, else 0.
  int32_t ChargedBulletEffectId() const;
  engine::Event<> OnWarpath;
  bool IsWarpath() const { return isWarpath_; }
  void SetIsWarpath(bool on) { isWarpath_ = on; }

  // ---- Fire and bullets --------------------------------------------------------
  engine::Event<> FireOnce;
  engine::Event<> FireBefore;
  engine::Event<> FireAfter;
  engine::Event<> FireOver;
  engine::Event<> Event_OnBulletContact;
  engine::Event<BulletBase*, EntityBase*> OnBulletContactEntity;

  // ---- Hit rewriting -----------------------------------------------------------
  // Incoming hits of this entity, then outgoing hits (with their target).
  HookChain<HitStruct()> OnHittedWithData;
  HookChain<HitStruct(EntityBase*)> OnMakeHitWithData;

  engine::Event<> OnHeroSkillExcuted;
  engine::Event<EntityBase*, const HitStruct&> OnMakeCritHurt;
  std::map<std::string, std::vector<BulletBase*>> heroBalls;
  engine::Event<> OnSetBulletAttribute;
  int32_t arrowEjectIndex = 0;  // counts 0, 1, 2 and back to 0
  engine::Event<> OnSurvivorWaveCompleted;
  // The index of the wave or room just settled; the answer is not used.
  engine::Event<int32_t> OnWaveCompleted;
  engine::Event<> OnReplaceFire;
  engine::Event<> OnDoLearnSkill;
  bool IsDoReplaceFire = false;
  std::string newFireEffectPath;  // when not empty, the hero's muzzle effect
  engine::Event<> MonsterCustomAction1;
  engine::Event<BulletBase*> PlayerFrontBulletHitAction;
  engine::Event<int32_t> UpdateCardSkillAction;

 private:
  bool isCharged_ = false;
  bool isWarpath_ = false;
};
