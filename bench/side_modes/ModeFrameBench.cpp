// One frame of each side mode that has no frame benchmark at its cap: the
// gold and the crystal dungeon and parkour, played in the headless game as
// the mode comes, seeded 1. The hero cannot fall but fires as usual, so the
// run goes on; the benchmark steps the frame once the run has played for
// twenty seconds. It reports the monsters on the field and the heap
// allocations of the stepped frames.
#include <benchmark/benchmark.h>

#include <string>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "support/HeadlessGame.h"

namespace {

int32_t ModeMonsters() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

void StepTheMode(benchmark::State& state, const std::string& mode) {
  benchsupport::HeadlessGame game("roomfall-bench-" + mode + "-frame", mode);
  if (!game.Start(state)) return;
  // Up to the hero's landing in the run's first room.
  for (int frame = 0; frame < 60 * 30 && benchsupport::Hero() == nullptr; ++frame) game.Step();
  if (benchsupport::Hero() == nullptr) {
    state.SkipWithError("the mode's run did not start");
    return;
  }
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Step();
    if (EntityBase* hero = benchsupport::Hero(); hero != nullptr)
      hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = int64_t{1} << 40;
  }
  if (benchsupport::Hero() == nullptr) {
    state.SkipWithError("the mode's run ended within twenty seconds");
    return;
  }
  state.counters["monsters"] = static_cast<double>(ModeMonsters());
  game.StepCountingAllocations(state, true);
  state.counters["monsters_after"] = static_cast<double>(ModeMonsters());
}

void BM_GoldDungeonFrame(benchmark::State& state) { StepTheMode(state, "gold"); }
void BM_CrystalDungeonFrame(benchmark::State& state) { StepTheMode(state, "crystal"); }
void BM_ParkourFrame(benchmark::State& state) { StepTheMode(state, "parkour"); }
BENCHMARK(BM_GoldDungeonFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrystalDungeonFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParkourFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
