// Kills that summon a part body (where the monster fell, or circling the
// owner), and kills that debuff the monsters around the corpse.
#pragma once

#include <cstdint>

#include "platform/core/MathTypes.h"

#include "skills/effects/SkillAloneBase.h"
#include "skills/effects/SkillAlonePartBase.h"

// A part body where the monster fell.
class SkillAlone1033 : public SkillAlonePartBase {};

// A part body near the owner that circles it.
class SkillAlone1034 : public SkillAlonePartBase {
 public:
  void OnDeadAction(EntityBase* dead, EntityBase* partbody) override;
};

// A part body moved onto the corpse.
class SkillAlone1035 : public SkillAlonePartBase {
 public:
  void OnDeadAction(EntityBase* dead, EntityBase* partbody) override;
};

// Each kill sends a ring of eight bullets 3001 from the corpse, the first
// along the killing blow, never hitting the corpse.
class SkillAlone1029 : public SkillAloneBase {
 public:
  static constexpr int32_t kBullet = 3001;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float percent = 1;

 private:
  bool hooked_ = false;
  void OnKillAction(EntityBase* dead, engine::Vector3 direction);
};

// Each kill debuffs the entities within range of the corpse (not the corpse
// nor the hero).
class SkillAlone1064 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float range = 0;
  int32_t debuffid = 0;

 private:
  bool hooked_ = false;
  void DeadAction(EntityBase* dead);
};
