// Effects that wait for one event of the owner or of the battle - a
// repeating timer, a hit taken, a critical hit, the hero's active skill, an
// attack, walking - and answer it with a buff, an attribute change or a
// direct skill hit.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"
#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAloneFrailty.h"

class EntityBase;

// A thunder strike with buff 3229 on a random enemy in view every effect
// argument 0 seconds.
class SkillAlone1163 : public SkillAloneBase {
 public:
  // Unregisters its timer even when dropped without an uninstall (its skill
  // goes with its entity).
  ~SkillAlone1163() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int64_t clockindex = 0;

 private:
  void Tick();
};

// A hit taken gives the owner buff `buffId` unless it carries it already.
class SkillAlone1173 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t buffId = 3100;

 private:
  void OnHitted();
  bool hooked_ = false;
};

// Every HP lost to a hit adds 5 % attack for the rest of the run.
class SkillAlone1174 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnHitted();
  bool hooked_ = false;
};

// The owner's critical damage hits mark their target with buff 2132.
class SkillAlone1190 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
  bool hooked_ = false;
};

// Thunder strikes with buff 6003 on a random enemy while the owner walks,
// by the chance of its "MoveSpeedAddThunder" tag, then a pause of its
// "MoveSpeedThunderTime" tag seconds.
class SkillAlone1210 : public SkillAloneBase {
 public:
  // Unhooks its frame step even when dropped without an uninstall.
  ~SkillAlone1210() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void Step(float delta);
  bool fallThunder = true;
  engine::Vector3 entityPos{0, 0, 0};

 private:
  bool hooked_ = false;
  float pauseLeft_ = 0;  // the pause after a strike still to run
};

// A critical hit gives the attacker buff 2186.
class SkillAlone1211 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnCrit(EntityBase* attacker, EntityBase* hit);
  bool hooked_ = false;
};

// The hero's active skill gives the owner buff 2188.
class SkillAlone1212 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnHeroSkill();
  bool hooked_ = false;
};

// The hero's active skill blasts every enemy within 5 of the owner for
// twice its base attack.
class SkillAlone1213 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnHeroSkill();
  bool hooked_ = false;
};

// An attack chains thunder (buff 2143) onto the current target by the
// chance of the owner's "ThunderChainPlus" tag.
class SkillAlone1214 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  void OnAttack();
  bool hooked_ = false;
};

// An attack on a slowed, stunned or frail target gives it buff 7082.
class SkillAlone2025 : public SkillAloneFrailty {
 public:
  void InFrailty() override;
};
