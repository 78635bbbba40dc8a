// The entity hot paths: one frame of 300 live entities stepping with their
// controllers and hooks, creating and tearing down 1,000 entities from a
// template through the entity pools, and 100,000 hits through the whole hit
// pipeline against 60 live entities.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {

// Compiles the fixture tables once; they are served again after every engine
// reset, which puts the default table source back.
std::map<std::string, TableTool::TableSource::Bytes>& FixtureTables() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  if (!files.empty()) return files;
  const std::string csv =
      "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
      "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
      "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
      "3002,11,Monster_Plain,1,plain,0,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n";
  std::vector<uint8_t> bytes;
  roomfall::tables::CompileError error;
  roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile("Character_Char"), csv,
                                              "Character_Char", bytes, error);
  files["Config/Binary/ExcelData/Character_Char"] = bytes;
  std::vector<uint8_t> fx;
  roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile("Fx_fx"),
                                              "FxID,Notes,Path,Node,NormalScale,SurvivorScale\n"
                                              "2100009,plain hit,Effect/Hit/Plain,2,1,1\n",
                                              "Fx_fx", fx, error);
  files["Config/Binary/ExcelData/Fx_fx"] = fx;
  return files;
}

void UseFixtures() {
  engine::Log::SetConsole(false);
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entities/content");
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto& files = FixtureTables();
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

// A plain monster from the fixture template, or null (and the benchmark
// skipped with the reason) when the fixture content does not make one.
EntityBase* MakePlain(benchmark::State& state, const EntityCreateFlags& flags = {}) {
  EntityBase* e = EntityCreator::Create("Game/Monster/Plain", 3002, flags).Get();
  if (e == nullptr) state.SkipWithError("the fixture monster could not be made");
  return e;
}

void FreshEngine() {
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  Zek::link::GameLogic::ResetPause();
  Zek::link::GameLogic::SetRandomSeed(1);
}

struct Listener {
  int calls = 0;
  void OnStep() { ++calls; }
};

void BM_Frame300Entities(benchmark::State& state) {
  FreshEngine();
  UseFixtures();
  Listener listener;
  for (int i = 0; i < 300; ++i) {
    EntityBase* e = MakePlain(state);
    if (e == nullptr) return FreshEngine();
    e->OnUpdateAction.Add(engine::Callback<void()>(&listener, &Listener::OnStep));
  }
  for (auto _ : state) engine::Engine::Instance().Step();
  benchmark::DoNotOptimize(listener.calls);
  state.counters["entities"] = 300;
  FreshEngine();
}
BENCHMARK(BM_Frame300Entities)->Unit(benchmark::kMicrosecond);

void BM_CreateAndTearDown1000(benchmark::State& state) {
  FreshEngine();
  UseFixtures();
  // A battle holder, as the run set-up makes it: its entity pools take the
  // torn-down bodies.
  EntityCacheManager& pools =
      engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->EntityCache();
  std::vector<EntityBase*> made;
  made.reserve(1000);
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < 1000; ++i) {
      EntityBase* e = MakePlain(state, {.reuse = true});
      if (e == nullptr) break;
      made.push_back(e);
    }
    for (EntityBase* e : made) e->DeInit();
    engine::Engine::Instance().Step();  // the destroy sweep
    if (made.size() < 1000) break;
  }
  state.counters["parked"] = pools.CountEntity(3002);
  pools.Release();
  FreshEngine();
}
BENCHMARK(BM_CreateAndTearDown1000)->Unit(benchmark::kMillisecond);

// Each hit is sent as the hit command: the life controller, the reaction
// record, the damage rule (dodge, block, critical draws included), the
// shields, knock-back, rebound check, the floating-number report and the HP
// change. Bullets and body hits alternate; HP is large enough that no one
// dies.
void BM_Hits100000Against60(benchmark::State& state) {
  FreshEngine();
  UseFixtures();
  constexpr int kTargets = 60;
  constexpr int kHits = 100000;
  std::vector<EntityBase*> targets;
  for (int i = 0; i < kTargets; ++i) {
    EntityBase* e = MakePlain(state);
    if (e == nullptr) return FreshEngine();
    e->m_EntityData->MaxHP = int64_t{1} << 50;
    e->m_EntityData->CurrentHP = e->m_EntityData->MaxHP;
    e->m_EntityData->attribute->BlockRate.InitValuePercent(1000);
    targets.push_back(e);
  }
  EntityBase* source = MakePlain(state);
  if (source == nullptr) return FreshEngine();
  source->m_EntityData->attribute->CritRate.InitValuePercent(2000);
  TableTool::Weapon_weapon weapon;
  weapon.WeaponID = 1001;
  weapon.BackRatio = 1;
  BulletBase bullet;
  bullet.mBulletTransmit.CritRate = 0.2f;
  HitBulletStruct part{&weapon, &bullet};
  HitStruct shot;
  shot.source = engine::Ref<EntityBase>(source);
  shot.before_hit = -37;
  shot.sourcetype = HitSourceType::eBullet;
  shot.bulletdata = &part;
  HitStruct body = shot;
  body.sourcetype = HitSourceType::eBody;
  body.bulletdata = nullptr;
  for (auto _ : state) {
    for (int i = 0; i < kHits; ++i) {
      targets[static_cast<size_t>(i % kTargets)]->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once,
                                                                (i & 1) != 0 ? &body : &shot);
    }
  }
  // HP taken from the first target over all runs: shows that the hits land.
  state.counters["hp_lost_first"] =
      static_cast<double>(targets[0]->m_EntityData->MaxHP - targets[0]->m_EntityData->CurrentHP);
  state.counters["per_hit"] = benchmark::Counter(
      static_cast<double>(kHits), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreshEngine();
}
BENCHMARK(BM_Hits100000Against60)->Unit(benchmark::kMillisecond);

}  // namespace
