#include "skills/SkillHelper.h"

#include "skills/SkillsLink.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Role_talent.h"
#include "tables/generated/Skill_Role.h"

SkillHelper& SkillHelper::Instance() {
  static SkillHelper instance;
  return instance;
}

std::map<int32_t, const TableTool::Role_talent*> SkillHelper::GetGoodsDic(
    const std::vector<const TableTool::Role_talent*>& list, int32_t roleId) {
  std::map<int32_t, const TableTool::Role_talent*> out;
  int32_t next = 0;
  for (const TableTool::Role_talent* row : list)
    if (row != nullptr && row->role_id == roleId) out[next++] = row;
  return out;
}

int32_t SkillHelper::GetCurrentRoleId() { return SkillsLink::Get().CurrentRoleId(); }

int32_t SkillHelper::GetActiveSkillIdByRoleId(int32_t roleId) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_role();
  const TableTool::Skill_Role* row = model != nullptr ? model->GetBeanById(roleId) : nullptr;
  return row != nullptr ? row->skillID : 0;
}
