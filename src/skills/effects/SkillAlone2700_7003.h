// Effects that ride on the hits their owner deals: poison and thunder hits
// lay buffs on the target (one thunder strike at most every 3 s), critical
// hits on burning enemies and hits on slowed ones grow, burn damage grows
// with the target's health, a killing blow on a burning enemy heals the
// owner, and a poison burst where a marked enemy dies.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// A poison burst of six bullets where an enemy the owner kills dies holding
// poison mark 2163 or 2164.
class SkillAlone2700 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnMonsterDead(EntityBase* dead);

  float attackRate = 1;

 private:
  bool hooked_ = false;
};

// Own poison hits (but those of weapon 1166) lay buff 2162 on the target.
class SkillAlone2701 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Own thunder hits lay a thunder strike (buff 2143) worth the owner's base
// attack, then rest for `attack_cd` seconds counted on a named clock.
class SkillAlone2702 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void OnCheckLogic();

  float updateTime = 0.1f;
  float attack_cd = 3;
  float curTime = 0;
  bool isInCD = false;
  int64_t clockindex = 0;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Own thunder hits (not those of buffs 2143 and 3229) lay buff 3300.
class SkillAlone2703 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Own critical hits on a burning target (buff 2132) grow by half, or by 70 %
// when the hero has skill 1150001.
class SkillAlone2720 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// Own hits on a slowed target grow by the hero's "ReduceMoveSpeedDamagePlus".
class SkillAlone2723 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// A killing blow on a burning target heals the owner.
class SkillAlone2724 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

// The burn of buff 2132 also takes `damageAdd` of the target's base maximum HP.
class SkillAlone7003 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  float damageAdd = 0.05f;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};
