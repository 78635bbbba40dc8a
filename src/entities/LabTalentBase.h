// LabTalentBase: one lab talent installed on a living hero: its attribute
// strings grown by the talent's level and its skills. It can change level
// or be removed during the battle; its applied strings always match its
// level.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/EntityParts.h"

class EntityBase;
namespace TableTool {
class Lab_talent;
}

class LabTalentBase {
 public:
  virtual ~LabTalentBase();

  void Install(EntityBase* entity, const TableTool::Lab_talent* data, int32_t level);
  void InstallSkills();
  void AddSkill(int32_t skillId, const SkillArgs& args = {});
  void RemoveSkill(int32_t skillId);
  void UninstallAllSkills();
  void UpdateLevel(int32_t level);
  // Applies (+1) or removes (-1) the current strings.
  void UpdateAttributes(int32_t sign);
  void InstallEffects() { UpdateAttributes(1); }
  void Uninstall();
  // Builds the strings of the current level.
  void InitAttributes();

  virtual void OnInstall() {}
  virtual void OnUninstall() {}

  EntityBase* m_Entity = nullptr;
  int32_t curLv = 1;
  const TableTool::Lab_talent* m_Data = nullptr;
  std::vector<std::string> m_Attributes;
  std::map<int32_t, std::unique_ptr<EntitySkill>> skillsList;
};
