// Drawing and gathering of the crystal and material dungeon wave plans.
#include "stage_tables/DungeonWaves.h"

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "tables/generated/LocalModels.h"

namespace TableTool {

using Zek::Util::Utils;

namespace {

// Builds the wave plans of two dungeons into vectors and answers queries by stage and wave. A
// build pushes a placeholder for stage 0 and then a plan per table; the crystal side first draws
// one group of rows at random, the material side takes the rows as they stand. Queries scan for
// the first plan whose Stage matches and pass the rest on to it, giving an empty result when no
// plan matches. Init must therefore run before the queries, and since a build can move or drop
// plans, pointers from Find should not be kept across one.
template <class Plan>
Plan* FirstOf(std::vector<Plan>& list, int32_t stage) {
  for (Plan& plan : list) {
    if (plan.Stage == stage) return &plan;
  }
  return nullptr;
}

// Both returns need the same type for auto* to be deduced, hence the cast of the null. It
// therefore works for plans whose GetDataInfo gives a WaveDataInfo*. A missing stage is logged
// here; a missing wave is left to the plan.
template <class Plan>
auto* WaveOf(std::vector<Plan>& list, int32_t stage, int32_t wave) {
  Plan* plan = FirstOf(list, stage);
  if (plan == nullptr) {
    engine::Log::Error(Utils::FormatString("第{0}章，第{1}波数据为空", stage, wave));
    return static_cast<WaveDataInfo*>(nullptr);
  }
  return plan->GetDataInfo(wave);
}

}  // namespace

// ---- The crystal dungeon ---------------------------------------------------------

CrystalDungeonWaves::CrystalDungeonWaves(LocalModelManager& registry) : registry_(registry) {}

template <class Model>
void CrystalDungeonWaves::Draw(int32_t stage, const char* file, Model* model) {
  const auto& rows = model->GetAllBeans();
  // The draw comes before the empty check and copes with no rows: it returns an empty group
  // without asking for a random number. The report below does not stop the build, so an empty plan
  // is still added for the stage.
  const auto plan = GetRandFromSrcList(rows);
  if (rows.empty()) {
    Zek::link::SdkManager::Bugly_Report(
        std::string(file) + "Model",
        std::string(file) + " has no rows: difficulty " + std::to_string(stage) + " has no wave to play");
  }
  CrystalDungeonData data(stage, static_cast<int32_t>(plan.size()), file, WaveRules{true, false});
  for (size_t i = 0; i < plan.size(); ++i) {
    // The drawn row is matched by address to get its 1-based place in the whole table, not in its
    // group. If rows 4 to 6 are drawn, the second wave has i = 1, file row 5 and ID 202002.
    int32_t fileRow = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].get() == plan[i]) fileRow = static_cast<int32_t>(r) + 1;
    }
    WaveDataInfo info = WaveDataInfo::FromRow(*plan[i], fileRow);
    info.ID = kFirstWaveId + static_cast<int32_t>(i);
    data.AddAttributes(std::move(info));
  }
  list.push_back(std::move(data));
}

void CrystalDungeonWaves::InitCrystalDungeon(bool isForce) {
  if (isInit && !isForce) return;
  // A first call builds whatever the flag says; isForce matters from the second on. Clearing keeps
  // the old plans from being found ahead of the new ones, as lookups stop at the first match.
  if (isForce) list.clear();
  isInit = true;
  // Takes index 0, so that the plan of difficulty 3 sits at index 3.
  list.emplace_back(0, 0, "", WaveRules{true, false});
  LocalModelManager& r = registry_;
  Draw(1, "Stage_Level_CrystalDungeon1", r.Stage_Level_CrystalDungeon1Model());
  Draw(2, "Stage_Level_CrystalDungeon2", r.Stage_Level_CrystalDungeon2Model());
  Draw(3, "Stage_Level_CrystalDungeon3", r.Stage_Level_CrystalDungeon3Model());
  Draw(4, "Stage_Level_CrystalDungeon4", r.Stage_Level_CrystalDungeon4Model());
  Draw(5, "Stage_Level_CrystalDungeon5", r.Stage_Level_CrystalDungeon5Model());
}

CrystalDungeonWaves::CrystalDungeonData* CrystalDungeonWaves::Find(int32_t stage) { return FirstOf(list, stage); }

CrystalDungeonWaves::CrystalDungeonDataInfo* CrystalDungeonWaves::GetCrystalDungeonDataInfo(int32_t stage,
                                                                                            int32_t wave) {
  return WaveOf(list, stage, wave);
}

int32_t CrystalDungeonWaves::GetSurvivorTotalWave(int32_t stage) {
  CrystalDungeonData* data = Find(stage);
  if (data == nullptr) {
    engine::Log::Error(Utils::FormatString("第{0}章数据为空", stage));
    return 0;
  }
  // A Count of 5 answers 4. The 0 returned above for a missing stage is also the answer for a
  // Count of 1, so the log is what tells them apart.
  return data->Count - 1;
}

MonsterGroup CrystalDungeonWaves::GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
  CrystalDungeonData* data = Find(stage);
  return data ? data->GetMonstersId(wave, index) : MonsterGroup{};
}

SpecialEvent CrystalDungeonWaves::GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
  CrystalDungeonData* data = Find(stage);
  return data ? data->GetSpecialEventsMonsters(wave, time) : SpecialEvent{};
}

const IntList* CrystalDungeonWaves::GetDropBombs(int32_t stage, int32_t wave) {
  CrystalDungeonData* data = Find(stage);
  return data ? data->GetDropBombs(wave) : nullptr;
}

const IntList* CrystalDungeonWaves::GetDropAgentias(int32_t stage, int32_t wave) {
  CrystalDungeonData* data = Find(stage);
  return data ? data->GetDropAgentias(wave) : nullptr;
}

// ---- The material dungeon --------------------------------------------------------

MaterialDungeonWaves::MaterialDungeonWaves(LocalModelManager& registry) : registry_(registry) {}

template <class Model>
void MaterialDungeonWaves::Gather(int32_t stage, const char* file, Model* model) {
  const auto& rows = model->GetAllBeans();
  MaterialDungeonData data(stage, static_cast<int32_t>(rows.size()), file, WaveRules{true, false});
  int32_t fileRow = 0;
  // The increment comes before the use, so file rows start at 1. The entries keep the IDs that
  // FromRow gives them, unlike the crystal waves, which are renumbered.
  for (const auto& row : rows) data.AddAttributes(WaveDataInfo::FromRow(*row, ++fileRow));
  list.push_back(std::move(data));
}

void MaterialDungeonWaves::InitMaterialDungeon() {
  list.emplace_back(0, 0, "", WaveRules{true, false});
  LocalModelManager& r = registry_;
  Gather(1, "Stage_Level_MaterialDungeon1", r.Stage_Level_MaterialDungeon1Model());
  Gather(2, "Stage_Level_MaterialDungeon2", r.Stage_Level_MaterialDungeon2Model());
  Gather(3, "Stage_Level_MaterialDungeon3", r.Stage_Level_MaterialDungeon3Model());
  Gather(4, "Stage_Level_MaterialDungeon4", r.Stage_Level_MaterialDungeon4Model());
  Gather(5, "Stage_Level_MaterialDungeon5", r.Stage_Level_MaterialDungeon5Model());
}

MaterialDungeonWaves::MaterialDungeonData* MaterialDungeonWaves::Find(int32_t stage) { return FirstOf(list, stage); }

MaterialDungeonWaves::MaterialDungeonDataInfo* MaterialDungeonWaves::GetMaterialDungeonDataInfo(int32_t stage,
                                                                                                int32_t wave) {
  return WaveOf(list, stage, wave);
}

MonsterGroup MaterialDungeonWaves::GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
  MaterialDungeonData* data = Find(stage);
  return data ? data->GetMonstersId(wave, index) : MonsterGroup{};
}

SpecialEvent MaterialDungeonWaves::GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
  MaterialDungeonData* data = Find(stage);
  return data ? data->GetSpecialEventsMonsters(wave, time) : SpecialEvent{};
}

const IntList* MaterialDungeonWaves::GetDropBombs(int32_t stage, int32_t wave) {
  MaterialDungeonData* data = Find(stage);
  return data ? data->GetDropBombs(wave) : nullptr;
}

const IntList* MaterialDungeonWaves::GetDropAgentias(int32_t stage, int32_t wave) {
  MaterialDungeonData* data = Find(stage);
  return data ? data->GetDropAgentias(wave) : nullptr;
}

}  // namespace TableTool
