// One frame of AI logic for a room of 60 soldiers (AI3001 to AI3030, twice)
// with the game's own moves and controllers in an open room, the moves'
// motion and the rest of the frame outside the figure; and the other half,
// one motion step of the same 60 in a room closed by outer walls.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "table_compiler/TableCompiler.h"
#include "tables/Character_Char.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"

namespace {

// Times two halves of the same simulated frame: one benchmark measures the AI decisions, the other
// the movement that follows them. A character table is written as CSV, compiled into bytes and
// served through the shared table source, where each entity finds its row by id. The order of
// set-up matters: engine reset, table loader, room with its layer names, hero, then the soldiers
// that target the hero. Entities, AIs and walls belong to vectors local to each benchmark, and
// both benchmarks finish with another engine reset.
std::string Characters() {
  std::string csv =
      "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
      "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
      "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
      "1001,1,m,1,hero,0,,,,1,450,0,600,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n";
  // Each soldier id gets a weapon id of its own: 3001 has weapon 1001 and 3030 has weapon 1030.
  // The other columns are equal in all thirty rows.
  for (int id = 3001; id <= 3030; ++id)
    csv += std::to_string(id) + ",11,m,1,s," + std::to_string(1000 + id - 3000) +
           ",,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n";
  return csv;
}

// Assembles a fighter by hand. The table loader and the layer names must be in place first, since
// the row is looked up by id and the layer by name. Speeds are set here rather than taken from the
// row: the hero's row says 450 and 720, yet it gets 180 and 360 like the soldiers. The returned
// pointer is borrowed; the reference added to keep holds the object.
EntityBase* Make(int32_t id, float x, float z, std::vector<engine::Ref<engine::GameObject>>& keep) {
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("e");
  auto* e = go->AddComponent<EntityBase>();
  e->ClassID = id;
  e->m_Type = id == 1001 ? EntityType::Hero : EntityType::Soldier;
  e->m_Data = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
  e->m_EntityData = std::make_unique<EntityData>();
  e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 100;
  e->m_EntityData->attribute->MoveSpeed.InitValueCount(180);
  e->m_EntityData->attribute->RotateSpeed.InitValueCount(360);
  go->SetLayer(engine::LayerMask::NameToLayer("Player"));
  go->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
  e->mHitCtrl = std::make_unique<EntityHitCtrl>();
  e->mHitCtrl->Init(e);
  auto move = std::make_unique<MoveControl>();
  move->Init(e);
  e->m_MoveCtrl = std::move(move);
  auto aim = std::make_unique<AttackControl>();
  aim->Init(e);
  e->m_AttackCtrl = std::move(aim);
  e->SetPosition(engine::Vector3(x, 0, z));
  keep.push_back(go);
  return e;
}

// The tables the soldiers read, again after each engine reset.
void ServeTables() {
  // Filled on the first call and kept for the life of the process, so later benchmark runs skip
  // the compilation. Being static, it can be read by the loader below without a capture.
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  if (files.empty()) {
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile("Character_Char"), Characters(),
                                                "Character_Char", bytes, error);
    files["Config/Binary/ExcelData/Character_Char"] = bytes;
  }
  // Serves the character table alone; a request for another path gets nullopt.
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

// An open 13 x 13 room around the origin with its path grid.
void MakeRoom() {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  // The names take slots 8 to 11 in list order, so Player is 8 and MapOutWall is 9. Later lookups
  // by name depend on this having run.
  int i = 8;
  for (const char* name : {"Player", "MapOutWall", "Stone", "Waters"}) layers.SetLayerName(i++, name);
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  auto* release = engine::GameObject::Create("release")->AddComponent<ReleaseManager>();
  MapCreator& map = release->MapCreatorCtrl();
  constexpr int kSize = 13;
  map.width = kSize;
  map.height = kSize;
  // With 13 cells this gives (-6, 6): half of the 12 steps between the first and last cell, which
  // centres the grid on the origin.
  map.CombineOffset = {-(kSize - 1) / 2.0f, (kSize - 1) / 2.0f};
  // Zero in each cell leaves the grid without obstacles. It must be sized and filled before the
  // path finder is initialised from it below.
  map.findpathRect.Reset(kSize, kSize, 0);
  map.tiledata.Reset(kSize, kSize, 0);
  release->Path().Init(map.findpathRect);
}

void BM_SixtySoldiersOneFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  ServeTables();
  // The library may call this function several times with different iteration counts; reseeding
  // starts each call from the same random sequence.
  Zek::link::GameLogic::SetRandomSeed(1);
  std::vector<engine::Ref<engine::GameObject>> keep;
  static EntityBase* hero = nullptr;
  MakeRoom();
  // Made before the soldiers because they target it, and because the frame loop below relies on
  // the hero being keep[0].
  hero = Make(1001, 0, 0, keep);
  GameLogic::Release()->Entity().SetSelf(hero);
  std::vector<std::unique_ptr<AIBase>> ais;
  for (int i = 0; i < 60; ++i) {
    // Ids repeat after 30 soldiers while places fill rows of ten. For i = 37 the id is 3008, the
    // row is 3 and the position is x = 2, z = 0.
    const int32_t id = 3001 + i % 30;
    const int row = i / 10;
    EntityBase* m = Make(id, static_cast<float>(i % 10) - 5, static_cast<float>(row) - 3, keep);
    m->SetHatredTarget(hero);
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    ai->SetEntity(m);
    ai->Init(false);
    ais.push_back(std::move(ai));
  }
  engine::Engine::Instance().Step();  // past the start delays
  for (auto _ : state) {
    // One timed pass covers all 60 updates, so the figure divided by 60 is the mean cost of one
    // AI. The time step is fixed and does not follow the real clock.
    for (auto& ai : ais) ai->OnUpdate(1.0f / 60.0f);
    // The clock and the rest of the frame stay outside the figure.
    state.PauseTiming();
    engine::Engine::Instance().Step();
    // Index 0 is the hero, which is not stepped here. Stepping the soldiers' controllers by hand
    // lets them act on the latest decisions, so the next timed pass sees the room they have moved
    // in.
    for (int i = 1; i < static_cast<int>(keep.size()); ++i) {
      EntityBase* m = keep[static_cast<size_t>(i)]->GetComponent<EntityBase>();
      m->m_AttackCtrl->StepAim();
      m->m_MoveCtrl->StepMove();
    }
    state.ResumeTiming();
  }
  // The AIs were given raw entity pointers, so they are shut down and destroyed while keep still
  // holds the entities.
  for (auto& ai : ais) ai->DeInit();
  ais.clear();
  keep.clear();
  hero = nullptr;
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_SixtySoldiersOneFrame);

// Outer walls one cell thick just outside the 13 x 13 room.
void MakeOuterWalls(std::vector<engine::Ref<engine::GameObject>>& keep) {
  const int layer = engine::LayerMask::NameToLayer("MapOutWall");
  struct Side {
    float x, z, sx, sz;
  };
  // Each wall is 16 long and reaches from -8 to 8 along its side, as far as the outer faces of the
  // neighbouring pair (7.5 + 0.5), so the corners are closed too.
  for (const Side w : {Side{0, 7.5f, 16, 1}, Side{0, -7.5f, 16, 1}, Side{7.5f, 0, 1, 16}, Side{-7.5f, 0, 1, 16}}) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("wall");
    o->SetLayer(layer);
    o->transform()->SetPosition({w.x, 0, w.z});
    o->AddComponent<engine::BoxCollider>()->SetSize({w.sx, 2, w.sz});
    keep.push_back(o);
  }
  // Passes the positions set above on to the physics before the first movement step has to collide
  // with the walls.
  engine::Physics::SyncTransforms();
}

// Set up like the benchmark above plus the walls, but with the timing turned round: decisions,
// engine step and aiming run while the clock is paused.
void BM_SixtySoldiersMoveStepWalled(benchmark::State& state) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  ServeTables();
  Zek::link::GameLogic::SetRandomSeed(1);
  std::vector<engine::Ref<engine::GameObject>> keep;
  static EntityBase* hero = nullptr;
  MakeRoom();
  hero = Make(1001, 0, 0, keep);
  GameLogic::Release()->Entity().SetSelf(hero);
  // Holds the soldiers without the hero, so the loops below need no index to skip it. The pointers
  // are borrowed from keep.
  std::vector<EntityBase*> soldiers;
  std::vector<std::unique_ptr<AIBase>> ais;
  for (int i = 0; i < 60; ++i) {
    const int32_t id = 3001 + i % 30;
    const int row = i / 10;
    EntityBase* m = Make(id, static_cast<float>(i % 10) - 5, static_cast<float>(row) - 3, keep);
    m->SetHatredTarget(hero);
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    ai->SetEntity(m);
    ai->Init(false);
    ais.push_back(std::move(ai));
    soldiers.push_back(m);
  }
  std::vector<engine::Ref<engine::GameObject>> walls;
  MakeOuterWalls(walls);
  engine::Engine::Instance().Step();  // past the start delays
  for (auto _ : state) {
    // The clock is already running when an iteration begins, so it is paused before the AIs
    // prepare the movement to be measured.
    state.PauseTiming();
    for (auto& ai : ais) ai->OnUpdate(1.0f / 60.0f);
    engine::Engine::Instance().Step();
    for (EntityBase* m : soldiers) m->m_AttackCtrl->StepAim();
    state.ResumeTiming();
    // The only work meant for the figure: 60 movement steps, each carrying out what the AI has
    // just decided.
    for (EntityBase* m : soldiers) m->m_MoveCtrl->StepMove();
  }
  for (auto& ai : ais) ai->DeInit();
  ais.clear();
  keep.clear();
  walls.clear();
  hero = nullptr;
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_SixtySoldiersMoveStepWalled)->Unit(benchmark::kMicrosecond);

}  // namespace
