// The hero's run buffs, laid on at the start of every run: they keep the
// run's task counters (the longest kill streak without an HP change, the
// record of every kill, the total damage dealt), the active-skill energy that
// kills bring, a follow-up buff whenever the hero is hurt, and bonuses
// against slowed targets and for each new element. Their rows' amounts deal
// nothing: each overrides the firing with an empty body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/EElementType.h"
#include "entities/HitStruct.h"
#include "skills/buffs/BuffAloneBase.h"

class EntityBase;
namespace GameEvents::Msgs {
class MSGOnAfterAddElement;
}

// The longest streak of kills without a change of the holder's HP
// (GameLogic::Noinjury); any HP change restarts the streak.
class BuffAlone10000 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

  int32_t integral = 0;  // the current streak
  int64_t hp = 0;        // the holder's HP at the last kill

 private:
  void DeadAction(EntityBase* killed);
};

// Active-skill energy (GameLogic::integral) from each kill, capped at what a
// full active skill needs times the holder's active-skill count.
class BuffAlone10001 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

  int64_t energy = 0;  // the energy a full active skill needs
  float var_integral = 0;

 private:
  void DeadAction(EntityBase* killed);
};

// The record of every kill (GameLogic::var_entitylist): weapon, the killed
// entity's element buffs, its kind and its class id. Each kill counts one
// enemy off.
class BuffAlone10002 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

  // The six places of the record of one kill by a weapon of that id group.
  static std::vector<std::string> KillRecord(const EntityBase& killed, int32_t weaponid);

  int32_t weaponid = 0;

 private:
  void DeadAction(EntityBase* killed);
};

// Buff 10005 on the holder, by the holder, each time it loses HP.
class BuffAlone10003 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

 private:
  void OnHitted();
};

// The total of the HP the holder has taken from others
// (GameLogic::Weapondamage).
class BuffAlone10004 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

 private:
  void OnHitted();
};

// Bonus damage against slowed targets, with a follow-up buff on them, and an
// attack, HP and attack-speed bonus for each element kind first applied
// anywhere while it runs; both scaled by the hero's skill tags.
class BuffAlone10007 : public BuffAloneBase {
 public:
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& /*data*/) override {}

  std::vector<EElementType> eList;  // the elements already rewarded

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
  void OnAfterAddElement(GameEvents::Msgs::MSGOnAfterAddElement& message);
};
