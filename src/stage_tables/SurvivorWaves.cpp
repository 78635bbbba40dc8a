// Gathering of the survivor wave tables and the per-wave questions.
#include "stage_tables/SurvivorWaves.h"

#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "tables/generated/LocalModels.h"

namespace TableTool {

using Zek::Util::Utils;

SurvivorWaves::SurvivorWaves(LocalModelManager& registry) : registry_(registry) {}

// Turns one table into a plan. A row's wave number is its position in the table, not its ID: the
// first row becomes wave 1, because the plan's constructor has already filled index 0.
template <class Model>
void SurvivorWaves::Gather(int32_t stage, const char* file, Model* model) {
  const auto& rows = model->GetAllBeans();
  // Count is the number of rows, and the default rules neither wrap wave numbers nor warn when a
  // group index is clamped. The file name is kept for reports on malformed entries.
  SurvivorData data(stage, static_cast<int32_t>(rows.size()), file, WaveRules{});
  int32_t fileRow = 0;
  for (const auto& row : rows) data.AddAttributes(WaveDataInfo::FromRow(*row, ++fileRow));
  list.push_back(std::move(data));
}

void SurvivorWaves::InitSurvivor() {
  // The placeholder has Count 0, so a wave lookup on stage 0 finds the plan but yields nothing.
  list.emplace_back(0, 0, "", WaveRules{});
  LocalModelManager& r = registry_;
  // The first argument is the stage callers ask for: GetSurvivorDataInfo(3, 1) reads the first row
  // of Stage_Level_Survivor1.
  Gather(3, "Stage_Level_Survivor1", r.Stage_Level_Survivor1Model());
  Gather(6, "Stage_Level_Survivor2", r.Stage_Level_Survivor2Model());
  Gather(9, "Stage_Level_Survivor3", r.Stage_Level_Survivor3Model());
  Gather(12, "Stage_Level_Survivor4", r.Stage_Level_Survivor4Model());
  Gather(15, "Stage_Level_Survivor5", r.Stage_Level_Survivor5Model());
  Gather(23, "Stage_Level_Survivor6", r.Stage_Level_Survivor6Model());
  Gather(24, "Stage_Level_Survivor7", r.Stage_Level_Survivor7Model());
  Gather(1, "Stage_Level_Survivor0", r.Stage_Level_Survivor0Model());
  Gather(2, "Stage_Level_Survivor102", r.Stage_Level_Survivor102Model());
  Gather(4, "Stage_Level_Survivor104", r.Stage_Level_Survivor104Model());
  Gather(5, "Stage_Level_Survivor105", r.Stage_Level_Survivor105Model());
  Gather(28, "Stage_Level_Survivor128", r.Stage_Level_Survivor128Model());
  Gather(29, "Stage_Level_Survivor129", r.Stage_Level_Survivor129Model());
  Gather(33, "Stage_Level_Survivor133", r.Stage_Level_Survivor133Model());
  Gather(37, "Stage_Level_Survivor137", r.Stage_Level_Survivor137Model());
  Gather(41, "Stage_Level_Survivor141", r.Stage_Level_Survivor141Model());
}

// The pointer leads into the vector, so another InitSurvivor call, which may reallocate it, can
// leave it dangling.
SurvivorWaves::SurvivorData* SurvivorWaves::Find(int32_t stage) {
  for (SurvivorData& data : list) {
    if (data.Stage == stage) return &data;
  }
  return nullptr;
}

SurvivorWaves::SurvivorDataInfo* SurvivorWaves::GetSurvivorDataInfo(int32_t stage, int32_t wave) {
  SurvivorData* data = Find(stage);
  if (data == nullptr) {
    engine::Log::Error(Utils::FormatString("第{0}章，第{1}波数据为空", stage, wave));
    return nullptr;
  }
  // A wave outside 1 to Count gives null here without a log line; the error above is for a missing
  // stage.
  return data->GetDataInfo(wave);
}

int32_t SurvivorWaves::GetSurvivorTotalWave(int32_t stage) {
  SurvivorData* data = Find(stage);
  if (data == nullptr) {
    engine::Log::Error(Utils::FormatString("第{0}章数据为空", stage));
    return 0;
  }
  // Count includes every row of the table, so 21 rows answer 20, while wave 21 can still be
  // fetched.
  return data->Count - 1;
}

// A missing stage is not logged here and gives a group with neither ids nor weights set.
MonsterGroup SurvivorWaves::GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
  SurvivorData* data = Find(stage);
  return data ? data->GetMonstersId(wave, index) : MonsterGroup{};
}

SpecialEvent SurvivorWaves::GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
  SurvivorData* data = Find(stage);
  return data ? data->GetSpecialEventsMonsters(wave, time) : SpecialEvent{};
}

// Null stands both for a missing stage and for a wave without a usable list. Otherwise the list
// belongs to the plan's cached index and must not be kept beyond the plan.
const IntList* SurvivorWaves::GetDropBombs(int32_t stage, int32_t wave) {
  SurvivorData* data = Find(stage);
  return data ? data->GetDropBombs(wave) : nullptr;
}

const IntList* SurvivorWaves::GetDropAgentias(int32_t stage, int32_t wave) {
  SurvivorData* data = Find(stage);
  return data ? data->GetDropAgentias(wave) : nullptr;
}

}  // namespace TableTool
