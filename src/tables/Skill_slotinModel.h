// The level-up skill pool. Its file is switchable: "Skill_slotin", or the
// survivor and secret-world variants with the same columns, read into
// Skill_slotin records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/generated/Skill_slotinModelBase.h"

namespace TableTool {

class Skill_slotinModel final : public Skill_slotinModelBase {
 public:
  Skill_slotinModel();

  std::string Filename() const override { return _currentFilename; }
  // Switches to another file: empties the model and loads and indexes it.
  void ChangeFilename(const std::string& filename);

  // The pool's skills of a stage in file order, leaving out a skill that is
  // the same (same icon in the skill table) as one already listed.
  std::vector<int32_t> GetSkillsByStage(int32_t stage) const;
  // Some id of the list is the same skill as `skillId`.
  static bool is_have_same_skill(const std::vector<int32_t>& list, int32_t skillId);
  // The draw weight: FirstWeight in chapter 1, else Weight + the player's
  // stored bonus, never below 0. `chapter` is the run's current chapter.
  int32_t GetWeightBySkillId(int32_t skillId, int32_t chapter, int32_t weightPlus) const;
  // The skills that change the hero's weapon.
  static bool IsWeaponSkillID(int32_t id);

 private:
  std::string _currentFilename = "Skill_slotin";
};

}  // namespace TableTool
