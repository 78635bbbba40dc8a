// Start-up gathering of the stage tables from the compiled content, and the
// cost of the per-room level questions afterwards.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"

namespace {

void UseContent() {
  engine::Log::SetConsole(false);
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
}

// Reading the chapter list, the 41 level tables and the activity table, and
// gathering them.
void BM_StartupInit(benchmark::State& state) {
  UseContent();
  for (auto _ : state) {
    TableTool::LocalModelManager registry;
    TableTool::StageTables stage(registry);
    stage.StartupInit();
    benchmark::DoNotOptimize(stage.Levels().GetMaxStage());
  }
}
BENCHMARK(BM_StartupInit)->Unit(benchmark::kMillisecond);

// One room's questions: its layout list, monster and map attributes,
// defence and the last-room test, over every level of chapter 1.
void BM_RoomQuestions(benchmark::State& state) {
  UseContent();
  TableTool::LocalModelManager registry;
  TableTool::StageTables stage(registry);
  stage.StartupInit();
  const TableTool::ChapterLevels& levels = stage.Levels();
  const int32_t count = levels.GetStageLevel_MaxLevel(1);
  int32_t level = 0;
  for (auto _ : state) {
    level = level % count + 1;
    benchmark::DoNotOptimize(levels.GetStageLevel_RoomIds(1, level, 1, 3, true, 0).size());
    benchmark::DoNotOptimize(levels.GetStageLevel_Attributes(1, level).size());
    benchmark::DoNotOptimize(levels.GetStageLevel_MapAttributes(1, level).size());
    benchmark::DoNotOptimize(levels.GetStageLevel_Defence(1, level));
    benchmark::DoNotOptimize(levels.IsMaxLevel(1, level));
  }
}
BENCHMARK(BM_RoomQuestions);

}  // namespace
