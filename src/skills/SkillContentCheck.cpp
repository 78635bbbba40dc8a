// The skill content's faults, found when the tables load and reported once.
#include "skills/SkillContentCheck.h"

#include <algorithm>
#include <memory>

#include "platform/core/ResetRegistry.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObjectBase.h"
#include "skills/effects/SkillAloneBase.h"
#include "tables/Skill_slotinModel.h"
#include "tables/TableLinks.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Equip_equip.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_babyslotin.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Skill_slotfirst.h"
#include "tables/generated/Skill_slotin.h"

// ran_ stops a second pass over the tables, while problems_ is both the list handed out and the
// memory of what has been reported.
bool SkillContentCheck::ran_ = false;
std::vector<std::string> SkillContentCheck::problems_;

namespace {

const engine::ResetRegistry::Entry kSkillContentCheckReset("skills.SkillContentCheck", &SkillContentCheck::Reset);

// The class "SkillAlone" + id exists and makes an effect.
bool IsEffectClass(int32_t id) {
  const SkillObjectBase::Registry& registry = SkillObjectBase::Registry::Instance();
  const std::string name = "SkillAlone" + std::to_string(id);
  if (!registry.Contains(name)) return false;
  // Contains only tells that the name is taken, and the kind shows only on a real object. The
  // effect's constructor therefore runs here without an entity or an Install, and the object is
  // dropped on return.
  const std::unique_ptr<SkillObjectBase> made = registry.Create(name);
  return dynamic_cast<SkillAloneBase*>(made.get()) != nullptr;
}

}  // namespace

void SkillContentCheck::Install() {
  TableTool::TableLinks::Get().TablesLoaded = [] { Run(); };
}

// The two go together: with ran_ alone cleared, a new run would find its old messages in problems_
// and stay silent; with problems_ alone cleared, Run would return at once.
void SkillContentCheck::Reset() {
  ran_ = false;
  problems_.clear();
}

// The whole text is the key. A buff id listed under both Buffs and Debuffs of one skill gives the
// same text twice and is reported once.
void SkillContentCheck::Report(const std::string& message) {
  if (std::find(problems_.begin(), problems_.end(), message) != problems_.end()) return;
  problems_.push_back(message);
  SkillHelper::ReportBug("SkillContentCheck", message);
}

void SkillContentCheck::Run() {
  if (ran_) return;
  // Set before the tables are fetched, so a run that found a table missing counts as done and only
  // Reset allows another.
  ran_ = true;
  TableTool::LocalModelManager& tables = TableTool::LocalModelManager::Instance();
  auto* skills = tables.Skill_skill();
  auto* effects = tables.Skill_alone();
  auto* buffs = tables.Buff_alone();
  if (skills != nullptr) {
    for (const auto& row : skills->GetAllBeans()) {
      const std::string skill = "Skill_skill " + std::to_string(row->SkillID);
      for (int32_t e : row->Effects) {
        // The class is tested first, so an effect with neither class nor row is reported for the
        // class alone.
        if (!IsEffectClass(e)) {
          Report(skill + " names effect " + std::to_string(e) + ", which has no effect class");
        } else if (effects == nullptr || effects->GetBeanById(e) == nullptr) {
          Report(skill + " names effect " + std::to_string(e) + ", which has no Skill_alone row");
        }
      }
      // Debuffs are looked up in Buff_alone just like buffs. If that table is missing, every id in
      // the two lists is reported.
      for (const std::vector<int32_t>* list : {&row->Buffs, &row->Debuffs})
        for (int32_t b : *list)
          if (buffs == nullptr || buffs->GetBeanById(b) == nullptr) {
            Report(skill + " names buff " + std::to_string(b) + ", which has no Buff_alone row");
          }
    }
  }
  if (auto* equipment = tables.Equip_equip()) {
    for (const auto& row : equipment->GetAllBeans()) {
      if (!IsCardRow(row->PropType, row->Position) || row->Skills.empty()) continue;
      // Only the first skill of a card is checked; further ids in its list are not looked at.
      const int32_t skill = row->Skills.front();
      if (skills == nullptr || skills->GetBeanById(skill) == nullptr) {
        Report("card " + std::to_string(row->Id) + " names skill " + std::to_string(skill) + ", which has no row");
      }
    }
  }
  if (auto* pool = tables.Skill_slotin()) {
    std::vector<int32_t> ids;
    for (const auto& row : pool->GetAllBeans()) ids.push_back(row->SkillID);
    // Called for its reports; the returned list is not used here.
    WithoutRepeats(pool->Filename(), ids);
  }
  if (auto* first = tables.Skill_slotfirst()) {
    std::vector<int32_t> ids;
    for (const auto& row : first->GetAllBeans()) ids.push_back(row->SkillID);
    WithoutRepeats("Skill_slotfirst", ids);
  }
  if (auto* pets = tables.Skill_babyslotin()) {
    std::vector<int32_t> ids;
    for (const auto& row : pets->GetAllBeans()) ids.push_back(row->SkillID);
    WithoutRepeats("Skill_babyslotin", ids);
  }
}

// The first occurrence keeps its place: {5, 7, 5} returns {5, 7} and reports 5. A third 5 makes
// the same text, which Report drops.
std::vector<int32_t> SkillContentCheck::WithoutRepeats(std::string_view pool, const std::vector<int32_t>& ids) {
  std::vector<int32_t> out;
  std::set<int32_t> seen;
  for (int32_t id : ids) {
    if (seen.insert(id).second) {
      out.push_back(id);
    } else {
      Report(std::string(pool) + " names skill " + std::to_string(id) + " twice");
    }
  }
  return out;
}
