// One frame of the survivor arena in the headless game at the live-monster
// cap: the game starts the survivor chapter through its scripts, its first
// wave is widened to a cap of 220 with batches that refill it at once, and
// the benchmark steps the frame once 200 monsters or more walk on the crowd
// simulator around the hero. The hero holds its fire and cannot fall, so the
// crowd stays and the shooters' bullets keep flying at it. It reports the
// monsters on the field and the heap allocations of the stepped frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/HeroAttackControl.h"
#include "side_modes/SurvivorChapter.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int32_t kCap = 220;
constexpr int32_t kWanted = 200;

int32_t Monsters() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

void BM_SurvivorFrameAtTheCap(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "roomfall-bench-survivor-frame";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  app::AppOptions options;
  options.headless = true;
  options.autopilot = true;
  options.seed = 1;
  options.seedGiven = true;
  options.mode = "survivor";
  options.contentDir = ROOMFALL_RUNTIME_CONTENT_DIR;
  options.dataDir = data.string();
  options.printSummary = false;
  app::GameApp game(options);
  if (!game.StartHeadless()) {
    state.SkipWithError("the game did not start");
    return;
  }
  // Up to the first wave's start; its batches begin 2.5 s later.
  for (int frame = 0; frame < 60 * 30 && SurvivorChapter::Current() == nullptr; ++frame) game.StepHeadless();
  SurvivorChapter* chapter = SurvivorChapter::Current();
  TableTool::WaveDataInfo* wave = chapter != nullptr ? chapter->WaveInfo(1) : nullptr;
  if (wave == nullptr) {
    state.SkipWithError("the survivor chapter did not start its first wave");
    return;
  }
  wave->Duration = 100000;
  wave->MonsterCount = kCap;
  wave->SpawnCountIn5s = kCap;
  wave->MaxSpawnCountPerSecond = 40;
  int32_t most = 0;
  bool armed = false;
  for (int frame = 0; frame < 60 * 60 && most < kWanted; ++frame) {
    game.StepHeadless();
    most = std::max(most, Monsters());
    engine::GameObject* self = GameLogic::Self();
    auto* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
    if (!armed && hero != nullptr && hero->m_EntityData != nullptr) {
      if (auto* attack = dynamic_cast<HeroAttackControl*>(hero->m_AttackCtrl.get())) attack->attackForbiden = true;
      hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = int64_t{1} << 40;
      armed = true;
    }
  }
  if (most < kWanted) {
    state.SkipWithError("the arena did not fill to the cap");
    return;
  }
  // Five seconds at the cap first, so the pools hold what a steady frame asks.
  for (int frame = 0; frame < 300; ++frame) game.StepHeadless();
  state.counters["monsters"] = static_cast<double>(Monsters());
  long long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long long before = benchsupport::AllocationCount();
    game.StepHeadless();
    allocations += benchsupport::AllocationCount() - before;
    ++frames;
  }
  state.counters["monsters_after"] = static_cast<double>(Monsters());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  game.Stop();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_SurvivorFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
