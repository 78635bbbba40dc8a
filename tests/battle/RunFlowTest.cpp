// One run from its set-up to its tear-down on a small fixture chapter whose
// monsters are plain entities: the room loop with its door timings and the
// snapshot after every room, the resume, bad chapters and snapshots, the
// tear-down's order, failures and interrupted recovery, and the line-up.
#include <gtest/gtest.h>

#include <cmath>

#include <set>
#include <sstream>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GuideManager.h"
#include "battle/HeroDropCtrl.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomControlBase.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ScreenLink.h"
#include "battle/links/ServiceLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/HpChangerManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/DeadGoodMgr.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "save/parts/SaveDataParts.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"
#include "tables/QueryTables.h"
#include "tables/TableSource.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "ui/window/TipsManager.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

using battletest::BattleTest;
using GameMode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

// An entity controller that writes down the buffs its entity is sent.
class BuffRecorder : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    const auto* data = std::get_if<const BattleStruct::BuffStruct*>(&payload);
    if (id != EBattleAction::EBattle_Action_Add_Buff || data == nullptr || *data == nullptr) return;
    ids.push_back((*data)->buffId);
    if (onBuff) onBuff((*data)->buffId);
  }
  std::function<void(int32_t)> onBuff;
  std::string_view TypeName() const override { return "BuffRecorder"; }
  std::vector<int32_t> ids;
};

// A layout of w x h cells, with a soldier (tile 11 = monster 3010) at the
// middle when `monster`.
std::string RunFlowLayout(int w, int h, bool monster) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" width=\"" + std::to_string(w) +
                  "\" height=\"" + std::to_string(h) +
                  "\">\n <layer id=\"1\" name=\"layer1\">\n  <data encoding=\"csv\">\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      s += (monster && x == w / 2 && y == h / 2) ? "11" : "0";
      s += (x + 1 < w || y + 1 < h) ? "," : "";
    }
    s += "\n";
  }
  return s + "</data>\n </layer>\n</map>\n";
}

class RunFlowTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ReleaseModeManager::ResetSequencerFactories();
    // The game's own room templates (11 x 15 and 11 x 11), so that doors and
    // colliders are real.
    for (const char* name : {"Game/Map/Map010102", "Game/Map/Map010103"}) {
      std::ifstream in(std::filesystem::path(ROOMFALL_SOURCE_DIR) / "content" / (std::string(name) + ".json"));
      const std::string room((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_FALSE(room.empty()) << name;
      Template(name, room);
    }
    Template("Game/Soldier/SoldierNode3010",
             R"({"name": "3010", "components": [{"type": "EntityMonsterBase"},
                 {"type": "HitEdit", "fields": {"HittedWhiteCurve": [0, 0, 0, 0, 0.5, 1, 0, 0, 1, 0, 0, 0]}}]})");
    Template("Game/Models/Monster_Plain", R"({"name": "Monster_Plain", "components": []})");
    Template("Game/Player/PlayerNode", R"({"name": "PlayerNode"})");
    auto tileset = [](const std::string& terrains) {
      return "<?xml version=\"1.0\"?>\n<tileset name=\"t\" tilecount=\"64\" columns=\"8\">\n <terraintypes>\n" +
             terrains + " </terraintypes>\n</tileset>\n";
    };
    Write("Game/Map/Tiled/map_boss.tsx", tileset(""));
    Write("Game/Map/Tiled/map_monster.tsx", tileset("  <terrain name=\"3010\" tile=\"10\"/>\n"));
    Write("Game/Map/Tiled/map_good.tsx", tileset(""));
    Write("Game/Map/Tiled/firstroom.tmx", RunFlowLayout(11, 11, false));
    for (int i = 1; i <= 8; ++i) WriteLayout(RoomLayout(i), RunFlowLayout(11, 15, i != emptyRoom));

    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    layoutOf = [this](int room) { return room == missingRoom ? std::string("Lv_T_Missing") : RoomLayout(room); };

    Save();
    GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
    GameLogic::BattleData().SetLevel_CurrentStage(1);
    ServeRooms();
    holders = engine::GameObject::Create("holders");
    holders->AddComponent<HoldManager>();
    // The run's registry, which the rooms' monsters join as they start (the
    // game makes it on first use).
    Holder().Entity();
  }

  static std::string RoomLayout(int i) { return "Lv_T_N0" + std::to_string(i); }
  // Chapter 1 of `rooms` rooms, each with the one layout of layoutOf.
  void ServeRooms() {
    std::vector<std::string> rows;
    for (int r = 1; r <= rooms; ++r) rows.push_back(std::to_string(1000 + r) + "," + layoutOf(r));
    std::vector<std::string> chapters;
    // Chapter 9 is one of wave rooms: 3 monster waves 10 s apart, 2 boss
    // waves 20 s apart; its rooms are those of chapter 1.
    for (int c = 1; c <= 10; ++c) chapters.push_back(std::to_string(100 + c) + (c == 9 ? ",1,1,3;10;2;20" : ",1,0,"));
    chapterTables.reset();
    chapterTables.emplace(std::vector<battletest::TestStageTables::Rows>{
        battletest::TestStageTables::Rows{"Stage_Level_stagechapter", "ID,TiledID,GameType,GameArgs", chapters},
        {"Stage_Level_chapter1", "RoomID,RoomIDs", rows},
        {"Stage_Level_chapter9", "RoomID,RoomIDs", rows}});
  }
  void TearDown() override {
    chapterTables.reset();
    BattleTest::TearDown();
  }
  std::function<std::string(int)> layoutOf;
  std::optional<battletest::TestStageTables> chapterTables;
  void Write(const std::string& path, const std::string& text) {
    const auto file = dir_ / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void WriteLayout(const std::string& id, const std::string& text) {
    Write("Game/Map/Tiled/eLevel/Main1/" + id + ".tmx", text);
  }

  ReleaseManager& Holder() {
    if (!release) release = holders->AddComponent<ReleaseManager>();
    return *release;
  }
  RoomGenerateBase& Sequencer() {
    RoomGenerateBase* s = Holder().Mode().RoomGenerate();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The layouts' soldiers the map builder made that still have HP.
  static std::vector<EntityMonsterBase*> Monsters() {
    std::vector<EntityMonsterBase*> alive;
    for (EntityMonsterBase* e : engine::FindObjectsOfType<EntityMonsterBase>())
      if (e->m_EntityData && e->m_EntityData->CurrentHP > 0) alive.push_back(e);
    return alive;
  }
  void KillAll() {
    for (EntityMonsterBase* e : Monsters()) e->m_EntityData->CurrentHP = 0;
    Death();
  }
  // A monster's death asks for the clear test as the monsters do: only
  // while the room has not been found clear.
  void Death() {
    if (!Sequencer().openDoorStatus) Sequencer().CheckOpenDoor();
  }
  static void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 60.0f))); }
  LocalSaveParts::BattleInBase& Snap() { return *Save().mBattleIn; }
  bool GameOver() const {
    for (const auto& n : notes)
      if (n.first == "BATTLE_GAMEOVER") return true;
    return false;
  }

  int rooms = 5;
  int emptyRoom = 4;
  int missingRoom = -1;
  engine::Ref<engine::GameObject> holders;
  ReleaseManager* release = nullptr;
  std::vector<std::string> reports;
};

TEST_F(RunFlowTest, AMainChapterRunGoesFromRoomZeroToTheLastRoom) {
  ASSERT_NE(Save().mBattleIn, nullptr);
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  // The first room has no monster: its number advances and its door opens
  // during the build.
  EXPECT_EQ(seq.GetCurrentRoomID(), 1);
  EXPECT_TRUE(seq.IsDoorOpen());
  EXPECT_EQ(Snap().RoomID, 1);

  // Rooms 1 to `rooms`: the door of each cleared room leads into the next,
  // and room `rooms` itself, the chapter's last, is played too.
  std::vector<std::string> built;
  for (int room = 1; room <= rooms; ++room) {
    ASSERT_TRUE(seq.IsBattleLoad()) << room;
    EXPECT_FALSE(GameOver()) << room;
    seq.EnterDoor();
    built.push_back(seq.GetRoom(room)->TMXID);
    if (room == emptyRoom) {
      EXPECT_TRUE(seq.IsDoorOpen()) << "an empty room opens at once";
      EXPECT_EQ(seq.GetCurrentRoomID(), room + 1);
      continue;
    }
    EXPECT_EQ(seq.GetCurrentRoomID(), room);
    EXPECT_FALSE(seq.IsDoorOpen());
    EXPECT_EQ(Snap().RoomID, room) << "the snapshot of the room just built";
    ASSERT_EQ(Monsters().size(), 1u);
    KillAll();
    // Cleared: the number has moved on and the snapshot shows it at once.
    EXPECT_EQ(seq.GetCurrentRoomID(), room + 1);
    EXPECT_EQ(Snap().RoomID, room + 1);
    // The layout of the room behind the door; past the last room, the last
    // room's own.
    EXPECT_EQ(*Snap().TmxID, RoomLayout(std::min(room + 1, rooms)));
    Seconds(2.4f);
    EXPECT_FALSE(seq.IsDoorOpen()) << room;
    Seconds(0.2f);
    EXPECT_TRUE(seq.IsDoorOpen()) << room;
    // A later death in the same room changes nothing, and the door of
    // this number is not opened twice.
    Death();
    seq.OpenDoorDelay(2.5f);
    EXPECT_EQ(seq.GetCurrentRoomID(), room + 1);
    EXPECT_EQ(seq.OpenDoorIndex(), room + 1);
  }
  EXPECT_EQ(built,
            (std::vector<std::string>{RoomLayout(1), RoomLayout(2), RoomLayout(3), RoomLayout(4), RoomLayout(5)}));
  EXPECT_EQ(seq.GetCurrentRoomID(), rooms + 1) << "numbered past the last room once it is cleared";
  EXPECT_FALSE(GameOver());
  EXPECT_FALSE(seq.IsBattleLoad()) << "the door of the cleared last room ends the run";
  EXPECT_TRUE(GameOver());
  EXPECT_TRUE(Snap().hasFinishLevel || !Snap().bHaveBattle);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// A chapter of three rooms whose last one is its boss room (a boss layout).
class BossRoomRunTest : public RunFlowTest {
 protected:
  void SetUp() override {
    RunFlowTest::SetUp();
    rooms = 3;
    emptyRoom = 0;
    WriteLayout(kBossLayout, RunFlowLayout(11, 15, true));
    layoutOf = [this](int room) { return room == rooms ? std::string(kBossLayout) : RoomLayout(room); };
    ServeRooms();
    // The hero carries its entity: the boss room's callback, the buffs it is
    // sent and the end of the run reach it.
    Template("Game/Player/PlayerNode", R"({"name": "PlayerNode", "components": [{"type": "EntityHero"}]})");
  }
  // Starts the run and listens on the hero.
  void Start() {
    Holder().Mode().HandleInit();
    auto* hero = Holder().Mode().Hero()->GetComponent<EntityBase>();
    ASSERT_NE(hero, nullptr);
    hero->OnInBossRoom.Add(engine::Callback<void()>(this, &BossRoomRunTest::OnBossRoom));
    recorder = hero->AddController<BuffRecorder>();
    reports.clear();  // the test tables have no row for the hero's model
  }
  void OnBossRoom() { ++bossRoomsEntered; }
  BuffRecorder* recorder = nullptr;
  // Enters the room behind the open door, kills its monster and waits for
  // its door.
  void PlayRoom(RoomGenerateBase& seq) {
    seq.EnterDoor();
    ASSERT_EQ(Monsters().size(), 1u);
    KillAll();
    Seconds(2.6f);
    ASSERT_TRUE(seq.IsDoorOpen());
  }
  static constexpr const char* kBossLayout = "Lv_T0_B03";
  int bossRoomsEntered = 0;
};

TEST_F(BossRoomRunTest, TheDoorBeforeTheLastRoomLeadsToTheBossAndTheClearedBossRoomEndsTheRun) {
  Start();
  RoomGenerateBase& seq = Sequencer();
  ASSERT_EQ(seq.GetMaxRoomID(), 3);
  for (int room = 1; room <= 2; ++room) {
    ASSERT_TRUE(seq.IsBattleLoad()) << room;
    recorder->ids.clear();
    PlayRoom(seq);
  }
  // Room 2 cleared: its door opens onto the boss room with the boss buff,
  // and it leads in rather than ending the run.
  EXPECT_EQ(seq.GetCurrentRoomID(), 3);
  EXPECT_EQ(recorder->ids, (std::vector<int32_t>{1100}));
  ASSERT_TRUE(seq.IsBattleLoad());
  EXPECT_FALSE(GameOver());

  recorder->ids.clear();
  seq.EnterDoor();
  ASSERT_NE(seq.GetRoom(3), nullptr);
  EXPECT_EQ(seq.GetRoom(3)->TMXID, kBossLayout);
  EXPECT_TRUE(seq.GetRoom(3)->IsBossRoom());
  EXPECT_EQ(bossRoomsEntered, 1);
  EXPECT_EQ(seq.GetCurrentRoomID(), 3);
  EXPECT_TRUE(seq.IsLastRoom());
  EXPECT_FALSE(seq.IsDoorOpen()) << "the boss holds the door";
  ASSERT_EQ(Monsters().size(), 1u);
  KillAll();
  EXPECT_EQ(seq.GetCurrentRoomID(), 4);
  EXPECT_EQ(Snap().RoomID, 4) << "the snapshot of the cleared last room";
  EXPECT_EQ(*Snap().TmxID, kBossLayout);
  Seconds(2.6f);
  EXPECT_TRUE(seq.IsDoorOpen());
  EXPECT_TRUE(recorder->ids.empty()) << "no room behind the last door";
  EXPECT_FALSE(GameOver());

  EXPECT_EQ(GameLogic::dic_Task[7001], 0);
  EXPECT_FALSE(seq.IsBattleLoad()) << "the door of the cleared boss room ends the run";
  EXPECT_TRUE(GameOver());
  EXPECT_EQ(GameLogic::dic_Task[7001], 1) << "the hero counted the finished chapter";
  EXPECT_TRUE(Snap().hasFinishLevel || !Snap().bHaveBattle);
  EXPECT_EQ(seq.Rooms().count(4), 0u) << "nothing is built past the last room";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// An interruption between the boss's death and the last door leaves the
// snapshot numbered past the last room; the resume plays the last room again
// instead of throwing the run away.
TEST_F(BossRoomRunTest, ARunInterruptedAfterTheLastClearResumesInTheLastRoom) {
  Snap().RoomID = 4;
  Snap().TmxID = std::string(kBossLayout);
  Snap().stage = 1;
  Snap().SetHaveBattle(true, false);
  Save().BattleIn_In = true;
  Start();
  RoomGenerateBase& seq = Sequencer();
  // The boss room was cleared before the run was left: rebuilt while the
  // run is restored, its boss waits and the room is clear at once.
  EXPECT_EQ(seq.GetCurrentRoomID(), 4);
  ASSERT_NE(seq.GetRoom(3), nullptr);
  EXPECT_EQ(seq.GetRoom(3)->TMXID, kBossLayout);
  EXPECT_EQ(seq.GetRoom(0), nullptr) << "not a fresh start";
  EXPECT_TRUE(Monsters().empty());
  Seconds(2.6f);
  EXPECT_FALSE(seq.IsBattleLoad());
  EXPECT_TRUE(GameOver());
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// The last boss death of a boss room below the chapter's last chest room
// leaves the roller goods 9017 at cell (5, 5), once per room; a parkour run
// makes none but still spends the room's turn.
TEST_F(RunFlowTest, TheLastBossDeathBelowTheLastChestRoomMakesTheRollerOncePerRoom) {
  Template("Game/Goods/9017", R"({"name": "9017"})");
  rooms = 30;  // chapter 1's chests are at rooms 10 and 20
  layoutOf = [](int room) { return RoomLayout(1 + room % 3); };
  ServeRooms();
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  seq.EnterDoor();
  engine::GameObject* boss = engine::GameObject::Create("boss").Get();
  boss->AddComponent<EntityBase>()->m_Type = EntityType::Boss;
  auto rollers = [] {
    int n = 0;
    for (const auto& good : GameLogic::RoomMap()->GetGoods())
      if (good && good->name().rfind("9017", 0) == 0) ++n;
    return n;
  };
  auto walkTo = [&](int room) {
    while (seq.GetCurrentRoomID() < room) {
      KillAll();
      Seconds(2.6f);
      seq.EnterDoor();
    }
    ASSERT_EQ(seq.GetCurrentRoomID(), room);
  };
  struct Case {
    int room;
    int enemies;
    bool parkour;
    int rollers;
    bool spent;  // the room's turn is taken
  };
  for (const Case c : {Case{1, 1, false, 0, false}, Case{1, 0, false, 1, true}, Case{19, 0, false, 1, true},
                       Case{20, 0, false, 0, false}, Case{20, 0, true, 0, true}}) {
    walkTo(c.room);
    // Parkour runs play chapter 3, whose last chest room is 30.
    if (c.parkour) GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eParkour);
    seq.HadCreateRoller = false;
    GameLogic::EnemyCount(-GameLogic::EnemyCount());
    GameLogic::EnemyCount(c.enemies);
    const int before = rollers();
    GameLogic::MonsterDead(boss);
    EXPECT_TRUE(seq.GetRoomIsBossRoom(c.room)) << c.room;
    EXPECT_EQ(rollers() - before, c.rollers) << "room " << c.room << " enemies " << c.enemies;
    EXPECT_EQ(seq.HadCreateRoller, c.spent) << c.room;
    GameLogic::MonsterDead(boss);  // a second boss of the same room
    EXPECT_EQ(rollers() - before, c.rollers) << "once per room";
  }
}

// A random place for an item: a free cell of the room within the range
// around the entity, else (no room) the entity's own place.
TEST_F(RunFlowTest, ARandomItemPlaceIsAFreeCellNearTheEntityOrItsOwnPlace) {
  engine::GameObject* e = engine::GameObject::Create("e").Get();
  e->transform()->SetPosition({3, 0, 4});
  float x = 0, z = 0;
  GameLogic::RandomItem(e, 2, x, z);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(z, 4);

  Holder().Mode().HandleInit();
  MapCreator* map = GameLogic::RoomMap();
  ASSERT_NE(map, nullptr);
  engine::GameObject* hero = Holder().Mode().Hero();
  ASSERT_NE(hero, nullptr);
  const std::vector<Cell> cells = map->GetRoundEmpty(hero->transform()->position(), 2);
  ASSERT_FALSE(cells.empty());
  for (int i = 0; i < 5; ++i) {
    GameLogic::RandomItem(hero, 2, x, z);
    bool found = false;
    for (const Cell& c : cells) {
      const engine::Vector3 p = map->GetWorldPosition(c.x, c.y);
      found = found || (p.x == x && p.z == z);
    }
    EXPECT_TRUE(found) << x << "," << z;
  }
}

TEST_F(RunFlowTest, WhileTheRoomsBossAreaIsShownTheMapsRandomPointsFallInsideIt) {
  Template("Game/Map/BossStreet", R"({"name": "BossStreet", "children": [{"name": "BossArea", "children": [
      {"name": "LeftDown", "position": [0, 1, 0]}, {"name": "RightTop", "position": [6, 1, 6]}]}]})");
  Holder().Mode().HandleInit();
  engine::GameObject* room = Sequencer().CurrentMap();
  ASSERT_NE(room, nullptr);
  engine::GameObject::Create("Grass")->transform()->SetParent(room->transform(), false);
  MapCreator& map = Holder().MapCreatorCtrl();
  auto inArea = [&](const engine::Vector3& p, engine::Vector3 a, engine::Vector3 b) {
    const float x0 = std::min(a.x, b.x) + 2, x1 = std::max(a.x, b.x) - 2;
    return p.x >= x0 - 1e-4f && p.x <= x1 + 1e-4f && p.y == a.y;
  };
  GameLogic::SetBossAreaEnable(true);
  ASSERT_TRUE(GameLogic::IsBossAreaEnable());
  // The area shrunk by 2 at its first corner's height.
  const auto [a, b] = GameLogic::GetBossAreaCoordinate();
  EXPECT_EQ(a.y, 1);
  for (const auto& p : map.GetRandomPointsInRectangle(10, 0, 0, 0, 0, 0, nullptr, nullptr))
    EXPECT_TRUE(inArea(p, a, b)) << p.x << "," << p.y << "," << p.z;
  // Hidden again: the whole room, on the ground.
  GameLogic::SetBossAreaEnable(false);
  const auto [lo, hi] = map.GetCorners();
  for (const auto& p : map.GetRandomPointsInRectangle(10, 0, 0, 0, 0, 0, nullptr, nullptr)) {
    EXPECT_EQ(p.y, 0);
    EXPECT_GE(p.x, lo.x);
    EXPECT_LE(p.x, hi.x);
  }
}

TEST_F(RunFlowTest, AResumeFromSnapshotRoomFiveBuildsRoomFour) {
  rooms = 8;
  emptyRoom = 0;
  ServeRooms();
  Snap().RoomID = 5;
  Snap().TmxID = RoomLayout(5);
  Snap().stage = 1;
  Snap().SetHaveBattle(true, false);
  Save().BattleIn_In = true;
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  // Room 4 was cleared before the run was left: while the run is restored
  // its monsters wait, so it is found clear as it is built.
  EXPECT_EQ(seq.GetCurrentRoomID(), 5);
  EXPECT_TRUE(Monsters().empty());
  ASSERT_NE(seq.GetRoom(4), nullptr);
  EXPECT_EQ(seq.GetRoom(4)->TMXID, RoomLayout(5));
  EXPECT_EQ(seq.GetRoom(0), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "8025 RoomTest StartGame currentRoomID1=4"), log.end());
  EXPECT_TRUE(reports.empty());
}

TEST_F(RunFlowTest, BadChaptersAndSnapshotsStartFreshWithAReport) {
  struct Case {
    const char* name;
    int rooms;
    int missingRoom;
    int snapStage;  // 0: no snapshot
    int snapRoom;
    const char* snapTmx;
    const char* report;
  };
  const Case cases[] = {
      {"no rooms", 0, -1, 0, 0, "", "maxRoomID is 0"},
      {"a room without layout", 3, 2, 0, 0, "", "room 2 has no layout"},
      {"another chapter", 5, -1, 3, 2, "Lv_T_N02", "of stage 3"},
      {"a room outside the chapter", 5, -1, 1, 99, "Lv_T_N02", "room 99 is outside"},
      {"a room past the last door", 5, -1, 1, 7, "Lv_T_N02", "room 7 is outside 0..6"},
      {"a missing layout", 5, -1, 1, 2, "Lv_X_gone", "layout [Lv_X_gone] is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    notes.clear();
    rooms = c.rooms;
    missingRoom = c.missingRoom;
    emptyRoom = 0;
    ServeRooms();
    const int keys = Save().GetKey();
    if (c.snapStage) {
      Snap().RoomID = c.snapRoom;
      Snap().TmxID = std::string(c.snapTmx);
      Snap().stage = c.snapStage;
      Snap().SetHaveBattle(true, false);
      Save().BattleIn_In = true;
    }
    Holder().Mode().HandleInit();
    RoomGenerateBase& seq = Sequencer();
    ASSERT_NE(seq.GetRoom(0), nullptr) << "a fresh start from room 0";
    EXPECT_EQ(seq.GetRoom(0)->TMXID, "firstroom");
    // The run goes on to its end without a crash, room by room.
    for (int guard = 0; guard < 10 && seq.IsBattleLoad(); ++guard) {
      seq.EnterDoor();
      if (!Monsters().empty()) KillAll();
      Seconds(3);
    }
    bool reported = false;
    for (const auto& r : reports) reported |= r.find(c.report) != std::string::npos;
    std::string all;
    for (const auto& r : reports) all += r + "\n";
    EXPECT_TRUE(reported) << all;
    EXPECT_TRUE(GameOver());
    EXPECT_EQ(Save().GetKey(), keys) << "the main save is untouched";
    Holder().Release();
  }
}

// Records the steps it runs; one step may fail.
class RecordingRelease : public ReleaseManager {
 public:
  std::vector<int> ran;
  int failing = 0;

 protected:
  void RunStep(int n) override {
    ran.push_back(n);
    if (n == failing) throw std::runtime_error("step failed");
    ReleaseManager::RunStep(n);
  }
};

TEST_F(RunFlowTest, TheTearDownRunsElevenStepsInOrderAndRecoversFromAnInterruption) {
  auto* r = holders->AddComponent<RecordingRelease>();
  release = r;
  auto marksClear = [] {
    bool clear = !PlayerPrefsEncrypt::GetBool("checkLogErr", false);
    for (int n = 1; n <= 11; ++n) clear &= !PlayerPrefsEncrypt::GetBool("logIdx" + std::to_string(n), false);
    return clear;
  };
  auto skipped = [this] {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind("8020 ", 0) == 0) out.push_back(l.substr(5));
    return out;
  };

  // A normal tear-down of a played run; the run's floating tips go with it.
  r->Mode().HandleInit();
  TipsManager::Instance().Show("tip", "shown");
  TipsManager::Instance().Show("next tip", "waiting");
  r->Release();
  EXPECT_EQ(TipsManager::Instance().mCacheList.size(), 0u);
  EXPECT_EQ(TipsManager::Instance().tipsCount, 0);
  Steps(1);
  EXPECT_EQ(r->ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(skipped().empty());
  EXPECT_TRUE(marksClear());
  EXPECT_EQ(r->ModeIfAny(), nullptr) << "the managers are forgotten";
  EXPECT_EQ(r->MapCreatorIfAny(), nullptr);
  EXPECT_FALSE(r->HasEntity());

  // A step that fails is reported and the later ones still run.
  r->ran.clear();
  r->failing = 3;
  r->Release();
  EXPECT_EQ(r->ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(reports, (std::vector<std::string>{"ReleaseManager: Entity.DeInit err: step failed"}));
  EXPECT_TRUE(marksClear());

  // The application ended inside step 5 of an earlier tear-down.
  r->ran.clear();
  r->failing = 0;
  PlayerPrefsEncrypt::SetBool("checkLogErr", true);
  for (int n = 1; n <= 4; ++n) PlayerPrefsEncrypt::SetBool("logIdx" + std::to_string(n), true);
  r->Mode();  // a manager made in the run
  r->Release();
  EXPECT_EQ(r->ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(skipped(),
            (std::vector<std::string>{"Updater.Release err", "_MapCreator.Deinit err", "_Entity.DestroyImmediate err",
                                      "TimerBase.Unregister err", "TimeClock.Clear err",
                                      "GameNode.m_HP.DestroyChildren err", "GC.Collect err"}));
  EXPECT_EQ(r->ModeIfAny(), nullptr) << "still forgotten";
  EXPECT_TRUE(marksClear());

  // And the tear-down after that runs every step again.
  r->ran.clear();
  log.clear();
  r->Release();
  EXPECT_EQ(r->ran.size(), 11u);
  EXPECT_TRUE(skipped().empty());
}

TEST_F(RunFlowTest, TheLineUpReplacesAFallenHeroInChallengeRuns) {
  GameLogic::BattleData().SetMode(GameMode::eChallenge101, Source::eChallenge1);
  // The hero object carries an entity; its initialisation names the model
  // it was given (the test tables have no row for it).
  Template("Game/Player/PlayerNode", R"({"name": "PlayerNode", "components": [{"type": "EntityBase"}]})");
  auto models = [this] {
    std::vector<int32_t> ids;
    for (const std::string& r : reports)
      if (r.find("Init: no Character_Char row for id 1001") != std::string::npos) ids.push_back(1001);
    return ids;
  };
  ReleaseModeManager& mode = Holder().Mode();
  PlayerPrefsEncrypt::SetString("udkey_beforHero", "[111010,111020,111030]");
  EXPECT_EQ(mode.GetHeroIndex(), 0);
  EXPECT_TRUE(mode.NextHero());
  mode.CreatePlayer();
  mode.SwitchPlayer();
  EXPECT_EQ(mode.GetCurHeroId(), 111020);
  mode.SwitchPlayer();
  EXPECT_EQ(mode.GetHeroIndex(), 2);
  EXPECT_EQ(mode.GetCurHeroId(), 111030);
  EXPECT_FALSE(mode.NextHero());
  mode.AddHeroIndex();
  mode.SwitchPlayer();
  EXPECT_EQ(mode.GetHeroIndex(), 2) << "never past the end";
  // One entity initialisation at creation and one per real switch; roles
  // without a role row take the hero's fallback model.
  EXPECT_EQ(models(), (std::vector<int32_t>{1001, 1001, 1001}));

  // Escaped quotes are read without their backslashes.
  mode.clearHeroIndex();
  PlayerPrefsEncrypt::SetString("udkey_beforHero", "[\\\"111040\\\",111050]");
  EXPECT_EQ(mode.GetCurHeroId(), 111040);
  EXPECT_TRUE(mode.NextHero());
  PlayerPrefsEncrypt::SetString("udkey_beforHero", "");
  EXPECT_EQ(mode.GetCurHeroId(), 111010);
  EXPECT_FALSE(mode.NextHero());

  // A main-chapter run keeps the chosen hero whatever the line-up holds.
  GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
  PlayerPrefsEncrypt::SetString("udkey_beforHero", "[111010,111020]");
  PlayerPrefsEncrypt::SetString("heroId", "111060");
  EXPECT_FALSE(mode.NextHero());
  EXPECT_EQ(mode.GetCurHeroId(), 111060);
}

TEST_F(RunFlowTest, ModesWithoutASequencerAreReportedAndSetUpNoRun) {
  GameLogic::BattleData().SetMode(GameMode::eNone, Source::eActivity);
  Holder().Mode().HandleInit();
  EXPECT_EQ(Holder().Mode().RoomGenerate(), nullptr);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(),
            "ReleaseModeManager: SwitchModeNotGuide In ReleaseModeManager the GameNode.eNone is not achieve!");
  EXPECT_EQ(std::find(log.begin(), log.end(), "8023 ReleaseModeManager HandleInit5"), log.end());
}

}  // namespace

namespace {

// The game's own chapter 1: its stage rows and its room layouts.
class ChapterOneRunTest : public RunFlowTest {
 protected:
  void SetUp() override {
    RunFlowTest::SetUp();
    const std::filesystem::path content = ROOMFALL_RUNTIME_CONTENT_DIR;
    for (const char* folder : {"Game/Map", "Game/Goods"})
      std::filesystem::copy(
          content / folder, dir_ / "content" / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The chapter's rows, straight from the table source: room -> layout ids.
    std::ifstream csv(std::filesystem::path(ROOMFALL_SOURCE_DIR) / "content/tables/Stage_Level_chapter1.csv");
    const std::string source((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
    std::istringstream lines(source);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::vector<std::string> cells(1);
      for (char ch : line) {
        if (ch == ',')
          cells.emplace_back();
        else
          cells.back() += ch;
      }
      if (cells.size() < 6) continue;
      std::vector<std::string> ids(1);
      for (char ch : cells[5]) {
        if (ch == ';')
          ids.emplace_back();
        else
          ids.back() += ch;
      }
      chapter[std::stoi(cells[0]) % 1000] = ids;
    }
    rooms = static_cast<int>(chapter.size());
    chapterTables.reset();
    chapterTables.emplace(std::map<std::string, std::string>{{"Stage_Level_chapter1", source}});
    // Only the rooms are of interest here: the layouts' monsters and events wait.
    Holder().MapCreatorCtrl().goodsOnly = true;
    // The layouts' goods are the game's own rows.
    TableTool::TableSource::Get().Load = [content, fallback = TableTool::TableSource::Get().Load](
                                             const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
      if (path.substr(path.rfind('/') + 1) != "Goods_goods") return fallback(path);
      std::ifstream in(content / "Config/Binary/ExcelData/Goods_goods.bytes", std::ios::binary);
      return TableTool::TableSource::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    tables_ = std::make_unique<TableTool::LocalModelManager>();
    TableTool::QueryTables::Use(tables_.get());
  }
  void TearDown() override {
    TableTool::QueryTables::Use(nullptr);
    RunFlowTest::TearDown();
    tables_.reset();
  }
  std::map<int, std::vector<std::string>> chapter;
  std::unique_ptr<TableTool::LocalModelManager> tables_;
};

TEST_F(ChapterOneRunTest, EveryRoomOfTheChapterIsBuiltFromItsOwnLayout) {
  ASSERT_EQ(rooms, 15);
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  std::vector<std::string> built{seq.GetRoom(0)->TMXID};
  while (seq.IsBattleLoad()) {
    seq.EnterDoor();
    const RoomGenerateBase::Room* room = seq.GetRoom(seq.GetCurrentRoomID() - 1);
    ASSERT_NE(room, nullptr);
    built.push_back(room->TMXID);
    ASSERT_LT(built.size(), 20u);
  }
  EXPECT_TRUE(GameOver());
  // Water looks need the water table and atlas, which this run leaves out;
  // nothing else may be reported.
  std::string all;
  for (const auto& r : reports)
    if (r.rfind("MapCreator_Water", 0) != 0 && r.rfind("ResourceManager.GetSprite", 0) != 0) all += r + "\n";
  EXPECT_TRUE(all.empty()) << all;
  ASSERT_EQ(built.size(), 16u) << "the first room and rooms 1 to 15";
  EXPECT_EQ(built[0], "firstroom");
  for (size_t i = 1; i < built.size(); ++i) {
    const auto& ids = chapter[static_cast<int>(i)];
    EXPECT_NE(std::find(ids.begin(), ids.end(), built[i]), ids.end()) << i << " " << built[i];
  }
  // The boss row is the chapter's last room, one of its boss layouts, and it
  // is entered.
  EXPECT_EQ(built[15].rfind("Lv_01_B", 0), 0u) << built[15];
  ASSERT_NE(seq.GetRoom(15), nullptr);
  EXPECT_TRUE(seq.GetRoom(15)->IsBossRoom());
}

}  // namespace

namespace {

TEST_F(RunFlowTest, TheSetUpRunsItsStepsAndBuffsInOrder) {
  std::vector<std::string> steps;
  // The hero carries an entity whose buffs are written down from the
  // survivor step on (right after the hero is made).
  Template("Game/Player/PlayerNode", R"({"name": "PlayerNode", "components": [{"type": "EntityBase"}]})");
  SideModeLink::Get().SurvivorInit = [&] {
    steps.push_back(Holder().Mode().Hero() != nullptr ? "survivor with hero" : "survivor");
    auto* hero = Holder().Mode().Hero()->GetComponent<EntityBase>();
    ASSERT_NE(hero, nullptr);
    hero->AddController<BuffRecorder>()->onBuff = [&](int32_t id) { steps.push_back("buff " + std::to_string(id)); };
  };
  ServiceLink::Get().dotLogStrMsg = [&](int code, const std::string& text) {
    if (code == 8023) steps.push_back(text);
    if (text == "ReleaseModeManager HandleInit6") steps.push_back(HeroDropCtrl::Current() ? "dropping" : "no drop");
  };
  Holder().Mode().HandleInit();
  EXPECT_EQ(steps,
            (std::vector<std::string>{
                "ReleaseModeManager HandleInit", "ReleaseModeManager HandleInit2", "ReleaseModeManager HandleInit3",
                "survivor with hero", "ReleaseModeManager HandleInit4", "ReleaseModeManager RoomGenerate.Init",
                "ReleaseModeManager RoomGenerate.StartGame", "ReleaseModeManager RoomGenerate.SetGuideEndAction",
                "ReleaseModeManager HandleInit5", "ReleaseModeManager HandleInit6", "dropping", "buff 10000",
                "buff 10001", "buff 10002", "buff 10003", "buff 10004", "buff 10007", "buff 7100"}));
  EXPECT_TRUE(GameLogic::InGame());
  // The hero stands at the first room's lower wall, not high above it.
  ASSERT_NE(Holder().Mode().Hero(), nullptr);
  EXPECT_LT(Holder().Mode().Hero()->transform()->position().y, 100);
}

TEST_F(RunFlowTest, TheOpeningCutSceneIsChosenByTheTutorialAndThePreferences) {
  Template("Game/cutscene/scene1", R"({"name": "scene1"})");
  int scenes = 0;
  std::vector<int> entries;
  ScreenLink::Get().PlayCutScene = [&](engine::GameObject*, std::function<void()> end, int, int) {
    ++scenes;
    end();
  };
  ServiceLink::Get().EnterBattleCallBack = [&](int v) { entries.push_back(v); };
  struct Case {
    bool guide;
    int hide, force;
    int scenes;
  };
  for (const Case c : {Case{false, 0, 0, 0}, Case{false, 0, 1, 1}, Case{true, 0, 0, 1}, Case{true, 1, 0, 0}}) {
    scenes = 0;
    entries.clear();
    GuideManager::Instance().bBattleNeedGuide = c.guide;
    PlayerPrefsEncrypt::SetInt("HideStartAnim", c.hide);
    PlayerPrefsEncrypt::SetInt("ForceStartAnim", c.force);
    Holder().Mode().Init();
    EXPECT_EQ(scenes, c.scenes) << c.guide << c.hide << c.force;
    EXPECT_EQ(entries, c.scenes ? std::vector<int>{1} : std::vector<int>{});
    ASSERT_NE(Holder().Mode().RoomGenerate(), nullptr) << "the set-up ran either way";
    Holder().Release();
  }
}

// A sequencer of a later mode, for the mode table.
class MarkedSequencer : public RoomGenerateBase {
 public:
  const char* ClassName() const override { return "Marked"; }
  std::string OnGetTmxID(int32_t n) override { return "Lv_T_N0" + std::to_string(n); }
};

TEST_F(RunFlowTest, TheSequencerFollowsTheModeAndTheTutorialHandsOver) {
  // The hero's colliders: a scale of 0 until bomb dodging sets one.
  Template("Game/Player/PlayerNode", R"({"name": "PlayerNode", "components": [{"type": "EntityBase"}]})");
  SideModeLink::Get().SurvivorInit = [this] {
    if (auto* e = Holder().Mode().Hero()->GetComponent<EntityBase>()) e->mHitCtrl = std::make_unique<EntityHitCtrl>();
  };
  float scale = 0;
  auto readScale = [&] {
    auto* e = Holder().Mode().Hero()->GetComponent<EntityBase>();
    if (e == nullptr || !e->mHitCtrl || e->mHitCtrl->scales.empty()) return;
    scale = 1;
    for (const float f : e->mHitCtrl->scales) scale *= f;
  };
  int made = 0;
  ReleaseModeManager::SetSequencerFactory(static_cast<int32_t>(GameMode::eChallenge101), [&] {
    ++made;
    return std::make_unique<MarkedSequencer>();
  });
  for (GameMode mode : {GameMode::eChallenge101, GameMode::eBomberman}) {
    GameLogic::BattleData().SetMode(mode, Source::eActivity);
    Holder().Mode().HandleInit();
    readScale();
    ASSERT_NE(Holder().Mode().RoomGenerate(), nullptr);
    EXPECT_STREQ(Holder().Mode().RoomGenerate()->ClassName(), "Marked");
    Holder().Release();
  }
  EXPECT_EQ(made, 2);
  EXPECT_EQ(scale, 0) << "only bomb dodging shrinks the hero";
  GameLogic::BattleData().SetMode(GameMode::eBombDodge, Source::eActivity);
  Holder().Mode().HandleInit();
  readScale();
  EXPECT_FLOAT_EQ(scale, 0.7f);
  Holder().Release();

  // The tutorial runs its own sequencer; its end hands over to the mode's,
  // which enters its first door at once.
  GuideManager::Instance().bBattleNeedGuide = true;
  ReleaseModeManager::SetSequencerFactory(0, [] { return std::make_unique<MarkedSequencer>(); });
  GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
  Holder().Mode().HandleInit();
  RoomGenerateBase* tutorial = Holder().Mode().RoomGenerate();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_STREQ(tutorial->ClassName(), "Marked");
  ASSERT_TRUE(tutorial->mGuidEndAction);
  tutorial->mGuidEndAction();
  RoomGenerateBase& level = Sequencer();
  EXPECT_STREQ(level.ClassName(), "RoomGenerateLevel");
  EXPECT_EQ(level.GetCurrentRoomID(), 1) << "through the first door into room 1";
  ASSERT_NE(level.GetRoom(1), nullptr);
  EXPECT_EQ(Monsters().size(), 1u);
}

TEST_F(RunFlowTest, DemonChanceAndLayoutDraws) {
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  // Damage lowers the chance by 25 down to 40; healing leaves it.
  EXPECT_EQ(seq.DemonRatio(), 100);
  seq.PlayerHitted(-5);
  EXPECT_EQ(seq.DemonRatio(), 75);
  seq.PlayerHitted(+50);
  EXPECT_EQ(seq.DemonRatio(), 75);
  seq.PlayerHitted(-1);
  seq.PlayerHitted(-1);
  EXPECT_EQ(seq.DemonRatio(), 40);
  seq.EnterDoor();
  EXPECT_EQ(seq.DemonRatio(), 100);

  // Draws never repeat a layout of the run; a missing one is reported and
  // drawn past; once all were used they may come again.
  const std::vector<std::string> list{RoomLayout(6), "Lv_T_Gone", RoomLayout(7), RoomLayout(8)};
  std::vector<std::string> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(seq.RandomTmx(list));
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{RoomLayout(6), RoomLayout(7), RoomLayout(8)}));
  const std::string again = seq.RandomTmx(list);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "RoomGenerateBase: stage:1 RandomTmx[Lv_T_Gone] is dont have!!!"),
            reports.end())
      << ::testing::PrintToString(reports);
  EXPECT_NE(std::find(list.begin(), list.end(), again), list.end());
  EXPECT_NE(again, "Lv_T_Gone");
  EXPECT_EQ(seq.RandomTmx({}), "");
  EXPECT_EQ(seq.RandomTmx({"Lv_T_Gone"}), "");
}

TEST_F(RunFlowTest, ASurvivorArenaIsListedUnderBothFirstNumbers) {
  chapterTables.reset();
  // Chapter 1's ten survivor waves (its table is "Stage_Level_Survivor0").
  std::vector<battletest::TestStageTables::Rows> rows = battletest::SurvivorChapter(1);
  rows.push_back({"Stage_Level_Survivor0", "ID", {}});
  for (int w = 1; w <= 11; ++w) rows.back().rows.push_back(std::to_string(1000 + w));
  chapterTables.emplace(rows);
  Template("Game/Map/Map010140", "{\"name\": \"arena\", \"components\": [{\"type\": \"RoomControl\"}]}");
  GameLogic::BattleData().ResetInitData();  // the survivor question is asked afresh
  WriteLayout("Level_X_1_0001", RunFlowLayout(11, 15, false));
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  ASSERT_NE(seq.GetRoom(0), nullptr);
  ASSERT_NE(seq.GetRoom(1), nullptr);
  EXPECT_EQ(seq.GetRoom(0)->TMXID, seq.GetRoom(1)->TMXID);
  EXPECT_EQ(seq.GetRoom(0)->TMXID, "Level_X_1_0001");
  EXPECT_EQ(seq.GetCurrentRoomID(), 1);
  // The run's number is the wave controllers' once they answer.
  EXPECT_EQ(Holder().Mode().GetCurrentRoomID(), 1);
  SideModeLink::Get().SurvivorCurrentRoomID = [] { return std::optional<int32_t>(6); };
  EXPECT_EQ(Holder().Mode().GetCurrentRoomID(), 6);
}

}  // namespace

namespace {

TEST_F(RunFlowTest, TheHpTextPoolOutlivesTheTearDownWhileTheBulletPoolsGo) {
  HpChangerManager* pool = Holder().HpChangerEffect();
  ASSERT_NE(pool, nullptr);
  // Numbers "shown" in the pool: each room change returns them to its queue.
  const std::string key = HpChangerManager::kBattleKey;
  Template(key, R"({"name": "number"})");
  auto show = [&](const char*) { ASSERT_NE(pool->Get(key), nullptr); };

  show("first room");
  Holder().Mode().HandleInit();
  ASSERT_TRUE(Sequencer().IsBattleLoad());
  EXPECT_TRUE(pool->mUseList[key].empty());
  EXPECT_EQ(pool->mEffectList[key].size(), 1u);
  show("room 1");
  show("room 1, another");
  Sequencer().EnterDoor();
  EXPECT_TRUE(pool->mUseList[key].empty());
  EXPECT_EQ(pool->mEffectList[key].size(), 2u);
  // The tear-down empties the pool but keeps it.
  Holder().Release();
  EXPECT_TRUE(pool->mEffectList.empty());
  // The run's bullet pools went with the run: the next take makes new ones.
  BulletManager* shared = &BulletPools::Bullet();
  EXPECT_EQ(shared->InUseCount(), 0u);
  EXPECT_EQ(Holder().HpChangerEffect(), pool) << "kept across runs";
  EXPECT_EQ(Holder().ModeIfAny(), nullptr);
}

TEST_F(RunFlowTest, TheHoldersSoundServiceIsReadAgainOnceItIsGone) {
  HoldManager* hold = holders->GetComponent<HoldManager>();
  engine::Ref<engine::GameObject> first = engine::GameObject::Create("sound1");
  auto* one = first->AddComponent<SoundManager>();
  EXPECT_EQ(hold->Sound(), one);
  engine::DestroyImmediate(first.Get());
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("sound2");
  auto* two = second->AddComponent<SoundManager>();
  EXPECT_EQ(hold->Sound(), two);
}

TEST_F(RunFlowTest, ADeathListIsSprayedUnderTheRoomsGoodsParent) {
  auto spawner = DeadGoodCtrl::Spawner();
  std::vector<engine::Ref<engine::GameObject>> made;
  DeadGoodCtrl::Spawner() = [&](const std::string& path) {
    made.push_back(engine::GameObject::Create(path));
    return made.back().Get();
  };
  Holder().Mode().HandleInit();
  ASSERT_TRUE(Sequencer().IsBattleLoad());
  Sequencer().EnterDoor();
  engine::GameObject* parent = Holder().Mode().GoodsParent();
  ASSERT_NE(parent, nullptr);
  Holder().Mode().CreateGoods(engine::Vector3{0, 0, 0}, {BattleDropData(FoodType::eGold, FoodOneType::eGold01, 5)}, 1);
  EXPECT_EQ(DeadGoodMgr::Instance().Count(), 1u);
  Steps(6);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->transform()->parent(), parent->transform());
  EXPECT_EQ(DeadGoodMgr::Instance().Count(), 0u) << "a finished spray leaves";
  DeadGoodCtrl::Spawner() = spawner;
}

TEST_F(RunFlowTest, TheSavesTestSettingsChooseTheLayouts) {
  // Queued layouts serve the next rooms, the first one included.
  Save().addSelectMap(RoomLayout(3));
  Save().addSelectMap(RoomLayout(5));
  Holder().Mode().HandleInit();
  EXPECT_EQ(Sequencer().GetRoom(0)->TMXID, RoomLayout(3));
  EXPECT_EQ(Sequencer().GetRoom(1)->TMXID, RoomLayout(5));
  KillAll();
  Seconds(3);
  ASSERT_TRUE(Sequencer().IsBattleLoad());
  Sequencer().EnterDoor();
  EXPECT_EQ(Sequencer().GetRoom(2)->TMXID, RoomLayout(2)) << "the queue is used up";
  Holder().Release();
  Holder().Entity();  // the next run's registry

  // A test map serves every room, from its test room on.
  Save().editorInfo->selectedMap = RoomLayout(6);
  Save().editorInfo->selectedRoom = 3;
  Holder().Mode().HandleInit();
  EXPECT_EQ(Sequencer().GetCurrentRoomID(), 3);
  EXPECT_EQ(Sequencer().GetRoom(3)->TMXID, RoomLayout(6));
  EXPECT_EQ(Sequencer().GetRoom(4)->TMXID, RoomLayout(6));
  Holder().Release();
  Holder().Entity();

  // Without one, the test preference serves every room but the first.
  Save().editorInfo->selectedMap.clear();
  Save().editorInfo->selectedRoom = 0;
  PlayerPrefsEncrypt::SetString("TestTMXID", RoomLayout(7));
  Holder().Mode().HandleInit();
  EXPECT_EQ(Sequencer().GetRoom(0)->TMXID, "firstroom");
  EXPECT_EQ(Sequencer().GetRoom(1)->TMXID, RoomLayout(7));
}

TEST_F(RunFlowTest, ABossKillGivesTheShieldAndTheDemonOnlyFlagCallsTheDemon) {
  Template("Game/Goods/9001", R"({"name": "angel"})");
  Template("Game/Goods/9008", R"({"name": "demon"})");
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = Sequencer();
  auto* hero = Holder().Mode().Hero()->AddComponent<EntityBase>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->attribute = std::make_unique<EntityAttributeBase>();
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  a.HPValue.InitValueCount(1000);
  a.KillBossShield.UpdateValueCount(50);
  a.KillBossShieldPercent.UpdateValuePercent(1050);  // 10.5 % of 1000: 105

  // Not a boss room: nothing.
  seq.ShowBossDeadEvent();
  EXPECT_EQ(hero->m_EntityData->GetShieldHitValue(1000000), 0);
  seq.SetRoomIsBossRoom(seq.GetCurrentRoomID());
  seq.ShowBossDeadEvent();
  EXPECT_EQ(hero->m_EntityData->GetShieldHitValue(1000000), 155);

  // At the lowest demon chance the draw alone gives angels too; the flag
  // gives only demons.
  for (int i = 0; i < 3; ++i) seq.PlayerHitted(-1);
  hero->m_EntityData->Modify_OnlyDemon(1);
  const auto& goods = Holder().MapCreatorCtrl().GetGoods();
  const size_t before = goods.size();
  for (int i = 0; i < 12; ++i) seq.ShowBossDeadEvent();
  ASSERT_EQ(goods.size(), before + 12);
  for (size_t i = before; i < goods.size(); ++i) EXPECT_EQ(goods[i]->name(), "demon") << i;
}

// A layout of 11 x 15 cells with the named layers; each layer holds one
// soldier (tile 11 = monster 3010) in a column of its own, its index + 1.
std::string WaveLayout(const std::vector<std::string>& layers) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" width=\"11\" height=\"15\">\n";
  for (size_t i = 0; i < layers.size(); ++i) {
    s += " <layer id=\"" + std::to_string(i + 1) + "\" name=\"" + layers[i] + "\">\n  <data encoding=\"csv\">\n";
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 11; ++x) {
        s += (x == static_cast<int>(i) + 1 && y == 7) ? "11" : "0";
        s += (x + 1 < 11 || y + 1 < 15) ? "," : "";
      }
      s += "\n";
    }
    s += "</data>\n </layer>\n";
  }
  return s + "</map>\n";
}

// Chapter 9, whose rooms are wave rooms: 3 monster waves 10 s apart in its
// normal rooms.
class WaveRoomRunTest : public RunFlowTest {
 protected:
  void SetUp() override {
    RunFlowTest::SetUp();
    rooms = 2;
    emptyRoom = 0;
    ServeRooms();
    GameLogic::BattleData().SetLevel_CurrentStage(9);
    Save().mStage->CurrentStage = 9;
    // The hero carries its entity, whose moves start the waves.
    Template("Game/Player/PlayerNode", R"({"name": "PlayerNode", "components": [{"type": "EntityHero"}]})");
  }
  MapCreator& Map() { return Holder().MapCreatorCtrl(); }
  EntityBase* Hero() {
    engine::GameObject* hero = Holder().Mode().Hero();
    return hero != nullptr ? hero->GetComponent<EntityBase>() : nullptr;
  }
  // The hero walks from x -5 to x -4 (the waves wait), then to -1.
  void WalkIn() {
    ASSERT_NE(Hero(), nullptr);
    Hero()->transform()->SetPosition({-5, 0, 0});
    Hero()->SetPositionBy({1, 0, 0});
    EXPECT_FALSE(Map().waveroom_startwave) << "x -4 is short of -2";
    Hero()->SetPositionBy({3, 0, 0});
    EXPECT_TRUE(Map().waveroom_startwave);
  }
  // Starts the run and enters room 1.
  void EnterRoomOne() {
    Holder().Mode().HandleInit();
    ASSERT_TRUE(Sequencer().IsDoorOpen()) << "room 0 always opens";
    ASSERT_TRUE(Sequencer().IsBattleLoad());
    Sequencer().EnterDoor();
  }
  int PanelNotes() const {
    return static_cast<int>(std::count_if(notes.begin(), notes.end(),
                                          [](const auto& n) { return n.first == "BattleUI_level_wave_update"; }));
  }
};

TEST_F(WaveRoomRunTest, TheLayersComeAsWavesTenSecondsApartWithTheirPanel) {
  WriteLayout(RoomLayout(1), WaveLayout({"layer1", "a", "b", "c", "d"}));
  EnterRoomOne();
  MapCreator& map = Map();
  // "layer1" is built on entry; the other four wait.
  EXPECT_EQ(map.GetWaveroomCurrentWave(), -1);
  EXPECT_EQ(map.LayerIndex(), 0);
  EXPECT_EQ(map.waveroom_nodelist.size(), 4u);
  ASSERT_EQ(Monsters().size(), 1u);
  EXPECT_FALSE(Sequencer().IsDoorOpen());
  EXPECT_FALSE(Sequencer().CanOpenDoorToBool());
  Seconds(3);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), -1) << "no wave before the hero walks in";

  WalkIn();
  struct Wave {
    float at;  // seconds after the hero walked in
    int current, max, lasttime;
    size_t monsters;  // alive once its monsters are made
  };
  const Wave waves[] = {{0, 1, 3, 10, 2}, {10, 2, 3, 10, 3}, {20, 3, 3, 0, 4}};
  std::set<int> drawn;
  float now = 0;
  for (const Wave& w : waves) {
    Seconds(w.at - now);
    now = w.at;
    EXPECT_EQ(map.GetWaveroomCurrentWave(), w.current - 1) << w.at;
    ASSERT_TRUE(map.GetWaveData());
    EXPECT_EQ(map.GetWaveData()->currentwave, w.current) << w.at;
    EXPECT_EQ(map.GetWaveData()->maxwave, w.max) << w.at;
    EXPECT_EQ(map.GetWaveData()->lasttime, w.lasttime) << w.at;
    EXPECT_TRUE(map.GetWaveData()->showui);
    EXPECT_EQ(PanelNotes(), w.current) << w.at;
    drawn.insert(map.LayerIndex());
    // The warnings first, the monsters 0.9 s later.
    EXPECT_FALSE(map.waveroom_currentwave_createend) << w.at;
    Seconds(0.8f);
    EXPECT_EQ(Monsters().size(), w.monsters - 1) << w.at;
    Seconds(0.2f);
    now += 1;
    EXPECT_TRUE(map.waveroom_currentwave_createend) << w.at;
    EXPECT_EQ(Monsters().size(), w.monsters) << w.at;
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn.count(0), 0u) << "layer1 is no wave";
  EXPECT_EQ(map.waveroom_nodelist.size(), 1u) << "one layer is never used";
  Seconds(15);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 2) << "no wave past the last";
  EXPECT_TRUE(map.waveroom_is_clear());

  // The last wave cleared: the door opens and the panel hears the end.
  KillAll();
  Seconds(2.6f);
  EXPECT_TRUE(Sequencer().IsDoorOpen());
  EXPECT_NE(std::find_if(notes.begin(), notes.end(),
                         [](const auto& n) { return n.first == "BattleUI_level_wave_endUpdate"; }),
            notes.end());
}

TEST_F(WaveRoomRunTest, ClearingAWaveEarlyBringsTheNextAtOnceAndRestartsTheClock) {
  WriteLayout(RoomLayout(1), WaveLayout({"layer1", "a", "b", "c"}));
  EnterRoomOne();
  MapCreator& map = Map();
  WalkIn();
  Seconds(1);
  ASSERT_EQ(map.GetWaveroomCurrentWave(), 0);
  ASSERT_TRUE(map.waveroom_currentwave_createend);
  // Wave 0 and layer1 beaten 1 s in: wave 1 comes at once, the door stays shut.
  KillAll();
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 1);
  EXPECT_FALSE(Sequencer().openDoorStatus);
  Seconds(5);
  EXPECT_FALSE(Sequencer().IsDoorOpen());
  // Wave 2 ten seconds after wave 1, not after wave 0's clock.
  Seconds(4.9f);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 1);
  Seconds(0.2f);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 2);
}

TEST_F(WaveRoomRunTest, ARoomClearedBeforeTheHeroWalksInMakesNoWavePastTheLast) {
  WriteLayout(RoomLayout(1), WaveLayout({"layer1", "a", "b", "c", "d"}));
  Holder().Mode().HandleInit();
  // The hero walks through the first room, whose one layer leaves its last
  // wave made.
  WalkIn();
  ASSERT_TRUE(Map().waveroom_currentwave_createend);
  ASSERT_TRUE(Sequencer().IsBattleLoad());
  Sequencer().EnterDoor();
  MapCreator& map = Map();
  // Clearing layer1 before the hero walks in starts wave 0, and the walk
  // starts wave 1 on top of it.
  KillAll();
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 0);
  WalkIn();
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 1);
  // Both waves' timers run on; the last wave is wave 2 and stays it.
  Seconds(10.5f);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 2);
  Seconds(11);
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 2);
  EXPECT_EQ(map.waveroom_nodelist.size(), 1u);
  EXPECT_TRUE(map.waveroom_is_clear());
}

TEST_F(WaveRoomRunTest, ALayoutWithoutLayerOneBuildsItsFirstLayerWhichMayComeAgain) {
  WriteLayout(RoomLayout(1), WaveLayout({"a", "b"}));
  EnterRoomOne();
  MapCreator& map = Map();
  EXPECT_EQ(map.LayerIndex(), 0);
  EXPECT_EQ(map.waveroom_nodelist, (std::vector<int>{0, 1}));
  ASSERT_EQ(Monsters().size(), 1u);
  WalkIn();
  Seconds(21);
  // Both layers came as waves 0 and 1; with no layer left, the third wave is
  // the last and counts as made.
  EXPECT_TRUE(map.waveroom_nodelist.empty());
  EXPECT_EQ(map.GetWaveroomCurrentWave(), 2);
  EXPECT_TRUE(map.waveroom_is_clear());
  EXPECT_EQ(Monsters().size(), 3u);
}

TEST_F(WaveRoomRunTest, TheDoorTestOfAWaveChapter) {
  WriteLayout(RoomLayout(1), WaveLayout({"layer1", "a"}));
  WriteLayout(RoomLayout(2), WaveLayout({"layer1", "a"}));
  EnterRoomOne();
  auto& level = static_cast<RoomGenerateBase&>(Sequencer());
  struct Case {
    const char* snapshotTmx;
    int room;
    bool open;
  };
  // A resumed safe room ("_S_" second part) opens at once; room 0 always;
  // a layout id without a second part is no safe room.
  const Case cases[] = {{"Lv_S_01", 1, true}, {"Lv_N_01", 1, false}, {"firstroom", 0, true},
                        {"Plain", 1, false},  {"Lv_S", 1, true},     {"firstroom", 1, false}};
  for (const Case& c : cases) {
    Snap().TmxID = c.snapshotTmx;
    level.SetCurrentRoomID(c.room);
    EXPECT_EQ(level.gotonextdoor_canopen(), c.open) << c.snapshotTmx << " " << c.room;
  }
  level.SetCurrentRoomID(1);
  // Outside a wave chapter the plain tests hold.
  GameLogic::BattleData().SetLevel_CurrentStage(1);
  EXPECT_FALSE(level.CanOpenDoor()) << "a monster is alive";
  KillAll();
  EXPECT_TRUE(level.CanOpenDoorToBool());
}

TEST_F(WaveRoomRunTest, ARestoredRunsWaveRoomCountsAsCleared) {
  WriteLayout(RoomLayout(1), WaveLayout({"layer1", "a", "b"}));
  WriteLayout(RoomLayout(2), WaveLayout({"layer1", "a", "b"}));
  Snap().RoomID = 2;
  Snap().TmxID = RoomLayout(2);
  Snap().stage = 9;
  Snap().SetHaveBattle(true, false);
  Save().BattleIn_In = true;
  Holder().Mode().HandleInit();
  EXPECT_TRUE(Map().waveroom_is_clear());
  EXPECT_TRUE(Sequencer().CanOpenDoorToBool());
  EXPECT_TRUE(Monsters().empty());
}

}  // namespace
