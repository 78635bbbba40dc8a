// One frame of the headless game with six drones aiming and firing among
// sixty monsters: the game starts on the assembled content, the hero learns
// six drone weapon skills of different families, sixty slimes are made
// around it through the entity creator, and the benchmark steps whole
// frames. The hero holds its fire and neither side can fall, so the drones
// keep finding targets and shooting throughout.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entity_view/HeroAttackControl.h"

namespace {

constexpr int kMonsters = 60;

void BM_SixDronesFrameWithSixtyMonsters(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "roomfall-bench-drones-frame";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  app::AppOptions options;
  options.headless = true;
  options.autopilot = true;
  options.seed = 1;
  options.seedGiven = true;
  options.contentDir = ROOMFALL_RUNTIME_CONTENT_DIR;
  options.dataDir = data.string();
  options.printSummary = false;
  app::GameApp game(options);
  if (!game.StartHeadless()) {
    state.SkipWithError("the game did not start");
    return;
  }
  EntityHero* hero = nullptr;
  for (int frame = 0; frame < 60 * 30 && (hero == nullptr || GameLogic::EnemyCount() == 0); ++frame) {
    game.StepHeadless();
    engine::GameObject* self = GameLogic::Self();
    hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  }
  if (hero == nullptr || hero->m_EntityData == nullptr) {
    state.SkipWithError("no hero in the room");
    return;
  }
  if (auto* attack = dynamic_cast<HeroAttackControl*>(hero->m_AttackCtrl.get())) attack->attackForbiden = true;
  hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = int64_t{1} << 40;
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
  for (int frame = 0; frame < 60; ++frame) game.StepHeadless();
  for (auto _ : state) game.StepHeadless();
  game.Stop();
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_SixDronesFrameWithSixtyMonsters)->Unit(benchmark::kMicrosecond);
