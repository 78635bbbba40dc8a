// SkillBase: one Skill_skill row installed on one entity. Install applies
// the row's attribute strings and skill tags, makes one effect per id of its
// Effects ("SkillAlone" + id), lays its buffs, records its debuffs and plays
// its learn effect; Uninstall gives back what the install applied. It is the
// skill object the entity's installers make.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "entities/EntityParts.h"
#include "skills/effects/SkillAloneBase.h"

namespace TableTool {
class Skill_skill;
}
class EntityBase;

class SkillBase : public EntitySkill {
 public:
  SkillBase();
  ~SkillBase() override;

  void Install(EntityBase& entity, const TableTool::Skill_skill& row, const SkillArgs& args) override;
  // The same with a row that may be missing ("error 1", nothing installed).
  void Install(EntityBase* entity, const TableTool::Skill_skill* data, const SkillArgs& args);
  void Uninstall() override;

  // The category rule: false when the hero wears a skill of the same
  // category with a priority at least this one's.
  bool IsLegalToAddEffect() const;
  // Applies (+1) or takes back (-1) the row's attributes and skill tags.
  void UpdateAttributes(int32_t symbol);
  bool IsWeaponSkill() const;

  // Whether the install applied the row (not refused by the category rule
  // or by a string that does not parse).
  bool Applied() const { return applied_; }
  const std::vector<std::unique_ptr<SkillAloneBase>>& Effects() const { return effects; }

  // Forgets which reports were made (engine reset).
  static void ResetReports();

  // ---- Virtual operations, in slot order -----------------------------------------------
  virtual void OnInstall(const SkillArgs& /*args*/) {}
  virtual void OnUninstall() {}

  EntityBase* m_Entity = nullptr;
  const TableTool::Skill_skill* m_Data = nullptr;

 private:
  void InstallEffects(const SkillArgs& args);
  // The effect of that id, made and installed, or none (reported).
  std::unique_ptr<SkillAloneBase> MakeEffect(int32_t id, const SkillArgs& args);

  std::vector<std::unique_ptr<SkillAloneBase>> effects;
  bool applied_ = false;
};
