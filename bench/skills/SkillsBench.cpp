// The buff hot path: one frame of 200 live entities each carrying 10 running
// buffs (periodic hits on the 0.08 s throttle, attributes applied), beside
// the same frame without buffs, so the difference is the buff runners' cost.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "skills/SkillBase.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

// Both benchmarks build the same world from nothing, then time one engine step per iteration.
// FreshEngine resets the engine and points the table loader at an in-memory map; Populate then
// creates the entities and, if asked, sends them the buffs, using ids that are rows of those
// tables. FreshEngine therefore has to run before Populate, and both stay outside the timed loop.
constexpr int kEntities = 200;
constexpr int kBuffsEach = 10;

void Compile(std::map<std::string, TableTool::TableSource::Bytes>& files, const char* table, const std::string& csv) {
  std::vector<uint8_t> bytes;
  roomfall::tables::CompileError error;
  roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile(table), csv, table, bytes, error);
  // The loader in FreshEngine finds a table by exact match, so this key must equal the requested
  // path, folder prefix included.
  files[std::string("Config/Binary/ExcelData/") + table] = bytes;
}

void FreshEngine() {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  Zek::link::GameLogic::ResetPause();
  Zek::link::GameLogic::SetRandomSeed(1);
  // The buff hits land for real; the entities' HP lets them live through
  // the run.
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  // The map is static, so only the first call compiles; the other benchmark and the library's
  // repeat runs reuse the bytes.
  if (files.empty()) {
    Compile(
        files, "Character_Char",
        "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
        "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
        "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
        "3002,11,Monster_Plain,1,plain,0,,,,1,180,0,1000000000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n");
    std::string buffs =
        "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,FirstEffects,Effects,Attributes,Args,ArgsContent,"
        "Time,Delay_time\n";
    for (int i = 1; i <= kBuffsEach; ++i) {
      // For i = 3 the row gets OverType 2 and the effect FixedDamage - 300/5; for i = 4, OverType
      // 0 and 400/5.
      buffs += std::to_string(i) + ",bench,0," + (i % 2 == 0 ? "0" : "2") + ",0,0,,,FixedDamage - " +
               std::to_string(100 * i) + "/5;Check + 250/0,Attack + 1,,,0,0\n";
    }
    Compile(files, "Buff_alone", buffs);
  }
  // The loader outlives this call, which works because it refers only to the static map; each hit
  // returns a copy of the bytes.
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entities/content");
}

void Populate(bool withBuffs) {
  for (int i = 0; i < kEntities; ++i) {
    engine::Ref<EntityBase> e = EntityCreator::Create("Game/Monster/Plain", 3002);
    // Tested after the creation, so the run without buffs still has the same entities to step.
    if (!withBuffs || !e) continue;
    for (int id = 1; id <= kBuffsEach; ++id) GameLogic::SendBuffInternal(e.Get(), nullptr, id, std::nullopt);
  }
}

// Half the buffs keyed, half independent instances: both passes of the runner.
void BM_Frame200EntitiesWith10Buffs(benchmark::State& state) {
  FreshEngine();
  Populate(true);
  for (auto _ : state) engine::Engine::Instance().Step();
  // 200 * 10 = 2000 items a frame: the rate is per buff, but its time includes the entities' own
  // cost.
  state.SetItemsProcessed(state.iterations() * kEntities * kBuffsEach);
}
BENCHMARK(BM_Frame200EntitiesWith10Buffs)->Unit(benchmark::kMicrosecond);

void BM_Frame200EntitiesNoBuffs(benchmark::State& state) {
  FreshEngine();
  Populate(false);
  for (auto _ : state) engine::Engine::Instance().Step();
}
BENCHMARK(BM_Frame200EntitiesNoBuffs)->Unit(benchmark::kMicrosecond);

}  // namespace
