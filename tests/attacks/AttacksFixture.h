// Catalogue tests run on the real headless engine with the real collision
// world: a fresh engine, weapon rows for every catalogue id (no random
// angle, slow long flights), fixture bullet templates carrying the
// catalogue's bullet classes, a shooter at the origin facing +z and a hero
// 20 behind it as the target. A shot log reads every bullet the shared pool
// hands out, in creation order, with the clock of the step it appeared on.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FlightRows.h"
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
#include "tables/TableSchema.h"
#include "tables/Weapon_weapon.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/WeaponBase.h"

namespace attackstest {

// Every id the catalogue tests fire or create, with its flight.
inline std::vector<std::string> WeaponRows() {
  std::vector<std::string> rows;
  auto row = [&rows](int id, const std::string& rest) { rows.push_back(std::to_string(id) + "," + rest); };
  // SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,Ballistic,RotateSpeed,AliveTime,
  // DeadDelay,DeadNode,CreatePath,AttackSpeed,RandomAngle,AttackPrevString,AttackEndString
  const std::string slow = "0,,1,1,10,50,2,0,0,0,0,0,,1,0,,";
  for (int id : {1003, 1004, 1007, 1018, 1005, 1006, 1008, 1009, 1010, 1011, 1012, 1013, 1016, 1021, 1028, 1030,
                 1032, 1033, 1036, 1037, 1039, 1040, 1043, 1047, 1051, 1052, 1053, 1054, 1057, 1058, 1059, 1060,
                 1063, 1064, 1065, 1066, 1071, 1072, 1074, 1077, 1078, 1084, 1085, 1086, 1088, 1089, 1090, 1093,
                 1097, 1098, 1099, 1100, 1101, 1103, 1104, 1105, 1107, 1108, 1109, 1110, 1111, 1114, 1115, 1116,
                 1117, 1208, 1209, 1221, 4001, 4003, 4006, 5434, 5435, 5437, 3011, 3013, 3018})
    row(id, slow);
  row(1002, "0,,1,1,10,50,2,2,0,0,0,0,,1,0,,");  // a lob
  row(1020, "0,,1,1,10,8,4,0,0,0,0,0,,1,0,,");   // the boomerang
  row(1096, "0,,1,1,10,8,4,0,0,0,0,0,,1,0,,");
  row(1211, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");  // fast, to reach walls
  row(1212, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");
  row(1202, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");
  row(1220, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");
  row(3004, "0,,1,1,10,500,10,0,0,0,0,0,,1,0,,");
  row(3007, "0,,1,1,10,0,0,0,0,0,0,0,,1,0,,");
  row(3014, "0,,1,1,10,50,3,0,0,0,0,0,,1,0,,");
  // Beams live by their timer: flag 1, no speed, 1 s.
  for (int id : {1024, 1025, 1026, 1027, 1048, 1049, 4004}) row(id, "1,,1,1,10,50,0,0,0,1000,0,0,,1,0,,");
  row(9024, "9,,1,1,10,50,0,0,0,1000,0,0,,1,0,,");  // a beam that passes inner walls
  for (const std::string& r : FlightRows()) rows.push_back(r);
  // Volleys, queued bursts and charges of the 1200 and 5000 ranges.
  for (int id : {1200, 1201, 1214, 1215, 1218, 1223, 1224, 1236, 1301, 1303, 1311, 1312, 1314, 1320, 1321, 1380, 3038,
                 5001, 5002, 5009, 5010, 5012, 5013, 5016, 5017, 5018, 5021, 5029, 5035, 5036, 5038, 5050, 5055, 5056,
                 5057, 5063, 5066, 5071, 5073, 5074, 5083, 5088, 5091, 5094, 5096, 5101, 5104, 5105, 5115, 5116, 5117,
                 5118, 5123, 5124, 5125, 5003, 5004, 5006, 5007, 5011, 5014, 5022, 5023, 5024, 5026, 5027, 5028, 5040,
                 5044, 5045, 5047, 5049, 5052, 5067, 5068, 5069, 5072, 5078, 5079, 5080, 5081, 5093, 5103, 5108, 5112,
                 5127, 5032, 5033, 5041, 5042, 5070, 5090, 5097, 5098, 5099, 5205, 5206, 5207, 5089, 5436, 5529, 5530})
    row(id, slow);
  // Lobbed bombs, their ground areas and the hit windows.
  for (int id : {1203, 1205, 1207, 1225, 1226, 1227, 1302, 1330, 1352}) row(id, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  for (int id : {1204, 1206, 1304, 1331, 1219, 1228, 1229, 1230}) row(id, "0,,1,1,10,50,0.001,0,0,5000,0,0,,1,0,,");
  // Scattered and placed volleys; their lobs of random length.
  for (int id : {5005, 5025, 5120, 5087}) row(id, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  for (int id : {5126, 5085}) row(id, slow);
  // Aimed rebounding shots and sweeping strikes.
  for (int id : {5208, 5209, 5210, 1235}) row(id, slow);
  // The falling bombs' shards, the short straight shot, the turret (slow, so
  // that it stands through several salvos), its beams and the bomb-dodging
  // beam, which stands by its timer and is stopped by stones.
  for (int id : {1310, 1313, 1316}) row(id, slow);
  row(1315, "0,,1,1,10,50,0.2,0,0,0,0,0,,1,0,,");
  row(1318, "7,,1,1,10,99,0,0,0,1000,0,0,,1,0,,");
  row(3035, "5,,1,1,10,99,0,0,0,600,0,0,,1,0,,");
  // Dash, jump and blink weapons.
  for (int id : {1222, 1234, 1323, 1333, 1319}) row(id, slow);
  // Extra attacks of bosses and elites; the rebounding splitters fly fast
  // enough to meet a wall within their second of life.
  for (int id : {5438, 5442}) row(id, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");
  for (int id : {5314, 5433, 5439, 5440, 5467, 5493, 5506, 5507, 5514}) row(id, slow);
  // Bosses' waves, aimed hands, grid, rain, lunge and scatter fan.
  for (int id : {5301, 5302, 5303, 5304, 5309, 5310, 5313, 5333, 5336, 5339, 5340, 5341, 53341, 53342, 53351, 53352})
    row(id, slow);
  row(5325, slow);
  row(5305, "1,,1,1,10,50,0,0,0,5000,0,0,,1,0,,");  // the ring marker stands
  // The summoner boss and its elites; the blade and the lunge strike stand
  // (the blade outlives its spin).
  for (int id : {5343, 5345, 5346, 5347, 5348, 5350, 5351, 5352}) row(id, slow);
  for (int id : {5344, 5353}) row(id, "1,,1,1,10,50,0,0,0,5000,0,0,,1,0,,");
  // Boss 5024's ring shot, lobbed bomb, its explosion and beam.
  row(5354, slow);
  row(5355, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  row(5356, "1,,1,1,10,50,0,0,0,400,0,0,,1,0,,");
  row(5357, "1,,1,1,10,50,0,0,0,1000,0,0,,1,0,,");
  // Boss 5025's rocks (slow lobs that stay up until they fall), gears and fans.
  for (int id : {5383, 5384}) row(id, "1,,1,1,10,50,1,2,0,9000,0,0,,1,0,,");
  for (int id : {5385, 5386, 5387, 5388}) row(id, slow);
  // Boss 5023's egg field stands while it lays and hatches its eggs.
  row(5378, "1,,1,1,0,50,0,0,0,6000,0,0,,1,0,,");
  // Boss 5023's lobs, boss 5021's shots, lunges, slam and cannon, boss
  // 5010's fans, volleys and splitting shots, boss 5026's high lobs, rising
  // spots and crossing line; the bursts stand a moment where they were made.
  for (int id : {5370, 5441, 5371, 5372, 53722, 5373, 5374, 5375, 5380, 5381, 5460, 5526, 5527, 5528, 5414})
    row(id, slow);
  for (int id : {5376, 5379, 5412}) row(id, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  for (int id : {5377, 5413}) row(id, "1,,1,1,10,50,0,0,0,400,0,0,,1,0,,");
  // Bosses 5020's, 5023's and 5024's later weapons: the anchored bullet and
  // the swept beam stand, the splitting shot flies, the short lobs arc and
  // the reflected laser lives by its timer.
  for (int id : {5489, 5523}) row(id, "1,,1,1,10,50,0,0,0,5000,0,0,,1,0,,");
  for (int id : {6001, 6002}) row(id, slow);
  row(5481, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  row(5482, "1,,1,1,10,50,0,0,0,1000,0,0,,1,0,,");
  // Boss 5011's feathers stand till they burst (the burst lives a moment);
  // its bouncers wander.
  row(5468, slow);
  row(5469, "1,,1,1,30,50,0,0,0,5000,0,0,,1,0,,");
  row(5471, "0,,1,1,10,50,4,0,0,12000,0,0,,1,0,,");
  row(90300801, "4,,1,1,40,0,0,0,0,300,0,0,,1,0,,");
  // Elites 3064's and 3065's crosses and teleport.
  for (int id : {5395, 5396, 5397, 5398, 5399, 5400}) row(id, slow);
  // Boss 5019's spread bombs arc; their fire pools stand.
  row(5315, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  row(5322, "1,,1,1,10,50,0,0,0,6000,0,0,,1,0,,");
  // The hero's skill and card projectiles: fields and rings that stand on
  // their timers, thunder balls that pass entities, the rain drop.
  row(5425, "1,,1,1,0,0,0,9,0,5000,0,0,,1,0,,");
  row(5426, "0,,1,1,10,0.5,1,0,0,0,0,0,,1,0,,");
  for (int id : {5472, 5492, 5539}) row(id, "1,,1,1,10,0,0,9,0,5000,0,0,,1,0,,");
  row(5477, "1,,1,1,10,0,0,9,0,1500,0,0,,1,0,,");
  for (int id : {5485, 5486}) row(id, "4,,1,1,10,50,2,0,0,0,0,0,,1,0,,");
  row(5533, slow);
  // The survivor enemies: standing beams, out-and-back shots, the marker and
  // its burst.
  row(5443, "1,,1,1,10,0,0,9,0,3000,0,0,,1,0,,");
  row(5444, "1,,1,1,10,0,0,9,0,1000,0,0,,1,0,,");
  for (int id : {5449, 5450}) row(id, "1,,1,1,10,0,0,9,0,2500,0,0,,1,0,,");
  row(5462, "1,,1,1,1,0,0,9,0,8000,0,0,,1,0,,");
  row(5463, "1,,1,1,10,0,0,9,0,400,0,0,,1,0,,");
  for (int id : {5448, 5464, 5466, 5401, 5402, 5407, 5408, 5422, 5461, 5470, 5524, 6003}) row(id, slow);
  // The room hazards: the field and the tornadoes slow what they touch, the
  // cloud and the balls strike with each other's attack.
  for (int id : {1020005, 1020006, 1020007}) row(id, "42,,1,1,0,0,0,9,0,0,0,0,,1,0,,,1010");
  row(1020008, "42,,1,1,60,0,0,9,0,0,0,0,,1,0,,");
  row(1020009, "42,,1,1,100,0,0,9,0,0,0,0,,1,0,,");
  // The later elites and bosses 5027 and 5028: slow shots, lobs, shots fast
  // enough to reach walls, and the standing patches and blasts.
  for (int id : {5318, 5319, 5321, 5327, 5329, 5330, 5331, 5332, 5358, 5359, 5360, 5361, 5362, 5364, 5369,
                 5389, 5391, 5394, 5403, 5404, 5405, 5406, 5410, 5411, 5418, 5420, 5424, 5521, 5367})
    row(id, slow);
  for (int id : {5328, 5363, 5423}) row(id, "0,,1,1,10,50,6,2,0,0,0,0,,1,0,,");
  for (int id : {5368, 5409}) row(id, "0,,1,1,10,50,10,0,0,0,0,0,,1,0,,");
  for (int id : {5337, 5365, 5419, 5421}) row(id, "1,,1,1,10,50,0,0,0,5000,0,0,,1,0,,");
  // The flight rows and the volley rows name some ids alike: the first row
  // of an id is its row.
  std::set<std::string> seen;
  std::vector<std::string> unique;
  for (const std::string& r : rows)
    if (seen.insert(r.substr(0, r.find(','))).second) unique.push_back(r);
  return unique;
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
  roomfall::test::ServeCompiledTables({
      {file("Weapon_weapon"), battletest::FullCsv("Weapon_weapon", weaponHeader, WeaponRows())},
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
      {file("Curve_curve"),
       battletest::FullCsv("Curve_curve", "ID,Notes,Values",
                           {"100002,arc,\"0,0,0,4;0.5,1,0,0;1,0,-4,0\"", "100003,flat,\"0,1,0,0;1,1,0,0\"",
                            "100011,wave,\"0,0,6,6;0.25,1,0,0;0.5,0,-6,-6;0.75,-1,0,0;1,0,6,6\"",
                            "100019,grow,\"0,0,1,1;1,1,1,1\"", "100025,leap,\"0,0,4,4;0.5,1,0,0;1,0,-4,-4\""})},
  });
}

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
    engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/attacks/content");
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
