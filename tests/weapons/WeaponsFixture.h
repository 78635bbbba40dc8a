// Bullet tests run on the real headless engine with the real collision world
// and the room's physics layers: a fresh engine, the installed content's
// weapon rows, curves and bullet templates (fixture rows and templates only
// for edge values), fixture models and monsters, the entity registry, a
// run holder with its effect pool, and probes that record every command an
// entity gets. Helpers make shooters, targets and walls.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/ReleaseManager.h"
#include "entities/EBattleAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/pools/EffectManager.h"
#include "maps/LayerManager.h"
#include "maps/ProjectLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Resources.h"
#include "support/ContentTables.h"
#include "tables/TableSchema.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace weaponstest {

// Records the hits and buffs an entity receives.
class HitProbe : public EntityCtrlBase {
 public:
  // The payload is a variant that carries pointers, so the pointed-to struct is copied here and a
  // test can still read it once the command is over. std::get_if gives null when the variant holds
  // another type, and such a command leaves no record, as does any other action id.
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id == EBattleAction::EBattle_Action_Hitted_Once) {
      if (auto p = std::get_if<const HitStruct*>(&payload)) hits.push_back(**p);
    } else if (id == EBattleAction::EBattle_Action_Add_Buff) {
      if (auto p = std::get_if<const BattleStruct::BuffStruct*>(&payload)) buffs.push_back(**p);
    }
  }
  std::string_view TypeName() const override { return "HitProbe"; }
  // Kept in the order received, repeats included; Values reads before_hit from here.
  std::vector<HitStruct> hits;
  std::vector<BattleStruct::BuffStruct> buffs;
};

// The first call of the process builds the tables, and later calls only install them again. A test
// that serves tables of its own must therefore put the saved CompiledFiles back, as
// WeaponTableRowsTest does in its TearDown, or the next test gets the changed set.
inline void ServeTables() {
  static bool served = false;
  if (served) {
    roomfall::test::InstallCompiledTables();
    return;
  }
  served = true;
  // Turns a table's name into the file name of its schema. The result of Find is dereferenced at
  // once, so the name must be one the schema knows.
  auto file = [](const char* name) { return TableTool::TableSchema::Find(name)->file; };
  // Most edge rows stop after CreatePath, the 14th of these 18 columns; only the 7001 to 7003 rows
  // fill the last four. So 9901 reads as Distance 5, Speed 10, AliveTime 0 and DeadDelay 300, and
  // 7001 ends with AttackSpeed 1.5, RandomAngle 0, WPrev and WEnd. A column added in the middle
  // would shift the cells of every row.
  const std::string weaponHeader =
      "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,Ballistic,RotateSpeed,"
      "AliveTime,DeadDelay,DeadNode,CreatePath,AttackSpeed,RandomAngle,AttackPrevString,AttackEndString";
  // The weapon rows are the installed content's; the rows below are the
  // fixture's edge values under ids of their own, flying the framework's
  // rules and classes with numbers the content does not use.
  const std::vector<std::string> edgeRows = {
      "9901,0,,1,1,0,5,10,0,0,0,300,0,",
      "9902,0,,1,1,0,50,3,0,0,0,0,0,",
      "9903,0,,1,1,0,50,12,0,0,0,0,0,",
      "9904,17,,1,1,0,10,0,0,0,3000,0,0,",
      "9005,0,,1,1,0,10,5,2,0,0,0,0,",
      "9006,0,Arrow,2,3,0,50,1,0,10,0,0,0,",
      "9007,1,,1,1,0,5,0,0,0,2000,0,0,",
      "9008,0,,1,1,0,5,0,0,0,0,0,0,",
      "9009,0,,1,1,0,5,10,0,0,0,0,0,",
      "9010,0,Missing,1,1,0,50,1,0,0,0,0,0,",
      "9011,0,,1,1,0,50,6,0,0,0,0,0,",
      "9012,2,,1,1,0,50,6,0,0,0,0,0,",
      "9013,0,,1,1,0,50,6,0,0,0,0,0,",
      "9014,1,,1,1,0,50,6,0,0,5000,0,0,",
      "7001,0,,1,1,0,50,6,0,0,0,0,0,,1.5,0,WPrev,WEnd",
      "7002,0,,1,1,0,50,6,0,0,0,0,0,,1,10,,",
      "7003,0,Dash,1,1,0,50,6,0,0,0,0,0,,1,0,,",
      "9201,0,,1,1,0,50,6,0,0,0,0,0,",
      "9202,0,,1,1,0,50,6,0,0,0,0,0,",
      "9206,0,,1,1,0,50,6,0,0,0,0,0,",
      "9207,1,,1,1,0,50,0,0,0,3000,0,0,",
      "9211,1,,1,1,0,50,0,0,0,1000,0,0,",
      "9212,1,,1,1,0,50,0,0,0,1000,0,0,",
      "9213,9,,1,1,0,50,0,0,0,1000,0,0,",
      "9214,42,,1,1,0,50,1,0,0,0,0,0,",
      "9215,0,,1,1,0,50,6,0,0,0,0,0,",
      "9216,0,,1,1,0,50,6,0,0,0,0,0,",
      "9217,0,,1,1,0,5,10,0,0,0,0,0,",
      "9218,0,,1,1,0,50,1,0,0,0,0,0,",
      "9220,0,Blade,1,1,0,50,6,0,0,0,0,0,",
      "9221,0,,1,1,0,50,6,0,0,0,0,0,",
      "9230,0,,1,1,0,5,10,0,0,0,0,0,",
      "9238,0,,1,1,0,5,10,0,0,0,0,0,",
      "9239,0,,1,1,0,5,10,0,0,0,0,0,",
      "9231,0,,1,1,0,5,10,0,0,0,0,0,",
      "9232,0,,1,1,0,50,6,0,0,0,0,0,",
      "9233,0,,1,1,0,50,6,0,0,0,0,0,",
      "9240,0,,1,1,0,50,6,0,0,0,0,0,",
      "9241,0,,1,1,0,50,6,0,0,0,0,0,",
      "9242,0,Arrow,1,1,0,50,6,0,0,0,0,0,",
      "9243,0,,1,1,0,50,6,0,0,0,0,0,",
      "9244,0,,1,1,0,50,6,0,0,0,0,0,",
      "9245,1,,1,1,0,50,0,0,0,5000,0,0,",
      "9246,1,,1,1,0,50,0,0,0,1000,0,0,",
      "9250,4,,1,1,0,50,6,2,0,0,0,0,",
      "9251,4,,1,1,0,50,0,4,0,0,0,0,",
      "9263,5,,1,1,0,50,0,0,0,5000,0,0,",
      "9264,5,,1,1,0,50,0,0,0,5000,0,0,",
      "9030006,0,,1,1,0,3,10,0,0,0,300,0,",
  };
  // These tables hold fixture rows alone, so a test can spawn only the characters 1001 and 3002
  // unless it serves more. The two tables that start from the content's rows are added to the same
  // set below.
  roomfall::test::ServeCompiledTables({
      {file("Skill_skill"), battletest::FullCsv("Skill_skill", "SkillID", {"1200001"})},
      {file("Fx_fx"), battletest::FullCsv("Fx_fx", "FxID,Notes,Path,Node",
                                          {"2000006,circle,Effect/Tip/RedCircle,0", "2000009,line,Effect/Tip/RedLine,0",
                                           "3100008,summon,Effect/Tip/Summon,0", "1005015,blast,Effect/Tip/Summon,0"})},
      {file("Character_Char"),
       battletest::FullCsv("Character_Char", "CharID,TypeID,ModelID,HP,HPNum,Speed",
                           {"1001,1,Monster_Plain,100000,1,450", "3002,11,Monster_Plain,100000,1,180"})},
      {file("Config_config"), battletest::FullCsv("Config_config", "ID,Notes,Value",
                                                  {"30,eject,0.2", "40,rebound hit,0.8", "41,rebound speed,0.6"})},
  });
  // A reference, so the two assignments change the served set itself. Its keys are the folder plus
  // the schema's file name.
  auto& files = roomfall::test::CompiledFiles();
  const std::string folder = "Config/Binary/ExcelData/";
  files[folder + file("Weapon_weapon")] = roomfall::test::ContentTableWith(
      file("Weapon_weapon"), battletest::FullCsv("Weapon_weapon", weaponHeader, edgeRows));
  // The horizontal-curve flight's level curve, which the content's rows do not fly.
  files[folder + file("Curve_curve")] = roomfall::test::ContentTableWith(
      file("Curve_curve"), battletest::FullCsv("Curve_curve", "ID,Notes,Values", {"100003,flat,\"0,1,0,0;1,1,0,0\""}));
}

// GoogleTest makes a new fixture object for each test, so errors and probes start empty, while the
// engine, the log and the tables outlive it and are set back by hand. A derived fixture calls this
// SetUp before its own work and this TearDown after it.
class WeaponsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    // The listener captures this fixture, so TearDown has to remove it before the object goes.
    // Warnings and plain messages are not kept.
    logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(text);
    });
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    // Time scale, pause and random seed are global, and an earlier test may have changed them. The
    // fixed seed makes random draws, such as a weapon's RandomAngle, repeat from run to run.
    engine::Time::SetTimeScale(1);
    Zek::link::GameLogic::ResetPause();
    Zek::link::GameLogic::SetRandomSeed(1);
    ServeTables();
    // Comes after ServeTables, so that values cached by an earlier test do not hide the rows now
    // served.
    GameConfig::ResetCache();
    // The content's bullet templates and looks; the fixture's plain
    // entities and the templates of its edge rows beside them.
    engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    engine::Resources::SetFallbackRoot(ROOMFALL_FIXTURES_DIR "/weapons/content");
    ProjectLayers::Apply();
    LayerManager::Reset();
    engine::Physics::SetAutoSyncTransforms(true);
    entities = EntityManager::Create();
    release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    effects = std::make_unique<EffectManager>();
  }

  // The effect pool goes first, while the engine it was made in is still up; left to the
  // unique_ptr, it would be destroyed only after the reset. The listener goes after the reset, so
  // errors logged during the shutdown still reach a living vector.
  void TearDown() override {
    effects.reset();
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Log::RemoveListener(logId_);
    engine::Log::SetConsole(true);
  }

  // Advances the engine by whole steps; zero or a negative count does nothing.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }

  // An entity of the row with a probe and a hit collider on "Player".
  EntityBase* Spawn(engine::Vector3 pos, int32_t id = 3002, EntityType type = EntityType::Soldier) {
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded with EXPECT and null is returned by hand. The entity is not yet in the
    // EntityManager: Monster and Hero do that, and a test that calls Spawn directly gets one the
    // manager was not told of.
    EntityBase* e = EntityCreator::Create("Game/Monster/Plain", id).Get();
    EXPECT_NE(e, nullptr);
    if (e == nullptr) return nullptr;
    e->SetEntityType(type);
    e->gameObject()->SetLayer(LayerManager::Player());
    auto* c = e->gameObject()->AddComponent<engine::SphereCollider>();
    c->SetRadius(0.4f);
    c->SetTrigger(true);
    e->SetPosition(pos);
    // Values finds the probe by this entity pointer.
    probes[e] = e->AddController<HitProbe>();
    return e;
  }
  EntityBase* Monster(engine::Vector3 pos) {
    EntityBase* e = Spawn(pos);
    entities->Add(e);
    return e;
  }
  // Enters the registry through SetSelf, where Monster uses Add. Attack starts at 100, while the
  // edge weapon rows all have Attack 0.
  EntityBase* Hero(engine::Vector3 pos = {0, 0, -20}) {
    EntityBase* h = Spawn(pos, 1001, EntityType::Hero);
    entities->SetSelf(h);
    h->m_EntityData->attribute->AttackValue.InitValueCount(100);
    return h;
  }
  // The size goes to the collider and the transform keeps its scale. Unlike the collider of Spawn,
  // this one is not made a trigger. Without a tag the object keeps the one it was created with.
  engine::GameObject* Wall(engine::Vector3 pos, engine::Vector3 size, int layer, const char* tag = nullptr) {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(pos);
    o->SetLayer(layer);
    if (tag != nullptr) o->SetTag(tag);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  // The before_hit of every hit so far, oldest first. The entity must come from this fixture's
  // Spawn, since the lookup would add a null probe for any other pointer.
  std::vector<int64_t> Values(EntityBase* e) {
    std::vector<int64_t> v;
    for (const HitStruct& h : probes[e]->hits) v.push_back(h.before_hit);
    return v;
  }
  // Counts messages, not occurrences: a message that holds the text twice adds one, and an empty
  // text matches every message.
  int Errors(const std::string& part) const {
    int n = 0;
    for (const auto& e : errors) n += e.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  EntityManager* entities = nullptr;
  ReleaseManager* release = nullptr;
  std::unique_ptr<EffectManager> effects;
  std::map<EntityBase*, HitProbe*> probes;
  std::vector<std::string> errors;

 private:
  int logId_ = 0;
};

}  // namespace weaponstest
