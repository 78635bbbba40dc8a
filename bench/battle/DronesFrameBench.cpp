// One frame of the headless game with six drones aiming and firing among
// sixty monsters: the game starts on the assembled content, the hero learns
// six drone weapon skills of different families, sixty slimes are made
// around it through the entity creator, and the benchmark steps whole
// frames. The hero holds its fire and neither side can fall, so the drones
// keep finding targets and shooting throughout.
#include <benchmark/benchmark.h>

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "support/HeadlessGame.h"

namespace {

constexpr int kMonsters = 60;

void BM_SixDronesFrameWithSixtyMonsters(benchmark::State& state) {
  benchsupport::HeadlessGame game("roomfall-bench-drones-frame");
  if (!game.Start(state)) return;
  EntityHero* hero = nullptr;
  for (int frame = 0; frame < 60 * 30 && (hero == nullptr || GameLogic::EnemyCount() == 0); ++frame) {
    game.Step();
    hero = dynamic_cast<EntityHero*>(benchsupport::Hero());
  }
  if (hero == nullptr) {
    state.SkipWithError("no hero in the room");
    return;
  }
  benchsupport::HoldFireAndStand(*hero);
  GameLogic::IsExtBabyAutoAttack = true;
  for (int32_t family = 0; family < 6; ++family) hero->AddWeaponSkill(9030005 + family * 10);
  const engine::Vector3 h = hero->position();
  for (int i = 0; i < kMonsters; ++i) {
    engine::Ref<EntityBase> m = EntityCreator::Create("Game/Soldier/SoldierNode3001", 3001);
    if (m == nullptr || m->m_EntityData == nullptr) continue;
    const float a = static_cast<float>(i) * 0.37f;
    m->SetPosition(engine::Vector3(h.x + (2.0f + static_cast<float>(i % 5)) * std::sin(a), 0,
                                   h.z + (2.0f + static_cast<float>(i % 5)) * std::cos(a)));
    m->m_EntityData->MaxHP = m->m_EntityData->CurrentHP = int64_t{1} << 40;
  }
  state.counters["drones"] = static_cast<double>(hero->mSurvivorBabys.size());
  state.counters["monsters"] = static_cast<double>(GameLogic::EnemyCount());
  // A second of the fight first, so the pools have what a steady frame asks.
  game.Steps(60);
  game.StepCountingAllocations(state, false);
}

}  // namespace

BENCHMARK(BM_SixDronesFrameWithSixtyMonsters)->Unit(benchmark::kMicrosecond);
