// Effects that change the owner's numbers: an attribute granted once per
// hero level gained since the skill was learned (counted in the run
// snapshot), attack speed growing while the owner stands still, attack for
// listed weapons, and plain attribute strings on the owner or the hero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/LocalSaveParts.h"
#include "save/snapshot/BattleInBase.h"
#include "skills/effects/SkillAloneBase.h"

// Holds `AttributeStr` counter times, scaled by the owner's skill factor;
// the counter grows by the levels the hero gains.
class SkillAlone1119 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void AddAttribute(float factor);
  void RemoveAttribute(float factor);
  void OnUpLevel(int32_t level);
  void OnPercentChange(float change);

  std::string AttributeStr;
  LocalSaveParts::SkillDataOne skilldataone;
  int32_t playerlevel = 0;

 private:
  void Apply(float times);
  int32_t Counter() const { return skilldataone.intValues.empty() ? 0 : skilldataone.intValues.front(); }
  float Factor() const;
  bool hooked_ = false;
};

// `speedOff` percent more attack speed for every second the owner stands
// still, up to about `maxSpeed`; any move takes it all back.
class SkillAlone1134 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  void ResetTimer();
  void MoveEvent(bool moving);
  void KeepMovingEvent() { ResetTimer(); }
  void UpdateAction();

  int32_t speedOff = 0;
  int32_t maxSpeed = 0;
  float lastTime = 0;
  int32_t totalAddSpeed = 0;
  bool Init = false;
};

// Attack percent for an owner holding one of the listed weapons.
class SkillAlone1135 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override {}

  std::vector<std::string> weapponIDs;
  int32_t attackRate = 0;
  bool Init = false;
};

// Its attribute string on the owner's attributes.
class SkillAlone1137 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override {}

  bool Init = false;
};

// Its attribute string on the hero, whoever owns the skill.
class SkillAlone1148 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override {}
  void AddValue();

  std::string info;
};

// Lays buff `BuffId` on the owner at every use of its shield and every
// change of its shield value.
class SkillAlone1111 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t BuffId = 0;
  bool bInit = false;

 private:
  void OnShieldUsed();
  void OnShieldValue(int64_t change);
};

// The shield buff effect under its own number.
class SkillAlone1141 : public SkillAlone1111 {};
