/*
 * Picks the skills that unlock at a stage, gives their draw weights, and writes the attribute
 * lines of a card at a level. The slotin and babyslotin models share the helpers below, so a
 * change to the duplicate rule or the weapon ids affects both. Skills count as the same when their
 * rows share an icon, not when their ids match.
 */
#include <cmath>
#include <set>

#include "framework/util/Utils.h"
#include "tables/AttributeString.h"
#include "tables/QueryTables.h"
#include "tables/Skill_babyslotinModel.h"
#include "tables/Skill_slotinModel.h"
#include "tables/Skill_slotoutModel.h"
#include "tables/TableReport.h"
#include "tables/generated/Skill_skillModel.h"

namespace TableTool {

namespace {

// Both ids have skill rows and the rows share their icon.
bool SameSkill(int32_t a, int32_t b) {
  Skill_skillModel* skills = QueryTables::Get().Skill_skill();
  const Skill_skill* ra = skills->GetBeanById(a);
  const Skill_skill* rb = skills->GetBeanById(b);
  return ra && rb && ra->SkillIcon == rb->SkillIcon;
}

// An id without a skill row matches nothing, not even the same id already in the list.
bool HaveSameSkill(const std::vector<int32_t>& list, int32_t skillId) {
  for (int32_t id : list)
    if (SameSkill(id, skillId)) return true;
  return false;
}

// Table order decides which skill stays: the first row with an icon is kept, and later ones of
// that stage with the same icon are dropped.
template <class Model>
std::vector<int32_t> SkillsByStage(const Model& model, int32_t stage) {
  std::vector<int32_t> list;
  for (const auto& row : model.GetAllBeans())
    if (row->UnlockStage == stage && !HaveSameSkill(list, row->SkillID)) list.push_back(row->SkillID);
  return list;
}

// Matches 1000031 to 1000033 and 1000036.
bool WeaponSkill(int32_t id) { return (id >= 1000031 && id <= 1000031 + 2) || id == 1000036; }

}  // namespace

std::vector<int32_t> Skill_slotinModel::GetSkillsByStage(int32_t stage) const { return SkillsByStage(*this, stage); }
bool Skill_slotinModel::is_have_same_skill(const std::vector<int32_t>& list, int32_t skillId) {
  return HaveSameSkill(list, skillId);
}
bool Skill_slotinModel::IsWeaponSkillID(int32_t id) { return WeaponSkill(id); }

int32_t Skill_slotinModel::GetWeightBySkillId(int32_t skillId, int32_t chapter, int32_t weightPlus) const {
  const Skill_slotin* row = GetBeanById(skillId);
  if (!row) return 0;
  // Chapter 1 has its own weight, and weightPlus is ignored there.
  if (chapter == 1) return row->FirstWeight;
  // Added in 64 bits and then held between 0 and INT32_MAX, so a weight of 100 with a plus of -150
  // gives 0 and a large plus cannot wrap round.
  const int64_t weight = int64_t{row->Weight} + weightPlus;
  return weight < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(weight, INT32_MAX));
}

Skill_babyslotinModel::Skill_babyslotinModel() { Initialise(); }
std::vector<int32_t> Skill_babyslotinModel::GetSkillsByStage(int32_t stage) const {
  return SkillsByStage(*this, stage);
}
bool Skill_babyslotinModel::is_have_same_skill(const std::vector<int32_t>& list, int32_t skillId) {
  return HaveSameSkill(list, skillId);
}
bool Skill_babyslotinModel::IsWeaponSkillID(int32_t id) { return WeaponSkill(id); }

Skill_slotoutModel::Skill_slotoutModel() { Initialise(); }

std::vector<std::string> Skill_slotoutModel::GetAttributes(int32_t cardId, int32_t level) const {
  std::vector<std::string> lines;
  const Skill_slotout* row = GetBeanById(cardId);
  if (!row) return lines;
  // Base and added amounts are paired by index, so lists of different length give no lines at all.
  if (row->BaseAttributes.size() != row->AddAttributes.size()) {
    TableReport::Bugly_Report("Skill_slotoutModel_Extra",
                              "GetAttributes[" + std::to_string(cardId) + "] attributes is error.", "");
    return lines;
  }
  const int32_t n = level - 1;
  for (size_t i = 0; i < row->BaseAttributes.size(); ++i) {
    const GoodData data = GoodsData::GetGoodData(row->BaseAttributes[i]);
    const float g = row->AddAttributes[i];
    std::string text;
    if (data.percent) {
      // The stored value is in hundredths of a percent and g is in percent. "MoveSpeed% + 5" with
      // g = 0.5 at level 3 is (0.5 * 2 * 100 + 500) / 100 = 6.
      const float shown = (g * static_cast<float>(n) * 100.0f + static_cast<float>(data.value)) / 100.0f;
      text = Zek::Util::Utils::FormatString("{0}", shown);
    } else {
      // The amount per level is cut to a whole number before it is multiplied: a base of 10 with g
      // = 2.7 at level 3 gives 10 + 2 * 2 = 14.
      text = std::to_string(data.value + int64_t{n} * static_cast<int64_t>(std::trunc(g)));
    }
    lines.push_back(data.goodType + " " + data.GetSymbolString() + " " + text);
  }
  return lines;
}

}  // namespace TableTool
