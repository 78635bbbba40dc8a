// SkillHelper: lookups of the run's hero role, a role's talents and its
// active skill. Static and stateless; one shared instance exists for
// callers that want an object.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace TableTool {
class Role_talent;
}

class SkillHelper {
 public:
  static SkillHelper& Instance();

  // The rows of that role, numbered 0, 1, 2 ... in list order.
  static std::map<int32_t, const TableTool::Role_talent*> GetGoodsDic(
      const std::vector<const TableTool::Role_talent*>& list, int32_t roleId);
  static int32_t GetCurrentRoleId();
  // The skillID of the role's Skill_Role row; 0 (a skill id with no row,
  // which installs nothing) when the role has none.
  static int32_t GetActiveSkillIdByRoleId(int32_t roleId);
};
