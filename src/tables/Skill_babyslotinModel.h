// The pets' level-up skill pool, with the same stage and same-skill
// queries as the hero's pool.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/generated/Skill_babyslotinModelBase.h"

namespace TableTool {

class Skill_babyslotinModel final : public Skill_babyslotinModelBase {
 public:
  Skill_babyslotinModel();

  std::vector<int32_t> GetSkillsByStage(int32_t stage) const;
  static bool is_have_same_skill(const std::vector<int32_t>& list, int32_t skillId);
  static bool IsWeaponSkillID(int32_t id);
};

}  // namespace TableTool
