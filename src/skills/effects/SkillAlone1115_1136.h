// Effects that change which skill the owner learns - a plain replacement of
// one id by another and an active-skill upgrade whose chains fold into one
// entry - and strikes used once when learned: a knock-back with buffs on the
// enemies in a sector ahead, and the same with a bullet landing ahead.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;

// Learning `oldSkillId` installs `newSkillId` instead.
class SkillAlone1115 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t HandleSkilld(int32_t skillId);

  int32_t oldSkillId = 0;
  int32_t newSkillId = 0;
  bool Init = false;
};

// Upgrades the active skill `oldSkillId` to `newSkillId` in the owner's
// upgrade map; an upgrade of an upgraded id is stored under the chain's
// first id.
class SkillAlone1133 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  // (id to install, key id).
  std::pair<int32_t, int32_t> HandleSkilld(int32_t skillId);

  int32_t oldSkillId = 0;
  int32_t newSkillId = 0;
  bool Init = false;

 private:
  bool hooked_ = false;  // this effect's HandleSkilld is the owner's hook
};

// On learning: the owner's skill action, then a knock-back and two buffs on
// each enemy in the sector ahead.
class SkillAlone1116 : public SkillAloneBase {
 public:
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override {}
  // Reads the sector and buffs and uses the strike; false when the
  // arguments do not make one.
  bool HandleData();
  void FindTarget();
  void AddBuff(EntityBase* target);
  void AddDizziness(EntityBase* target);

  float dis = 0;
  float angle = 0;
  float backratio = 1;
  std::vector<int32_t> buffIdList;
  float distance = 2.5f;
  float radius = 1.5f;

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // gone with the effect
};

// The strike of 1116 and bullet 5426 landing `distance` ahead, never past
// the room's outer wall.
class SkillAlone1136 : public SkillAlone1116 {
 public:
  using SkillAloneBase::OnInstall;
  SkillAlone1136() { distance = 4.5f; }
  void OnInstall() override;
  engine::Vector3 GetPoint() const;
};
