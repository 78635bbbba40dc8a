// One frame of a busy room: 400 live bullets sweeping against 60 monsters and
// the room's walls (they pass through the monsters, hitting each once per
// pass, and rebound off the walls, so they stay alive). The same room without
// bullets is measured beside it, so the bullets' share shows. A third frame
// has 200 homing bullets turning toward their monsters while 200 splitting
// bullets end and burst into two each.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/pools/EffectManager.h"
#include "maps/LayerManager.h"
#include "maps/ProjectLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Resources.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTrackBase.h"

namespace {

using engine::Vector3;

// The CSV of a table with only some of its columns filled.
std::string Csv(const TableTool::TableSpec& tableSpec, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows) {
  // The spec's columns set the order, not the header's. Cells are written raw, without quoting, so
  // values must hold no commas or line breaks.
  std::string csv;
  for (size_t c = 0; c < tableSpec.columns.size(); ++c) csv += (c ? "," : "") + tableSpec.columns[c].name;
  csv += "\n";
  for (const auto& row : rows) {
    for (size_t c = 0; c < tableSpec.columns.size(); ++c) {
      std::string cell;
      // A column the header doesn't name stays empty. Each row must be at least as long as the
      // header, as the header's position indexes it.
      for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == tableSpec.columns[c].name) cell = row[i];
      csv += (c ? "," : "") + cell;
    }
    csv += "\n";
  }
  return csv;
}

// Compiles the three tables on the first call and keeps the bytes in a static map. Later calls
// find the map filled and just install the loader again.
void ServeTables() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  if (files.empty()) {
    auto add = [](const char* name, const std::vector<std::string>& header,
                  const std::vector<std::vector<std::string>>& rows) {
      const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(name);
      std::vector<uint8_t> bytes;
      roomfall::tables::CompileError error;
      // A table that fails to compile gets no entry, so the loader answers nullopt for its path.
      if (roomfall::tables::TableCompiler::CompileCsv(*tableSpec, Csv(*tableSpec, header, rows), name, bytes, error))
        files["Config/Binary/ExcelData/" + tableSpec->file] = bytes;
    };
    // The rows differ in id and Distance alone: 9100 and 9101 can fly 1000000, while 9102 has 0.01
    // at the same speed of 12 and so ends almost at once.
    add("Weapon_weapon", {"WeaponID", "SpecialAttribute", "Distance", "Speed", "ModelScale"},
        {{"9100", "4", "1000000", "12", "1"}, {"9101", "4", "1000000", "12", "1"}, {"9102", "4", "0.01", "12", "1"}});
    // HP of 100000000 stands against the hero's attack of 10 set in MakeRoom, so hits don't thin
    // out the 60 monsters during a run.
    add("Character_Char", {"CharID", "TypeID", "ModelID", "HP", "HPNum", "Speed"},
        {{"1001", "1", "Monster_Plain", "100000000", "1", "450"},
         {"3002", "11", "Monster_Plain", "100000000", "1", "180"}});
    add("Config_config", {"ID", "Notes", "Value"}, {{"40", "a", "1"}, {"41", "b", "1"}});
  }
  // The lambda needs no capture because the map is static, and it stays valid after this function
  // returns.
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

// What one benchmark run holds between MakeRoom and TearDown. The plain pointers own nothing; the
// bullets are held through Refs, which are tested for null before use.
struct Room {
  EntityManager* entities = nullptr;
  EntityBase* hero = nullptr;
  std::vector<engine::Ref<BulletBase>> bullets;
  std::vector<EntityBase*> monsters;
  std::unique_ptr<EffectManager> effects;
};

// Hero and monsters are built alike, on the same player layer with a trigger sphere of radius 0.4;
// the id and type tell them apart.
EntityBase* Body(Vector3 pos, int32_t id, EntityType type) {
  EntityBase* e = EntityCreator::Create("Game/Monster/Plain", id).Get();
  e->SetEntityType(type);
  e->gameObject()->SetLayer(LayerManager::Player());
  auto* c = e->gameObject()->AddComponent<engine::SphereCollider>();
  c->SetRadius(0.4f);
  c->SetTrigger(true);
  e->SetPosition(pos);
  return e;
}

void Wall(Vector3 pos, Vector3 size, int layer) {
  engine::GameObject* o = engine::GameObject::Create("wall").Get();
  o->transform()->SetPosition(pos);
  o->SetLayer(layer);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// A 24 x 24 room inside an outer wall, 16 inner stones, 60 monsters on a grid
// and, when asked, 400 hero bullets in every direction.
void MakeRoom(Room& room, int bullets) {
  // The old updater and engine state go first, in the same order as in TearDown. Tables, content
  // root and layers are then in place before the first entity is created.
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  ServeTables();
  GameConfig::ResetCache();
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/weapons/content");
  ProjectLayers::Apply();
  LayerManager::Reset();
  room.entities = EntityManager::Create();
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  room.effects = std::make_unique<EffectManager>();
  const int out = LayerManager::MapOutWall();
  // The walls are 1 thick and centred at 12.5, so their inner faces lie at 12, which gives the 24
  // x 24 floor. The length of 26 closes the corners.
  Wall({0, 0, 12.5f}, {26, 1, 1}, out);
  Wall({0, 0, -12.5f}, {26, 1, 1}, out);
  Wall({12.5f, 0, 0}, {1, 1, 26}, out);
  Wall({-12.5f, 0, 0}, {1, 1, 26}, out);
  // Stones stand at -9, -3, 3 and 9 on both axes, so i = 5 lands at (-3, -3) and the hero's place
  // at the origin stays free.
  for (int i = 0; i < 16; ++i) {
    const int row = i / 4;
    Wall({-9.0f + 6.0f * static_cast<float>(i % 4), 0, -9.0f + 6.0f * static_cast<float>(row)}, {1, 1, 1},
         LayerManager::Bullet2Map());
  }
  room.hero = Body({0, 0, 0}, 1001, EntityType::Hero);
  room.entities->SetSelf(room.hero);
  room.hero->m_EntityData->attribute->AttackValue.InitValueCount(10);
  // Ten monsters to a row: i = 59 is column 9 of row 5, at x = 8.4 and z = 8.5, still inside the
  // walls.
  for (int i = 0; i < 60; ++i) {
    const int row = i / 10;
    room.monsters.push_back(
        Body({-10.5f + 2.1f * static_cast<float>(i % 10), 0, -10.5f + 3.8f * static_cast<float>(row)}, 3002,
             EntityType::Soldier));
    room.entities->Add(room.monsters.back());
  }
  BulletManager& pool = BulletPools::PlayerBullet();
  // Twenty bullets to a row. For i = 21 the place is (-9.9, -9.9) and the heading 777 % 360 = 57.
  // As 37 and 360 share no factor, headings repeat only after 360 bullets.
  for (int i = 0; i < bullets; ++i) {
    const int row = i / 20;
    const Vector3 at(-11.0f + 22.0f * static_cast<float>(i % 20) / 20, 0,
                     -11.0f + 22.0f * static_cast<float>(row) / 20);
    BulletBase* b = pool.CreateBulletInternal(room.hero, 9100, at, static_cast<float>(i * 37 % 360), true, false);
    b->mBulletTransmit.attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 1000000, 1000000);
    // Must follow the change to ReboundWall, which is made after the bullet was created.
    b->UpdateBulletAttribute();
    room.bullets.emplace_back(b);
  }
  // Settle the room: the first steps start every component.
  for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step();
}

// A hero bullet of the id at the i-th of 400 places, rebounding off walls.
BulletBase* Shot(Room& room, int32_t id, int i) {
  // Same grid and headings as in MakeRoom, so i = 399 lands at (9.9, 9.9) with heading 3. The
  // bullet isn't added to room.bullets; a caller that wants to track it does that.
  const int row = i / 20;
  const Vector3 at(-11.0f + 22.0f * static_cast<float>(i % 20) / 20, 0, -11.0f + 22.0f * static_cast<float>(row) / 20);
  BulletBase* b = BulletPools::PlayerBullet().CreateBulletInternal(room.hero, id, at, static_cast<float>(i * 37 % 360),
                                                                   true, false);
  b->mBulletTransmit.attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 1000000, 1000000);
  b->UpdateBulletAttribute();
  return b;
}

// The room's Refs and effects are let go before the updater and the engine they belong with are
// reset.
void TearDown(Room& room) {
  room.bullets.clear();
  room.effects.reset();
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
}

void BM_RoomFrameWith400Bullets(benchmark::State& state) {
  Room room;
  MakeRoom(room, 400);
  // Building the room lies outside this loop and isn't timed; one iteration is one engine step.
  for (auto _ : state) engine::Engine::Instance().Step();
  size_t live = 0;
  // A bullet that is gone or no longer initialised isn't counted, so a result below 400 means the
  // load shrank during the run.
  for (auto& b : room.bullets) live += b != nullptr && b->bInit ? 1 : 0;
  state.counters["live_bullets"] = static_cast<double>(live);
  TearDown(room);
}
BENCHMARK(BM_RoomFrameWith400Bullets)->Unit(benchmark::kMicrosecond);

void BM_RoomFrameWithoutBullets(benchmark::State& state) {
  Room room;
  // Walls, monsters, effects and settling steps are the same as with bullets, so the two times can
  // be subtracted.
  MakeRoom(room, 0);
  for (auto _ : state) engine::Engine::Instance().Step();
  TearDown(room);
}
BENCHMARK(BM_RoomFrameWithoutBullets)->Unit(benchmark::kMicrosecond);

void BM_RoomFrameWith200HomingAnd200SplittingBullets(benchmark::State& state) {
  Room room;
  MakeRoom(room, 0);
  for (int i = 0; i < 200; ++i) {
    // Homing bullets take the even places and the splitting ones the odd. Id 9101 must yield a
    // BulletTrackBase, as the target is set straight away.
    auto* homing = dynamic_cast<BulletTrackBase*>(Shot(room, 9101, 2 * i));
    // The targets wrap around: 200 bullets over 60 monsters give the first 20 monsters four each
    // and the rest three.
    homing->target = room.monsters[static_cast<size_t>(i) % room.monsters.size()];
    room.bullets.emplace_back(homing);
  }
  BulletManager& pool = BulletPools::PlayerBullet();
  size_t made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The returned pointers are dropped; whatever is in use after the step is found through the
    // pool's list.
    for (int i = 0; i < 200; ++i) Shot(room, 9102, 2 * i + 1);
    state.ResumeTiming();
    engine::Engine::Instance().Step();
    state.PauseTiming();
    // The bursts' bullets go back to the pool for the next frame.
    std::vector<engine::Ref<BulletBase>> burst;
    // Bullets are gathered first and recycled in a second loop, since handing one back may change
    // the list being walked.
    for (const auto& [key, ref] : pool.m_UseList) {
      BulletBase* b = ref.Get() != nullptr ? ref->GetComponent<BulletBase>() : nullptr;
      // Everything but the homing bullets is taken, so a 9102 still in use after the step would
      // count too.
      if (b != nullptr && b->BulletID != 9101) burst.emplace_back(b);
    }
    made += burst.size();
    for (auto& b : burst)
      if (b != nullptr) b->BulletCache();
    state.ResumeTiming();
  }
  size_t homing = 0;
  for (auto& b : room.bullets) homing += b != nullptr && b->bInit ? 1 : 0;
  state.counters["homing_live"] = static_cast<double>(homing);
  // With 200 bullets bursting into two each, this reads 400. The iteration count is complete here
  // because the loop has ended.
  state.counters["split_made_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  TearDown(room);
}
BENCHMARK(BM_RoomFrameWith200HomingAnd200SplittingBullets)->Unit(benchmark::kMicrosecond);

}  // namespace
