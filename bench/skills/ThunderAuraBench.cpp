// One frame of 200 live entities, each under 3 auras (area buffs that hand
// their buff to everything around at each firing) and struck by a thunder
// chain that jumps to its neighbours, beside the same frame without auras
// and chains.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Resources.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

constexpr int kThunderAuraBenchEntities = 200;
constexpr int kAuras[] = {1009, 1011, 1013};
constexpr int kChain = 2143;

void ThunderAuraBenchCompile(std::map<std::string, TableTool::TableSource::Bytes>& files, const char* table,
                             const std::string& csv) {
  std::vector<uint8_t> bytes;
  roomfall::tables::CompileError error;
  roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile(table), csv, table, bytes, error);
  files[std::string("Config/Binary/ExcelData/") + table] = bytes;
}

std::vector<EntityBase*> FreshWorld(bool withBuffs) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  Zek::link::GameLogic::ResetPause();
  Zek::link::GameLogic::SetRandomSeed(1);
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  if (files.empty()) {
    ThunderAuraBenchCompile(
        files, "Character_Char",
        "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
        "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
        "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
        "3002,11,Monster_Plain,1,plain,0,,,,1,180,0,1000000000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n");
    // The auras fire every frame's worth of the throttle; what they hand out
    // slows, weakens and burns for a while.
    ThunderAuraBenchCompile(
        files, "Buff_alone",
        "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,FirstEffects,Effects,Attributes,Args,"
        "ArgsContent,Time,Delay_time\n"
        "1009,aura,0,0,0,0,,,Spread - 100/0,,3;0;1010,,0,0\n"
        "1011,aura,0,0,0,0,,,Spread - 100/0,,3;0;1012,,0,0\n"
        "1013,aura,0,0,0,0,,,Spread - 100/0,,3;0;1014,,0,0\n"
        "1010,slowed,0,0,0,0,,,,MoveSpeed% - 2000,,,1000,0\n"
        "1012,weakened,0,0,0,0,,,,Attack% - 1000,,,1000,0\n"
        "1014,burning,0,0,0,0,Att_Fire,,FixedDamage - 500/10,,,,1000,0\n"
        "2143,thunder chain,0,2,0,0,Att_Thunder,,,,,,100,0\n");
  }
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entities/content");
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  layers.SetLayerName(8, "Player");
  auto* release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  EntityManager& registry = release->Entity();

  // A 20 x 10 grid, 1.5 apart: each entity has neighbours within every reach.
  std::vector<EntityBase*> all;
  for (int i = 0; i < kThunderAuraBenchEntities; ++i) {
    EntityBase* e = EntityCreator::Create("Game/Monster/Plain", 3002).Get();
    if (e == nullptr) continue;
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    const int row = i / 20;
    e->SetPosition({1.5f * static_cast<float>(i % 20), 0, 1.5f * static_cast<float>(row)});
    registry.Add(e);
    all.push_back(e);
  }
  engine::Physics::SyncTransforms();
  if (withBuffs)
    for (EntityBase* e : all)
      for (int id : kAuras) GameLogic::SendBuffInternal(e, nullptr, id, std::nullopt);
  return all;
}

void BM_Frame200EntitiesUnder3AurasAndAThunderChain(benchmark::State& state) {
  const std::vector<EntityBase*> all = FreshWorld(true);
  EntityBase* source = all.empty() ? nullptr : all.front();
  for (auto _ : state) {
    for (EntityBase* e : all) GameLogic::SendBuff(e, source, kChain, {-1});
    engine::Engine::Instance().Step();
    // The chains' later jumps and their buffs run out before the next
    // measured frame, so each one measures the frame a chain starts in.
    state.PauseTiming();
    for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step();
    // The game's thunder lines go back to their pool after a quarter of a
    // second; the fixture's line has no such timer, so the bench hands them back.
    for (ThunderLineCtrl* line : engine::FindObjectsOfType<ThunderLineCtrl>())
      GameLogic::EffectCache(line->gameObject());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kThunderAuraBenchEntities);
}
BENCHMARK(BM_Frame200EntitiesUnder3AurasAndAThunderChain)->Unit(benchmark::kMicrosecond);

void BM_Frame200EntitiesNoAurasNoChains(benchmark::State& state) {
  FreshWorld(false);
  for (auto _ : state) engine::Engine::Instance().Step();
}
BENCHMARK(BM_Frame200EntitiesNoAurasNoChains)->Unit(benchmark::kMicrosecond);

}  // namespace
