// One frame of the survivor arena in the headless game at the live-monster
// cap: the game starts the survivor chapter through its scripts, its first
// wave is widened to a cap of 220 with batches that refill it at once, and
// the benchmark steps the frame once 200 monsters or more walk on the crowd
// simulator around the hero and the arena has settled. The hero holds its fire and cannot fall, so the
// crowd stays and the shooters' bullets keep flying at it. It reports the
// monsters on the field and the heap allocations of the stepped frames.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "entities/EntityManager.h"
#include "side_modes/SurvivorChapter.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int32_t kCap = 220;
constexpr int32_t kWanted = 200;

int32_t Monsters() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

void BM_SurvivorFrameAtTheCap(benchmark::State& state) {
  benchsupport::HeadlessGame game("roomfall-bench-survivor-frame", "survivor");
  if (!game.Start(state)) return;
  // Up to the first wave's start; its batches begin 2.5 s later.
  for (int frame = 0; frame < 60 * 30 && SurvivorChapter::Current() == nullptr; ++frame) game.Step();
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
    game.Step();
    most = std::max(most, Monsters());
    EntityBase* hero = benchsupport::Hero();
    if (!armed && hero != nullptr) {
      benchsupport::HoldFireAndStand(*hero);
      armed = true;
    }
  }
  if (most < kWanted) {
    state.SkipWithError("the arena did not fill to the cap");
    return;
  }
  // Forty seconds at the cap first: the batches go on topping the arena up
  // for about half a minute (monster kinds met for the first time, far ones
  // moved closer), and only then do the pools hold what a steady frame asks.
  game.Steps(60 * 40);
  state.counters["monsters"] = static_cast<double>(Monsters());
  game.StepCountingAllocations(state, false);
  state.counters["monsters_after"] = static_cast<double>(Monsters());
}
BENCHMARK(BM_SurvivorFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
