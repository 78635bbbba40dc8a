// The hero's level-up skill choice: the run's pool from the skill-slot
// table, kept to each held family's next step, narrowed toward the held
// families, the weighted draw of nine distinct skills (and the first-choice
// variant), and the learning of a skill with its routing.
#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/DroneSkillIds.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/snapshot/BattleInBase.h"
#include "skills/SkillContentCheck.h"
#include "tables/generated/LocalModels.h"

namespace {

using TableTool::Skill_slotin;

TableTool::Skill_slotinModel* SlotModel() { return TableTool::LocalModelManager::Instance().Skill_slotin(); }

// Null covers both a missing table and an id without a row, so callers need to test only one
// pointer.
const Skill_slotin* SlotRow(int32_t skillId) {
  TableTool::Skill_slotinModel* model = SlotModel();
  return model != nullptr ? model->GetBeanById(skillId) : nullptr;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Drops the first match only, which is enough for mSkillList because the code filling it keeps
// each id once. An id that is not in the list changes nothing.
void RemoveId(std::vector<int32_t>& list, int32_t id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

// The whole text must be the number: "12" passes, while "12a", " 12" and "" fail. On "12a" the out
// value has already been overwritten with 12, so callers must go by the result and not by out.
bool ParseInt(const std::string& text, int32_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The drone weapon skills the routing hands to the drones.
constexpr int32_t kDroneWeaponSkills[] = {9030005, 9030015, 9030025, 9030035, 9030075, 9030085};

}  // namespace

// The bonus is asked for only when the save holds battle data and is 0 otherwise. A missing table
// gives weight 0, which the pool filters treat as not on offer.
int32_t EntityHero::SkillWeight(int32_t skillId) const {
  TableTool::Skill_slotinModel* model = SlotModel();
  if (model == nullptr) return 0;
  LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
  const int32_t plus = save != nullptr && save->mBattleIn != nullptr ? save->GetSkillWeightPlusById(skillId) : 0;
  return model->GetWeightBySkillId(skillId, GameLogic::BattleData().Level_CurrentStage(), plus);
}

// Only group 4 is gated. Its unlocked ids are entered by InitCardSkills, and checkUpdateSkill asks
// again before a choice, so a card unlocked after InitSkillList can still reach the pool.
bool EntityHero::IsCardSkillUnlock(int32_t group, int32_t skillId) const {
  return group != 4 || mUnlockCardSkills.count(skillId) != 0;
}

// Answers from the ids that AddStarSkills records, not from everything the hero has learned.
bool EntityHero::GetCurHeroSkill(int32_t skillId) const { return Contains(mHeroSkillList, skillId); }

// ---- The pool --------------------------------------------------------------------------

void EntityHero::InitSkillList() {
  // Used twice, for the file choice here and for the bonus weights in step 3. The gold dungeon is
  // tested first, so its file wins if both conditions hold.
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  // 1.
  const char* file = GameLogic::BattleData().IsEnterGoldDungeon() ? "Skill_slotin_secretWorld"
                     : survivor                                   ? "Skill_slotin_survivor"
                                                                  : "Skill_slotin";
  TableTool::Skill_slotinModel* model = SlotModel();
  // SlotRow and SkillWeight read this same model, so the switch has to come before the filtering
  // in step 5. The name test avoids loading a file that is already in place.
  if (model != nullptr && model->Filename() != file) model->ChangeFilename(file);
  // 2.
  BattleModuleData& run = GameLogic::BattleData();
  const int32_t stage = run.Level_CurrentStage();
  // Stays 0 unless this run is counted as a try below, and a value of 0 means no bonus weights are
  // set up in step 3.
  int32_t tries = 0;
  LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
  LocalSaveParts::BattleInBase* battleIn = save != nullptr ? save->mBattleIn.get() : nullptr;
  const int32_t playerStage = save != nullptr && save->mStage != nullptr ? save->Stage_GetStage() : 1;
  // Only a main run on the save's current stage counts as a try; replaying another stage leaves
  // the counts alone. The increment comes before the value is taken, so the present run is
  // included in tries.
  if (stage == playerStage && run.isEnterSourceMain() && battleIn != nullptr) {
    tries = ++battleIn->stageTryCountList[stage];
    battleIn->Refresh();
  }
  // 3.
  if (battleIn != nullptr) {
    // Cleared even when tries is 0, so bonuses from an earlier run do not carry over. It must be
    // settled before step 5, which weighs every candidate row.
    battleIn->skillWeightPlusList.clear();
    if (tries > 0) battleIn->InitSkillWeightPlusList(tries, survivor);
  }
  // 4. A chapter whose texts are not whole numbers keeps the earlier
  // settings; chapter rows are numbered from 100 on.
  auto* chapters = TableTool::LocalModelManager::Instance().Stage_Level_stagechapter();
  const auto* chapter = chapters != nullptr ? chapters->GetBeanById(100 + stage) : nullptr;
  // A missing chapter row becomes an empty list, which fails the size test below like a malformed
  // one.
  const std::vector<std::string> info = chapter != nullptr ? chapter->SkillRanInfo : std::vector<std::string>{};
  int32_t x = 0, y = 0, z = 0;
  if (info.size() == 3 && ParseInt(info[0], x) && ParseInt(info[1], y) && ParseInt(info[2], z)) {
    PlayerPrefsEncrypt::SetInt("SkillNum", x);
    // The percentage moves by z with each further try: y = 40, z = 10 and tries = 3 give 60, while
    // tries = 9 would give 120 and is held at 100. The 64-bit arithmetic keeps the product from
    // overflowing before the clamp. GetTotalSkillList reads a result below 1 as no narrowing.
    const int64_t ran = int64_t{y} + int64_t{tries - 1} * z;
    PlayerPrefsEncrypt::SetInt("SkillRanNum", static_cast<int32_t>(std::clamp<int64_t>(ran, INT32_MIN, 100)));
  }
  // 5.
  mSkillList.clear();
  // The pool was emptied first, so without a table it is empty and does not keep the last run's
  // skills.
  if (model == nullptr) return;
  // A pool file that names a skill twice keeps its first row (the repeat is
  // reported once, as the file has just loaded).
  std::vector<int32_t> ids;
  for (const auto& row : model->GetAllBeans()) ids.push_back(row->SkillID);
  const size_t unique = SkillContentCheck::WithoutRepeats(model->Filename(), ids).size();
  std::set<int32_t> seen;
  for (const auto& row : model->GetAllBeans()) {
    // The size comparison goes first, so a file without repeats never fills the set.
    if (unique != ids.size() && !seen.insert(row->SkillID).second) continue;
    if (Contains(equipskills, row->SkillID)) continue;
    // A row whose UnlockStage equals the current stage is already allowed. The family step is not
    // tested here; checkUpdateSkill does that before a choice is drawn.
    if (SkillWeight(row->SkillID) <= 0 || row->UnlockStage > stage) continue;
    if (!IsCardSkillUnlock(row->Group, row->SkillID)) continue;
    mSkillList.push_back(row->SkillID);
  }
}

// Corrects mSkillList in place against what the hero holds now instead of rebuilding it. GetSkill9
// runs it before each draw, so a newly learned step drops out and the one after it comes in.
void EntityHero::checkUpdateSkill() {
  TableTool::Skill_slotinModel* model = SlotModel();
  if (model == nullptr) return;
  // 1. The step each held family has reached.
  std::map<int32_t, int32_t> level;
  // Keeps the highest Index per family, whatever order the skills come in: holding steps 1 and 3
  // records 3, so step 4 is offered next. Rows with Team below 1 have no progression and are left
  // out.
  auto note = [&level](int32_t id) {
    const Skill_slotin* row = SlotRow(id);
    if (row == nullptr || row->Team < 1) return;
    auto [it, fresh] = level.emplace(row->Team, row->Index);
    if (!fresh) it->second = std::max(it->second, row->Index);
  };
  for (const auto& [id, skill] : skillsList) note(id);
  for (int32_t id : equipskills) note(id);
  // 2.
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  for (const auto& row : model->GetAllBeans()) {
    const int32_t id = row->SkillID;
    // Held skills leave the pool before any other test, so even rows that belong to no family are
    // not offered twice.
    if (skillsList.count(id) != 0 || Contains(equipskills, id)) {
      RemoveId(mSkillList, id);
      continue;
    }
    // A row that fails here is passed over entirely: it is neither added nor removed.
    if (SkillWeight(id) < 1 || stage < row->UnlockStage || !IsCardSkillUnlock(row->Group, id)) continue;
    auto it = level.find(row->Team);
    // Family 0 and Special 3 rows are open at any time. In a held family only the next step fits,
    // so a reached step of 2 allows 3 alone. A family not yet held may be entered at Index 1 or 6.
    const bool belongs = row->Team == 0 || row->Special == 3 ||
                         (it != level.end() ? row->Index == it->second + 1 : (row->Index == 1 || row->Index == 6));
    const bool present = Contains(mSkillList, id);
    if (belongs && !present) mSkillList.push_back(id);
    if (!belongs && present) RemoveId(mSkillList, id);
  }
}

// Appends to the caller's list without clearing it. The held families come from skillidList here,
// whereas checkUpdateSkill reads skillsList and equipskills.
void EntityHero::GetTotalSkillList(std::vector<int32_t>& list) {
  std::set<int32_t> held;
  for (int32_t id : skillidList)
    if (const Skill_slotin* row = SlotRow(id)) held.insert(row->Team);
  // InitSkillList writes both settings from the chapter row; the defaults serve when none were
  // ever stored.
  const int32_t n = PlayerPrefsEncrypt::GetInt("SkillNum", 5);
  const int32_t r = PlayerPrefsEncrypt::GetInt("SkillRanNum", 100);
  auto isHeld = [&held](int32_t id) {
    const Skill_slotin* row = SlotRow(id);
    return row != nullptr && held.count(row->Team) != 0;
  };
  // Each skill rolls separately. With r = 70, a skill of a held family stays on rolls 0 to 69 and
  // any other on 70 to 99, so the size of the list varies from call to call and can even be zero.
  if (r >= 1 && r <= 99) {
    for (int32_t id : mSkillList) {
      const int32_t b = Zek::link::GameLogic::Random(0, 100);
      if (isHeld(id) ? b < r : b >= r) list.push_back(id);
    }
  } else if (r == 100 && static_cast<int64_t>(held.size()) >= n) {
    // At 100, once n or more families are held, new families are shut out completely.
    for (int32_t id : mSkillList)
      if (isHeld(id)) list.push_back(id);
  } else {
    // Taken for r below 1 or above 100, and for r = 100 while fewer than n families are held, for
    // instance 3 of 5.
    list.insert(list.end(), mSkillList.begin(), mSkillList.end());
  }
}

// ---- The draws ---------------------------------------------------------------------------

void EntityHero::GetRandomSkills(std::vector<int32_t>& list, std::vector<int32_t>& result) {
  // Draws by weight without putting back. The weights are fixed once at the start, and total must
  // stay equal to the weight still open to the walk, so each removal below also lowers total.
  std::map<int32_t, int32_t> weights;
  int64_t total = 0;
  // emplace returns the stored entry for a repeated id, so its weight is added once per list
  // entry, just as the walk meets it.
  for (int32_t id : list) total += weights.emplace(id, SkillWeight(id)).first->second;
  // Families of the once-per-choice rows already drawn, and those rows' ids.
  std::vector<int32_t> excluded;
  // Drawn ids are kept aside so they cannot be drawn again, then put back at the end. The caller's
  // list thus keeps its contents, with the drawn ids moved to the back.
  std::vector<int32_t> chosen;
  for (int draw = 0; draw < 9; ++draw) {
    // Nothing with weight is left, so the result may hold fewer than nine skills.
    if (total <= 0) break;
    int64_t a = Zek::link::GameLogic::Random(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    for (auto it = list.begin(); it != list.end(); ++it) {
      const int32_t id = *it;
      const Skill_slotin* row = SlotRow(id);
      const int64_t w = weights[id];
      // The vector holds family numbers and skill ids together. A blocked row gives up its weight
      // the first time it is met, and its id is noted so later walks skip it without subtracting
      // again. The point a was drawn with that weight included, so it is lowered too: a = 5 and a
      // blocked weight of 10 leave -5, and the next open row with a positive weight is taken.
      if (row != nullptr && row->Special == 3 && Contains(excluded, row->Team)) {
        if (!Contains(excluded, id)) {
          excluded.push_back(id);
          a -= w;
          total -= w;
        }
        continue;
      }
      // With weights 10, 20 and 30 and a = 25, the first row leaves 15, which is below 20, so the
      // second is drawn.
      if (a < w) {
        if (row != nullptr && row->Special == 3) {
          excluded.push_back(row->Team);
          excluded.push_back(id);
        }
        // Erasing invalidates the iterator, so the id was copied beforehand and the loop is left
        // right after.
        list.erase(it);
        result.push_back(id);
        chosen.push_back(id);
        total -= w;
        break;
      }
      a -= w;
    }
  }
  list.insert(list.end(), chosen.begin(), chosen.end());
}

std::vector<int32_t> EntityHero::GetSkill9() {
  // Falls back to this hero when there is no current self or it is not an EntityHero. The steps
  // after it work on this object's own pool.
  EntityHero* self = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf());
  (self != nullptr ? self : this)->GetEquipSkillInBattle();
  checkUpdateSkill();
  std::vector<int32_t> list;
  // Copies out of mSkillList, so checkUpdateSkill has to come first. The draw then reorders only
  // the local copy, and the pool itself is untouched.
  GetTotalSkillList(list);
  std::vector<int32_t> result;
  GetRandomSkills(list, result);
  return result;
}

// Draws from its own table without consulting mSkillList or the held families. The weights still
// come from SkillWeight, so a skill weighing 0 is never picked.
std::vector<int32_t> EntityHero::GetFirstSkill9() {
  std::vector<std::pair<int32_t, int64_t>> candidates;
  int64_t total = 0;
  if (auto* first = TableTool::LocalModelManager::Instance().Skill_slotfirst()) {
    for (const auto& row : first->GetAllBeans()) {
      // An id without a skill-slot row cannot be offered.
      if (SlotRow(row->SkillID) == nullptr) continue;
      const int64_t w = SkillWeight(row->SkillID);
      candidates.emplace_back(row->SkillID, w);
      total += w;
    }
  }
  std::vector<int32_t> result;
  for (int draw = 0; draw < 9 && total > 0; ++draw) {
    int64_t a = Zek::link::GameLogic::Random(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      if (a < it->second) {
        result.push_back(it->first);
        total -= it->second;
        candidates.erase(it);
        break;
      }
      a -= it->second;
    }
  }
  // A short result is reported but still returned, so callers must cope with fewer than nine
  // entries.
  if (result.size() != 9)
    Zek::link::SdkManager::Bugly_Report("EntityHero_Skill", "GetFirstSkill9 count = " + std::to_string(result.size()));
  return result;
}

// An even pick that ignores weights and takes the pool as it stands, without calling
// checkUpdateSkill. An empty pool gives 0.
int32_t EntityHero::GetRandomSkill() {
  if (mSkillList.empty()) return 0;
  const int32_t index = Zek::link::GameLogic::Random(0, static_cast<int32_t>(mSkillList.size()));
  return mSkillList[static_cast<std::size_t>(index)];
}

// ---- Learning ----------------------------------------------------------------------------

void EntityHero::OnLearnSkill(int32_t skillId) {
  // Ids below the drone range are ordinary skills. Above it, only the listed weapon skills are
  // passed on, and only while mExtBabyAutoAttack is set; any other drone id has no effect here.
  if (skillId < DroneSkillIds::kFirstDroneSkill) {
    AddSkillInternal(skillId, {});
    return;
  }
  if (mExtBabyAutoAttack &&
      std::find(std::begin(kDroneWeaponSkills), std::end(kDroneWeaponSkills), skillId) != std::end(kDroneWeaponSkills))
    AddWeaponSkill(skillId);
}

// In mode 1001 the first skills fill the extra allowance. With ExtraSkill at 2 and an empty extra
// list, two skills go to mExtraLearnSkillList and the third to mLearnSkillList.
void EntityHero::LearnSkill(int32_t skillId) {
  if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 1001) {
    EntityBase* self = EntityManager::CurrentSelf();
    if (self == nullptr) self = this;
    const EntityData* data = self->m_EntityData.get();
    // Missing data or attributes mean an allowance of 0, so the skill takes the normal path.
    const int64_t extra = data != nullptr && data->attribute != nullptr ? data->attribute->ExtraSkill.Value : 0;
    if (static_cast<int64_t>(mExtraLearnSkillList.size()) < extra) {
      LearnExtraSkill(skillId);
      return;
    }
  }
  mLearnSkillList.push_back(skillId);
  OnLearnSkill(skillId);
}

// The routing is the same as for a normal skill and only the record differs. LearnSkill returns
// after calling this, so a skill is not entered in both lists.
void EntityHero::LearnExtraSkill(int32_t skillId) {
  mExtraLearnSkillList.push_back(skillId);
  OnLearnSkill(skillId);
}
