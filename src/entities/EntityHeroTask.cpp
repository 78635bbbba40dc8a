// EntityHero's counting of the run's share of the pass, newcomer and growth
// tasks into the battle's task counters at the end of a run.
#include <charconv>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityParts.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "tables/QueryTables.h"
#include "tables/generated/Event_7Grow_taskModel.h"
#include "tables/generated/Event_Newbie_taskModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Pass_TaskModel.h"

namespace {

// The three task tables have separate row types with the same field names, so one template serves
// them all. A row type lacking one of these fields would not compile.
template <class Row>
EntityHero::taskData FromRow(const Row& row) {
  EntityHero::taskData t;
  t.TaskID = row.TaskID;
  t.CompletionConditions = row.CompletionConditions;
  t.ConditionsType = row.ConditionsType;
  t.Buff = row.Buff;
  t.EquipType = row.EquipType;
  t.GeneType = row.GeneType;
  t.Status = row.Status;
  t.SoldierType = row.SoldierType;
  t.StageType = row.StageType;
  t.kills = row.kills;
  t.Times = row.Times;
  return t;
}

// A missing table gives an empty list, so the other tables are still counted.
template <class Model, class Make>
std::vector<EntityHero::taskData> ListOf(Model* model, Make make) {
  std::vector<EntityHero::taskData> list;
  if (model == nullptr) return list;
  for (const auto& row : model->GetAllBeans())
    if (row) list.push_back(make(*row));
  return list;
}

// A text read as a whole number; false for anything else.
bool WholeNumber(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end && !text.empty();
}

// An empty part is found in any text, so an empty task filter lets every record through.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number of the hero weapon's numbered behaviour class ("Weapon" and
// its id); none for the plain weapon.
bool NumberedWeapon(const EntityBase* hero, int32_t& id) {
  // The id is written even when no numbered class exists, so callers must check the result before
  // using it. Without a hero or weapon it is left unchanged.
  if (hero == nullptr || !hero->m_Weapon) return false;
  id = hero->m_Weapon->m_WeaponID;
  return engine::ClassRegistry<EntityWeapon>::Instance().Contains("Weapon" + std::to_string(id));
}

}  // namespace

EntityHero::taskData EntityHero::taskData::FromPassTask(const TableTool::Pass_Task& row) { return FromRow(row); }
EntityHero::taskData EntityHero::taskData::FromNewbieTask(const TableTool::Event_Newbie_task& row) {
  return FromRow(row);
}
EntityHero::taskData EntityHero::taskData::FromSevenGrowTask(const TableTool::Event_7Grow_task& row) {
  return FromRow(row);
}

// All three lists add to the same counters, keyed by task id, and each goes through every step
// before the next begins.
void EntityHero::Task() {
  auto& tables = TableTool::QueryTables::Get();
  HandleTaskData(ListOf(tables.Pass_task(), &taskData::FromPassTask));
  HandleTaskData(ListOf(tables.Event_Newbie_task(), &taskData::FromNewbieTask));
  HandleTaskData(ListOf(tables.Event_7Grow_task(), &taskData::FromSevenGrowTask));
}

void EntityHero::HandleTaskData(const std::vector<taskData>& list) {
  std::map<int32_t, int32_t>& counters = GameLogic::dic_Task;
  // Only tasks that already have a counter are counted. The check must precede add, whose
  // operator[] would otherwise create an entry for any id.
  auto counted = [&](const taskData& t) { return t.TaskID != 0 && counters.count(t.TaskID) != 0; };
  auto add = [&](const taskData& t, int32_t n) { counters[t.TaskID] += n; };
  BattleModuleData& data = GameLogic::BattleData();
  // r and L are compared in steps 2 and 3, where r >= L stands for a finished chapter.
  const int32_t r = LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetRoomID() : 0;
  const int32_t L = data.ModeData() != nullptr ? data.ModeData()->GetMaxLayer() : 0;
  const int32_t s = data.Level_CurrentStage();
  const std::string stage = std::to_string(s);
  engine::GameObject* self = GameLogic::Self();
  const EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;

  // 1. Kills of kind 5: every kill record that matches the task's filters.
  for (const taskData& t : list) {
    // A task has one CompletionConditions value, so at most one of the seven steps applies to it
    // and their order does not matter.
    int32_t kind = 0;
    if (!counted(t) || !WholeNumber(t.CompletionConditions, kind) || kind != 5) continue;
    for (const std::vector<std::string>& record : GameLogic::var_entitylist) {
      // Fields 1 to 4 are read below, so shorter records are skipped.
      if (record.size() < 5) continue;
      // All four filters must be found in the record, and each matching record adds one, so a task
      // can gain several points in one run.
      if (Contains(record[1], std::to_string(t.EquipType)) && Contains(record[2], t.Status) &&
          Contains(record[3], std::to_string(t.SoldierType)) && Contains(record[4], t.StageType))
        add(t, 1);
    }
  }
  // 2. Kind 10: an unhurt streak, or the chapter finished without buff 10005.
  for (const taskData& t : list) {
    if (!counted(t) || t.CompletionConditions != "10") continue;
    // With "0" the chapter is ignored and a streak of at least t.kills adds one. Otherwise the
    // text must name this very stage, such as "chapter3" on stage 3.
    if (t.ConditionsType == "0") {
      if (GameLogic::Noinjury >= t.kills) add(t, 1);
    } else if (t.ConditionsType == "chapter" + stage) {
      // A missing hero counts as being without the buff.
      if (r >= L && (hero == nullptr || !hero->getBuffType(10005))) add(t, 1);
    }
  }
  // 3. Kind 9: the chapter finished.
  for (const taskData& t : list) {
    if (!counted(t) || t.CompletionConditions != "9") continue;
    if (t.ConditionsType == "0") {
      if (r >= L) add(t, 1);
    } else if (Contains(t.ConditionsType, "chapter") && Contains(t.ConditionsType, stage)) {
      if (r >= L) add(t, 1);
    }
  }
  // 4. Kind 8: rooms reached, runs of a kind, or a given room level.
  for (const taskData& t : list) {
    if (!counted(t) || t.CompletionConditions != "8") continue;
    int32_t kind = 0;
    // With both texts "0" the task gains the whole room number: reaching room 7 adds 7.
    if (r > 1 && t.ConditionsType == "0" && t.StageType == "0") {
      add(t, r);
    } else if (t.ConditionsType == "0" && WholeNumber(t.StageType, kind) && kind > 0) {
      // StageType "50" accepts any of these four modes, while "3" and "4" ask for one particular
      // dungeon.
      const bool dungeon = data.IsEnterGoldDungeon() || data.IsEnterMaterialDungeon() || data.IsEnterCrystalDungeon() ||
                           data.IsEnterParkourMode();
      // The StageType tests exclude one another, so n ends as 0 or 1 and a run counts once.
      int32_t n = 0;
      if (t.StageType == "2" && data.isEnterSourceChallenge()) ++n;
      if (t.StageType == "1" && data.isEnterSourceMain()) ++n;
      if (t.StageType == "3" && data.IsEnterGoldDungeon()) ++n;
      if (t.StageType == "4" && data.IsEnterMaterialDungeon()) ++n;
      if (t.StageType == "50" && dungeon) ++n;
      if (n > 0) add(t, n);
    } else {
      // Builds the level id of each room before the current one. On stage 3 with r = 4 these are
      // 103001, 103002 and 103003. The ids differ, so at most one matches, and the task then gains
      // r.
      for (int32_t k = 0; k + 1 < r; ++k)
        if (std::to_string(s * 1000 + 100001 + k) == t.ConditionsType) add(t, r);
    }
  }
  // 5. Kind 7: riflemen or freezes.
  for (const taskData& t : list) {
    if (!counted(t) || t.CompletionConditions != "7") continue;
    // Buff 3 adds the save's rifleman count and Buff 1 the run's freezes; other values add
    // nothing.
    if (t.Buff == 3) {
      const int32_t riflemen = LocalSave::HasInstance() ? LocalSave::Instance().GetRifleman() : 0;
      if (riflemen > 0) add(t, riflemen);
    } else if (t.Buff == 1) {
      if (GameLogic::Freeze > 0) add(t, GameLogic::Freeze);
    }
  }
  // 6. Kind 6: the weapon damage of the hero's weapon group.
  int32_t weapon = 0;
  const bool numbered = NumberedWeapon(hero, weapon);
  for (const taskData& t : list) {
    if (!counted(t) || t.CompletionConditions != "6") continue;
    // Integer division drops the last two digits, so weapon 1203 belongs to group 12. The damage
    // is then cut to its low 32 bits to fit the counter.
    if (numbered && weapon / 100 == t.EquipType)
      add(t, static_cast<int32_t>(static_cast<uint32_t>(GameLogic::Weapondamage & 0xffffffffu)));
  }
  // 7. Kind 11: the skills learned in the run.
  for (const taskData& t : list) {
    // Only ConditionsType "1" is counted for this kind. Without a save the amount added is 0.
    if (!counted(t) || t.CompletionConditions != "11" || t.ConditionsType != "1") continue;
    add(t, LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_LearnSkill() : 0);
  }
}
