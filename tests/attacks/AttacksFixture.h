// Catalogue tests run on the real headless engine with the real collision
// world: a fresh engine, the installed content's weapon rows, curves and
// bullet templates for every catalogue id (fixture rows only for edge
// values), a plain shooter at the origin facing +z and a hero 20 behind it
// as the target. A shot log reads every bullet the shared pool
// hands out, in creation order, with the clock of the step it appeared on.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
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
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

namespace attackstest {

// The weapon rows the catalogue tests add to the content's: edge values the
// content does not hold, each under an id of its own. A beam that passes the
// room's inner walls; the bomb-dodge beam of a row that does not pass walls.
inline constexpr int32_t kWalledTrialBeam = 9035;
inline std::vector<std::string> EdgeWeaponRows() {
  return {"9024,9,,1,1,10,50,0,0,0,1000,0,0,,1,0,,", "9035,5,Bullet_DodgeBeam,1,1,40,99,0,0,0,600,0,0,,1,0,,"};
}

inline void ServeTables() {
  static bool served = false;
  if (served) {
    roomfall::test::InstallCompiledTables();
    return;
  }
  served = true;
  auto file = [](const char* name) { return TableTool::TableSchema::Find(name)->file; };
  const std::string weaponHeader =
      "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,Ballistic,RotateSpeed,"
      "AliveTime,DeadDelay,DeadNode,CreatePath,AttackSpeed,RandomAngle,AttackPrevString,AttackEndString,DebuffID";
  // The catalogue's rows and curves are the installed content's; the other
  // tables (the shooters, their buffs and settings) are the fixture's own.
  roomfall::test::ServeCompiledTables({
      {file("Skill_skill"), battletest::FullCsv("Skill_skill", "SkillID", {"1100003"})},
      {file("Fx_fx"), battletest::FullCsv("Fx_fx", "FxID,Notes,Path,Node",
                                          {"2000006,circle,Effect/Tip/RedCircle,0", "2000009,line,Effect/Tip/RedLine,0",
                                           "2000007,quad,Effect/Tip/RedQuad,0"})},
      {file("Character_Char"),
       battletest::FullCsv("Character_Char", "CharID,TypeID,ModelID,HP,HPNum,Speed,WeaponID,RotateSpeed,ActionSpeed",
                           {"1001,1,Monster_Plain,100000,1,450,0,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3002,11,Monster_Plain,100000,1,180,0,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            // Soldiers of the room, each with the weapon its AI fires.
                            "3004,11,Monster_Plain,100000,1,180,1004,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3005,11,Monster_Plain,100000,1,0,1005,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3006,11,Monster_Plain,100000,1,180,1006,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3007,11,Monster_Plain,100000,1,180,1007,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3011,11,Monster_Plain,100000,1,180,1011,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            "3016,11,Monster_Plain,100000,1,180,1016,720,1;1;1;1;1;1;1;1;1;1;1;1",
                            // Boss 5023's egg.
                            "4001,11,Monster_Plain,100,1,0,0,720,1;1;1;1;1;1;1;1;1;1;1;1"})},
      {file("Config_config"), battletest::FullCsv("Config_config", "ID,Notes,Value",
                                                  {"30,eject,0.2", "40,rebound hit,0.8", "41,rebound speed,0.6",
                                                   "2005,cloud speed,3", "2006,ball speed,15"})},
      {file("Buff_alone"),
       battletest::FullCsv("Buff_alone", "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attributes,Time,Delay_time",
                           {"1010,slowed,0,0,0,0,MoveSpeed% - 2000,1500,0", "1004,stunned,0,0,1,100,,1000,0",
                            "2180,stunned,0,0,1,100,,800,0", "5003,slowed,0,0,0,0,MoveSpeed% - 2000,1000,0",
                            "5004,dazed,0,0,0,0,MoveSpeed% - 3000,800,0"})},
  });
  auto& files = roomfall::test::CompiledFiles();
  const std::string folder = "Config/Binary/ExcelData/";
  files[folder + file("Weapon_weapon")] = roomfall::test::ContentTableWith(
      file("Weapon_weapon"), battletest::FullCsv("Weapon_weapon", weaponHeader, EdgeWeaponRows()));
  // The horizontal-curve flight's level curve, which the content's rows do not fly.
  files[folder + file("Curve_curve")] = roomfall::test::ContentTableWith(
      file("Curve_curve"), battletest::FullCsv("Curve_curve", "ID,Notes,Values", {"100003,flat,\"0,1,0,0;1,1,0,0\""}));
}

// For a test of a weapon's own draws: the content rows of the ids fly
// without their random angle while it lives (an edge value, put back after).
class WithoutRandomAngle {
 public:
  explicit WithoutRandomAngle(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
      if (TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(id)) {
        kept_.push_back({row, row->RandomAngle});
        row->RandomAngle = 0;
      }
  }
  ~WithoutRandomAngle() {
    for (const auto& [row, angle] : kept_) row->RandomAngle = angle;
  }
  WithoutRandomAngle(const WithoutRandomAngle&) = delete;
  WithoutRandomAngle& operator=(const WithoutRandomAngle&) = delete;

 private:
  std::vector<std::pair<TableTool::Weapon_weapon*, float>> kept_;
};

// One bullet handed out by the shared pool.
struct Shot {
  int32_t id = 0;
  float yaw = 0;  // flight yaw when it appeared, in (-180, 180]
  float at = 0;   // battle clock of the step it appeared on
  engine::Vector3 pos;
  engine::Ref<BulletBase> bullet;
};

inline float Wrap(float a) {
  a = std::remainder(a, 360.0f);
  return a <= -180 ? a + 360 : a;
}

// Reads the shared pool's in-use list: entries are keyed by a rising serial,
// so whatever is above the last serial seen is new.
class ShotLog {
 public:
  void Scan() {
    for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
      if (serial <= last_) continue;
      last_ = serial;
      engine::GameObject* o = ref.Get();
      BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
      if (b == nullptr) continue;
      Shot s;
      s.id = b->m_Data != nullptr ? b->m_Data->WeaponID : b->BulletID;
      s.yaw = Wrap(b->bulletAngle);
      s.at = Zek::Util::Updater::AliveTime();
      s.pos = b->transform()->position();
      s.bullet = b;
      shots.push_back(s);
    }
  }
  std::vector<Shot> shots;

 private:
  uint64_t last_ = 0;
};

class AttacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(text);
    });
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    Zek::link::GameLogic::ResetPause();
    Zek::link::GameLogic::SetRandomSeed(1);
    ServeTables();
    GameConfig::ResetCache();
    // The content's bullet templates and their looks; the fixture's plain
    // shooters and the templates of its edge rows beside them.
    engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    engine::Resources::SetFallbackRoot(ROOMFALL_FIXTURES_DIR "/attacks/content");
    ProjectLayers::Apply();
    LayerManager::Reset();
    engine::Physics::SetAutoSyncTransforms(true);
    entities = EntityManager::Create();
    release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    effects = std::make_unique<EffectManager>();
    hero = Spawn({0, 0, -20}, 1001, EntityType::Hero);
    entities->SetSelf(hero);
    hero->m_EntityData->MaxHP = hero->m_EntityData->CurrentHP = 1000;
  }

  void TearDown() override {
    effects.reset();
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Log::RemoveListener(logId_);
    engine::Log::SetConsole(true);
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
  // Steps n frames, reading the pool after each.
  void Run(int n) {
    for (int i = 0; i < n; ++i) {
      Steps(1);
      log.Scan();
    }
  }

  // The plain entity template, and one whose entity is a monster (it shows
  // the monsters' warnings).
  static constexpr const char* kPlain = "Game/Monster/Plain";
  static constexpr const char* kMonster = "Game/Monster/PlainMonster";
  EntityBase* Spawn(engine::Vector3 pos, int32_t id = 3002, EntityType type = EntityType::Soldier,
                    const char* templatePath = kPlain) {
    EntityBase* e = EntityCreator::Create(templatePath, id).Get();
    EXPECT_NE(e, nullptr);
    if (e == nullptr) return nullptr;
    e->SetEntityType(type);
    e->gameObject()->SetLayer(LayerManager::Player());
    auto* c = e->gameObject()->AddComponent<engine::SphereCollider>();
    c->SetRadius(0.4f);
    c->SetTrigger(true);
    e->SetPosition(pos);
    return e;
  }
  // A soldier at the origin facing +z, its default volley one straight shot,
  // aiming at the hero.
  EntityBase* Shooter(bool elite = false, engine::Vector3 pos = {0, 0, 0}, const char* templatePath = kPlain) {
    EntityBase* e = Spawn(pos, 3002, EntityType::Soldier, templatePath);
    entities->Add(e);
    e->SetElite(elite);
    auto& a = *e->m_EntityData->attribute;
    a.Bullet_Forward.InitValueCount(1);
    a.Bullet_Backward.InitValueCount(0);
    a.Bullet_ForSide.InitValueCount(0);
    a.Bullet_Side.InitValueCount(0);
    e->SetHatredTarget(hero);
    return e;
  }
  // The weapon of the id on the shooter, made by the factory as an AI
  // attack makes it, aimed at the shooter's target.
  WeaponBase* Arm(EntityBase* e, int32_t id) {
    e->ChangeWeapon(id);
    auto* w = dynamic_cast<WeaponBase*>(e->m_Weapon.get());
    if (w != nullptr) w->Target = e->m_HatredTarget();
    return w;
  }
  engine::GameObject* Wall(engine::Vector3 pos, engine::Vector3 size, int layer) {
    engine::GameObject* o = engine::GameObject::Create("wall").Get();
    o->transform()->SetPosition(pos);
    o->SetLayer(layer);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }
  // The content row's random turn of each shot, in degrees (0 for an id
  // without a row).
  static float RandomAngle(int32_t id) {
    const TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(id);
    return row != nullptr ? row->RandomAngle : 0;
  }
  // How far a shot of the id may lie from its pattern's yaw: its random
  // angle, and a rounding margin.
  static float Spread(int32_t id) { return RandomAngle(id) + 1e-3f; }
  std::vector<Shot> Fired(int32_t id) const {
    std::vector<Shot> out;
    for (const Shot& s : log.shots)
      if (s.id == id) out.push_back(s);
    return out;
  }

  EntityManager* entities = nullptr;
  ReleaseManager* release = nullptr;
  std::unique_ptr<EffectManager> effects;
  EntityBase* hero = nullptr;
  ShotLog log;
  std::vector<std::string> errors;

 private:
  int logId_ = 0;
};

}  // namespace attackstest
