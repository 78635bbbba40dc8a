// The entity hot paths: one frame of 300 live entities stepping with their
// controllers and hooks, and creating and tearing down 1,000 entities from a
// template through the entity pools.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityLink.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

void UseFixtures() {
  static bool done = false;
  engine::Log::SetConsole(false);
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entities/content");
  if (done) return;
  done = true;
  static std::map<std::string, TableTool::TableSource::Bytes> files;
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
  TableTool::TableSource::SetLoader([](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
}

void FreshEngine() {
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  Zek::link::GameLogic::ResetPause();
  Zek::link::GameLogic::SetRandomSeed(1);
  EntityLink::Reset();
}

struct Listener {
  int calls = 0;
  void OnStep() { ++calls; }
};

void BM_Frame300Entities(benchmark::State& state) {
  UseFixtures();
  FreshEngine();
  Listener listener;
  for (int i = 0; i < 300; ++i) {
    engine::Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Plain", 3002);
    e->OnUpdateAction.Add(engine::Callback<void()>(&listener, &Listener::OnStep));
  }
  for (auto _ : state) engine::Engine::Instance().Step();
  benchmark::DoNotOptimize(listener.calls);
  state.counters["entities"] = 300;
  FreshEngine();
}
BENCHMARK(BM_Frame300Entities)->Unit(benchmark::kMicrosecond);

void BM_CreateAndTearDown1000(benchmark::State& state) {
  UseFixtures();
  FreshEngine();
  EntityCacheManager pools;
  EntityLink::Get().EntityCache = [&pools] { return &pools; };
  std::vector<EntityBase*> made;
  made.reserve(1000);
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < 1000; ++i) {
      made.push_back(EntityCreator::Create("Game/Monster/Plain", 3002, {.reuse = true}).Get());
    }
    for (EntityBase* e : made) e->DeInit();
    engine::Engine::Instance().Step();  // the destroy sweep
  }
  state.counters["parked"] = pools.CountEntity(3002);
  pools.Release();
  FreshEngine();
}
BENCHMARK(BM_CreateAndTearDown1000)->Unit(benchmark::kMillisecond);

}  // namespace
