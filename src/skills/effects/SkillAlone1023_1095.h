// Kills that leave something behind: a fire burst on the corpse, an area
// that slows the enemies stepping into it until the room changes, and a
// plain effect whose row alone gives its bonus.
#pragma once

#include <cstdint>

#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Each kill shows the burst "Game/SkillPrefab/" + the class name on the
// corpse (a look only, not a registered skill area) and sets off a fire
// explosion of half the owner's base attack, radius 1.5.
class SkillAlone1023 : public SkillAloneBase {
 public:
  static constexpr float kDamageFactor = 0.5f;
  static constexpr float kBoomRange = 1.5f;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float hitratio = 0;  // read and not used further

 private:
  bool hooked_ = false;
  void DeadAction(EntityBase* dead);
};

// Each kill leaves the area "Game/SkillPrefab/" + the class name on the
// corpse, registered for the owner until the next room; its contact
// component lays buff 1017 on the enemies that enter it.
class SkillAlone1032 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool hooked_ = false;
  void DeadAction(EntityBase* dead);
};

// Nothing beyond the effect row's own attributes.
class SkillAlone1095 : public SkillAloneBase {};
