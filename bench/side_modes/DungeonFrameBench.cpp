// One frame of the material dungeon in the headless game at its live-monster
// cap while the hero keeps killing: the first wave is widened to a cap of 60
// with batches that refill it, the hero cannot fall but fires as usual, so
// monsters die and the batches bring new ones all the time, taken from the
// monsters parked in the run's pools. It reports the monsters on the field,
// the monsters killed while stepping and the heap allocations of the stepped
// frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "side_modes/MaterialDungeon.h"
#include "side_modes/SurvivorModeBase.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int32_t kDungeonCap = 60;

int32_t DungeonMonsters() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

void BM_MaterialDungeonFrameAtTheCap(benchmark::State& state) {
  benchsupport::HeadlessGame game("roomfall-bench-material-frame", "material");
  if (!game.Start(state)) return;
  // Up to the run's start; its first batch comes 2 s after its first wave.
  for (int frame = 0; frame < 60 * 30 && SurvivorChapter::Current() == nullptr; ++frame) game.Step();
  auto* run = dynamic_cast<MaterialDungeon*>(SurvivorChapter::Current());
  TableTool::WaveDataInfo* wave = run != nullptr ? run->WaveInfo(1) : nullptr;
  if (wave == nullptr) {
    state.SkipWithError("the material dungeon did not start");
    return;
  }
  wave->Duration = 100000;
  wave->MonsterCount = kDungeonCap;
  wave->SpawnCountIn5s = kDungeonCap;
  wave->MaxSpawnCountPerSecond = 10;
  int32_t most = 0;
  for (int frame = 0; frame < 60 * 60 && most < kDungeonCap; ++frame) {
    game.Step();
    most = std::max(most, DungeonMonsters());
    if (EntityBase* hero = benchsupport::Hero(); hero != nullptr && hero->m_EntityData)
      hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = int64_t{1} << 40;
  }
  if (most < kDungeonCap) {
    state.SkipWithError("the dungeon did not fill to its cap");
    return;
  }
  // Half a minute of killing and refilling first, so that the kinds of the
  // wave's groups have all been met.
  game.Steps(60 * 30);
  const int32_t killsBefore = SurvivorModeBase::Instance().GetKillCount();
  state.counters["monsters"] = static_cast<double>(DungeonMonsters());
  game.StepCountingAllocations(state, false);
  state.counters["monsters_after"] = static_cast<double>(DungeonMonsters());
  state.counters["kills"] = static_cast<double>(SurvivorModeBase::Instance().GetKillCount() - killsBefore);
}
BENCHMARK(BM_MaterialDungeonFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
