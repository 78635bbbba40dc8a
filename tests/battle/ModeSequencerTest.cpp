// The room sequencers of the activity and challenge modes, run through the
// run set-up on a small activity whose layouts hold one plain soldier each:
// the sequencer of each mode, the gold mode's timed waves and door, the
// wave challenges' clocks and clears, the match defence's row lists, the
// material mode's wheel, the bomb dodge's first layout and the tutorial's
// rooms, with the events each of them does not expect; and the hazards of
// rooms entered as challenges.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomControlBase.h"
#include "battle/RoomGenerateChallenge101.h"
#include "battle/RoomGenerateChallenge102.h"
#include "battle/RoomGenerateChest1.h"
#include "battle/RoomGenerateGold1.h"
#include "battle/RoomGenerateLevelGuide.h"
#include "battle/RoomGenerateMatchDefenceTime.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "side_modes/GameTurnTableCtrl.h"
#include "weapons/BulletBase.h"

namespace {

using battletest::BattleTest;
using GameMode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

// A w x h layout with a soldier (tile 11 = monster 3010) in the middle when `monster`.
std::string Layout(int w, int h, bool monster) {
  // The size goes into the header, and the cells follow row by row as CSV, so the header and the
  // loops must agree on w and h.
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" width=\"" + std::to_string(w) +
                  "\" height=\"" + std::to_string(h) +
                  "\">\n <layer id=\"1\" name=\"layer1\">\n  <data encoding=\"csv\">\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Integer division finds the middle cell: in an 11 x 15 layout it is x = 5, y = 7. With
      // `monster` false every cell is 0.
      s += (monster && x == w / 2 && y == h / 2) ? "11" : "0";
      // A comma follows each cell but the last of the whole grid. The end of a row needs one too,
      // because the line break after it does not separate values.
      s += (x + 1 < w || y + 1 < h) ? "," : "";
    }
    s += "\n";
  }
  return s + "</data>\n </layer>\n</map>\n";
}

// These names double as folder names under Game/Map/Tiled. SetUp writes seven layouts for each of
// them, so a mode added to the tests needs its name here as well.
const char* const kModes[] = {"eGold1",        "eMaterial",  "eChallenge101", "eChallenge102",     "eChallenge103",
                              "eChallenge104", "eBombDodge", "eFlyDodge",     "eMatchDefenceTime", "eBomberman"};

// A test normally calls Serve for the tables, then Start for the sequencer, and then moves time
// with Seconds while it reads Monsters and Reports. Start relies on the layouts written by SetUp
// and on the rows from Serve, so that order matters. Tests of a single object, such as a wave
// plan, need neither.
class ModeSequencerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Factories outlive a single test, so one that was set elsewhere must not decide which class
    // this test gets.
    ReleaseModeManager::ResetSequencerFactories();
    // The room templates are the real ones from the source tree. An empty read fails the
    // assertion, and googletest then skips the test body, so a wrong source path shows up here and
    // not as odd room behaviour later.
    for (const char* name : {"Game/Map/Map010102", "Game/Map/Map010103"}) {
      std::ifstream in(std::filesystem::path(ROOMFALL_SOURCE_DIR) / "content" / (std::string(name) + ".json"));
      const std::string room((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ASSERT_FALSE(room.empty()) << name;
      Template(name, room);
    }
    // The digits in this path are the monster id that the tileset's terrain carries, so a layout
    // cell can lead to this node. The node has just the component that Monsters() searches for.
    Template("Game/Soldier/SoldierNode3010", R"({"name": "3010", "components": [{"type": "EntityMonsterBase"}]})");
    Template("Game/Models/Monster_Plain", R"({"name": "Monster_Plain", "components": []})");
    Template("Game/Player/PlayerNode", R"({"name": "PlayerNode"})");
    auto tileset = [](const std::string& terrains) {
      return "<?xml version=\"1.0\"?>\n<tileset name=\"t\" tilecount=\"64\" columns=\"8\">\n <terraintypes>\n" +
             terrains + " </terraintypes>\n</tileset>\n";
    };
    Write("Game/Map/Tiled/map_boss.tsx", tileset(""));
    // The terrain is listed at tile 10 while the layouts write 11 for it: layout numbers start at
    // 1 because 0 marks an empty cell.
    Write("Game/Map/Tiled/map_monster.tsx", tileset("  <terrain name=\"3010\" tile=\"10\"/>\n"));
    Write("Game/Map/Tiled/map_good.tsx", tileset(""));
    Write("Game/Map/Tiled/firstroom.tmx", Layout(11, 11, false));
    Write("Game/Map/Tiled/emptyroom.tmx", Layout(11, 11, false));
    // Each mode's folder: the rooms' layouts (a soldier each), the gold
    // mode's two-digit wave layouts and the tutorial's rooms.
    for (const char* mode : kModes)
      for (const char* id : {"Lv_A_N01", "Lv_A_N02", "Lv_B_N01", "Lv_C_N01", "01", "02", "03"})
        Write(std::string("Game/Map/Tiled/") + mode + "/1/" + id + ".tmx", Layout(11, 15, true));
    for (int i = 1; i <= 3; ++i)
      Write("Game/Map/Tiled/eLevel/Main1/Level_M_0_990" + std::to_string(i) + ".tmx", Layout(11, 15, false));
    // Reports are kept as "tag: message" and the third argument is dropped. Tests can then look
    // for a part of the text with Reports().
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    Save();
    GameLogic::BattleData().SetLevel_CurrentStage(1);
    GameLogic::BattleData().SetActiveID(7);
    // A fixed seed lets a test that draws from the game's random numbers repeat the same run.
    GameLogic::SetRandomSeed(11);
    holders = engine::GameObject::Create("holders");
    holders->AddComponent<HoldManager>();
  }
  void TearDown() override {
    // The tables go first, so that their destructor still runs while the base fixture is up.
    tables.reset();
    BattleTest::TearDown();
  }

  // Activity 7 ("AC") with rows AC000 to AC003: `args` for every row, the
  // room lists as given.
  void Serve(const std::string& args, const std::string& rooms = "Lv_A_N01", const std::string& rooms1 = "Lv_B_N01",
             const std::string& rooms2 = "Lv_C_N01") {
    // Each list is quoted to stay within one column. Serve("3;10") gives, for row 0,
    // AC000,"Lv_A_N01","Lv_B_N01","Lv_C_N01","3;10".
    std::vector<std::string> levels;
    // The rows stop at AC003. The test of the Challenge102 clock needs AC004 to be missing, so
    // adding a row here would change its result.
    for (int r = 0; r <= 3; ++r)
      levels.push_back("AC00" + std::to_string(r) + ",\"" + rooms + "\",\"" + rooms1 + "\",\"" + rooms2 + "\",\"" +
                       args + "\"");
    std::vector<std::string> chapters;
    for (int c = 1; c <= 10; ++c) chapters.push_back(std::to_string(100 + c) + ",1,0");
    // A test may serve twice. The old tables are gone before the new ones are built, so the two
    // sets never exist side by side.
    tables.reset();
    tables.emplace(std::vector<battletest::TestStageTables::Rows>{
        {"Stage_Level_stagechapter", "ID,TiledID,GameType", chapters},
        {"Stage_Level_chapter1", "RoomID,RoomIDs", {"1001,Lv_T_N01"}},
        {"Stage_Level_activity", "ID,Difficult,StageLevel", {"7,1,AC"}},
        {"Stage_Level_activitylevel", "RoomID,RoomIDs,RoomIDs1,RoomIDs2,Args", levels}});
  }

  // Parent folders are made on demand, and an existing file is overwritten, so a test can replace
  // a layout that SetUp wrote.
  void Write(const std::string& path, const std::string& text) {
    const auto file = dir_ / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // The component is added on first use, so tests that need no run never create it. The pointer
  // does not own it: it lives on the `holders` object.
  ReleaseManager& Holder() {
    if (!release) release = holders->AddComponent<ReleaseManager>();
    return *release;
  }
  // The mode has to be set before HandleInit, which picks the sequencer by it. The returned
  // reference belongs to that run: a test that goes through several modes calls Holder().Release()
  // and takes a new one from the next Start.
  RoomGenerateBase& Start(GameMode mode) {
    GameLogic::BattleData().SetMode(mode, Source::eActivity);
    GameLogic::BattleData().SetActiveID(7);
    Holder().Mode().HandleInit();
    RoomGenerateBase* s = Holder().Mode().RoomGenerate();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // A monster counts once it has entity data, has health left and is active in the scene. A wave
  // that is announced but has not yet placed its soldier therefore counts as none.
  static std::vector<EntityMonsterBase*> Monsters() {
    std::vector<EntityMonsterBase*> alive;
    for (EntityMonsterBase* e : engine::FindObjectsOfType<EntityMonsterBase>())
      if (e->m_EntityData && e->m_EntityData->CurrentHP > 0 && e->gameObject()->activeInHierarchy()) alive.push_back(e);
    return alive;
  }
  // Health and the active flag are written directly, with no hit dealt. The single step afterwards
  // lets the sequencer run once with the room empty, and it also adds 1/60 s to each timeline
  // below.
  void KillAll() {
    for (EntityMonsterBase* e : Monsters()) {
      e->m_EntityData->CurrentHP = 0;
      e->gameObject()->SetActive(false);
    }
    Steps(1);
  }
  // Sixty steps make a second. The product is rounded to the nearest step and not cut off: 0.45 s
  // is 27 steps and 1.05 s is 63.
  static void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 60.0f))); }
  // Counts messages and not occurrences: a report that holds the text twice still adds one.
  int Reports(const std::string& text) const {
    int n = 0;
    for (const auto& r : reports) n += r.find(text) != std::string::npos;
    return n;
  }

  // Optional, so that Serve can replace the tables and TearDown can drop them before the fixture's
  // own members are destroyed.
  std::optional<battletest::TestStageTables> tables;
  engine::Ref<engine::GameObject> holders;
  ReleaseManager* release = nullptr;
  std::vector<std::string> reports;
};

// Ten modes are run but nine classes come out, since eBomberman shares the sequencer of
// eChallenge101.
TEST_F(ModeSequencerTest, EachModeRunsItsOwnSequencer) {
  Serve("1");
  struct Case {
    GameMode mode;
    const char* sequencer;
  };
  for (const Case& c :
       {Case{GameMode::eGold1, "RoomGenerateGold1"}, Case{GameMode::eMaterial, "RoomGenerateChest1"},
        Case{GameMode::eChallenge101, "RoomGenerateChallenge101"},
        Case{GameMode::eBomberman, "RoomGenerateChallenge101"},
        Case{GameMode::eChallenge102, "RoomGenerateChallenge102"},
        Case{GameMode::eChallenge103, "RoomGenerateChallenge103"},
        Case{GameMode::eChallenge104, "RoomGenerateChallenge104"}, Case{GameMode::eBombDodge, "RoomGenerateBombDodge"},
        Case{GameMode::eFlyDodge, "RoomGenerateFlyDodge"},
        Case{GameMode::eMatchDefenceTime, "RoomGenerateMatchDefenceTime"}}) {
    RoomGenerateBase& seq = Start(c.mode);
    EXPECT_STREQ(seq.ClassName(), c.sequencer);
    // Ends the run, so that the next mode starts from a new sequencer on the same holder.
    Holder().Release();
  }
  EXPECT_EQ(Reports("is not achieve"), 0);
}

TEST_F(ModeSequencerTest, UnexpectedEventsAreReportedAndIgnored) {
  Serve("1");
  struct Case {
    GameMode mode;
    const char* event;
    bool expected;
  };
  for (const Case& c : {Case{GameMode::eGold1, "Mode_Adventure_CreateNextWave", true},
                        Case{GameMode::eGold1, "Odd", false}, Case{GameMode::eChallenge101, "Odd", false},
                        Case{GameMode::eChallenge102, "Mode_Adventure_CreateNextWave", true},
                        Case{GameMode::eChallenge103, "Odd", false}, Case{GameMode::eChallenge104, "Odd", false},
                        Case{GameMode::eMatchDefenceTime, "Mode_Adventure_CreateNextWave", true},
                        Case{GameMode::eMaterial, "Odd", false}}) {
    // Reports pile up over the whole test. Without the clear, two cases with the same class and
    // event would be counted together.
    reports.clear();
    RoomGenerateBase& seq = Start(c.mode);
    const std::string name = seq.ClassName();
    seq.SendEvent(c.event, {});
    // The message names the class as well as the event, for example
    // "RoomGenerateGold1.OnReceiveEvent Receive [Odd] is not expected!", so a report from another
    // sequencer does not satisfy the check.
    const std::string text = name + ".OnReceiveEvent Receive [" + c.event + "] is not expected!";
    EXPECT_EQ(Reports(text), c.expected ? 0 : 1) << name << " " << c.event;
    Holder().Release();
  }
}

TEST_F(ModeSequencerTest, GoldModeBringsThreeWavesTenSecondsApartAndOpensASecondAfterTheLast) {
  Serve("3;10");
  RoomGenerateBase& seq = Start(GameMode::eGold1);
  // Room 0, without monsters, opens at once; room 1 holds its layout's soldier.
  EXPECT_EQ(seq.OnGetTmxID(0), "emptyroom");
  EXPECT_EQ(seq.GetRoom(1)->TMXID, "Lv_A_N01");
  seq.EnterDoor();
  ASSERT_EQ(seq.GetCurrentRoomID(), 1);
  EXPECT_FALSE(seq.IsDoorOpen());
  // The cast is right because eGold1 yields this class, which EachModeRunsItsOwnSequencer checks.
  auto& gold = static_cast<RoomGenerateGold1&>(seq);
  ASSERT_NE(gold.mWave, nullptr);
  EXPECT_EQ(gold.mWave->maxWave, 3);
  EXPECT_FLOAT_EQ(gold.mWave->waveTime, 10);
  KillAll();
  Steps(1);
  EXPECT_EQ(gold.mWave->currentWave, 1) << "the first wave at once";
  Seconds(1);
  EXPECT_EQ(Monsters().size(), 1u) << "the first wave's soldier, 0.9 s after its warnings";
  KillAll();
  EXPECT_FALSE(seq.CanOpenDoor()) << "two waves to come";
  // With the steps of both KillAll calls, 603 steps have now passed since the door: 1 + 1 + 60 + 1
  // + 540, or 10.05 s. That is just past the second wave's time, and ten seconds more lands just
  // past the third.
  Seconds(9);
  EXPECT_EQ(gold.mWave->currentWave, 2);
  Seconds(10);
  EXPECT_EQ(gold.mWave->currentWave, 3);
  // The third wave comes at about 20 s and its soldier 0.9 s later, so at 21 s it stands in the
  // room.
  Seconds(0.95f);
  ASSERT_FALSE(Monsters().empty());
  // By now the third wave is more than a second old, so time no longer holds the door. What keeps
  // it shut is the monsters, including the second wave's soldier, which nobody has killed.
  Seconds(0.2f);
  EXPECT_FALSE(seq.CanOpenDoor()) << "monsters are active";
  KillAll();
  EXPECT_TRUE(seq.CanOpenDoor()) << "more than a second after the third wave, room empty";
  EXPECT_EQ(gold.mWave->currentWave, 3);
  // Twenty seconds is two more wave intervals, enough for a fourth wave to show if the plan did
  // not stop at three.
  Seconds(20);
  EXPECT_EQ(gold.mWave->currentWave, 3) << "no fourth wave";
}

TEST_F(ModeSequencerTest, WavePlansReadTheirArgs) {
  struct Case {
    std::vector<std::string> args;
    int waves;
    float between;
  };
  // Exactly two entries mean wave count and seconds between waves. Any other number of entries
  // falls back to one wave with no interval, so {"4"} gives one wave and not four.
  for (const Case& c : {Case{{"3", "10"}, 3, 10}, Case{{"2", "0.5"}, 2, 0.5f}, Case{{"4"}, 1, 0},
                        Case{{"3", "10", "55"}, 1, 0}, Case{{}, 1, 0}}) {
    RoomGenerateBase::WaveData plan(0.5f, c.args);
    EXPECT_EQ(plan.maxWave, c.waves) << c.args.size();
    EXPECT_FLOAT_EQ(plan.waveTime, c.between);
  }
  // Three or more entries: a single wave 0.5 s after the start; ended a
  // second after it.
  RoomGenerateBase::WaveData plan(0.5f, {"3", "10", "55"});
  int made = 0;
  plan.OnCreateWave = [&] { ++made; };
  plan.Start();
  // 0.45 s is before the 0.5 s wait is up and 0.55 s is after it. The plan ends at about 1.5 s, so
  // it is still running at 0.55 s and over at 1.6 s.
  Seconds(0.45f);
  EXPECT_EQ(made, 0);
  Seconds(0.1f);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(plan.IsEnd());
  Seconds(1.05f);
  EXPECT_TRUE(plan.IsEnd());
  Seconds(5);
  EXPECT_EQ(made, 1);
  // Stopped before its wait is up: no wave.
  RoomGenerateBase::WaveData stopped(0.5f, {});
  // The same counter is used on purpose: it stands at 1 from the plan above and must still be 1 at
  // the end.
  stopped.OnCreateWave = [&] { ++made; };
  stopped.Start();
  stopped.Stop();
  Seconds(1);
  EXPECT_EQ(made, 1);
}

TEST_F(ModeSequencerTest, Challenge103BringsOneWavePerClearHoweverOftenTheDoorIsAsked) {
  Serve("5");
  RoomGenerateBase& seq = Start(GameMode::eChallenge103);
  KillAll();
  // The wave comes at 0.5 s and its soldier 0.9 s after that, at 1.4 s. Waiting 1.6 s leaves a
  // margin.
  Seconds(0.6f + 1.0f);
  ASSERT_EQ(Monsters().size(), 1u) << "the first wave, 0.5 s after the start";
  KillAll();
  // The room is empty: every asker of the door test sees it so.
  EXPECT_FALSE(seq.CanOpenDoor());
  EXPECT_FALSE(seq.CanOpenDoor());
  EXPECT_FALSE(seq.CanOpenDoorToBool());
  Seconds(0.3f);
  EXPECT_FALSE(seq.CanOpenDoor());
  Seconds(0.3f);
  // 0.6 s after the clear the next wave has been started but its soldier is not in yet. The room
  // still looks empty, and this further question must not start another wave.
  EXPECT_FALSE(seq.CanOpenDoor()) << "the wave is on its way";
  Seconds(1.0f);
  EXPECT_EQ(Monsters().size(), 1u) << "one wave for the one clear";
  // Two is the first wave plus the one for the clear. Had each question brought a wave, the number
  // would be higher.
  EXPECT_EQ(static_cast<RoomGenerateChallenge103&>(seq).waveid, 2);
  EXPECT_FALSE(seq.IsDoorOpen());
}

TEST_F(ModeSequencerTest, Challenge102BringsAWaveOnEveryTickOfItsClock) {
  Serve("2");
  RoomGenerateBase& seq = Start(GameMode::eChallenge102);
  auto& c102 = static_cast<RoomGenerateChallenge102&>(seq);
  KillAll();
  // The clock ticks every 2 s, as the Args say. 1.9 s is short of the first tick and 2.1 s is past
  // it.
  Seconds(1.9f);
  EXPECT_EQ(c102.waveid, 0);
  Seconds(0.2f);
  EXPECT_EQ(c102.waveid, 1);
  Seconds(2);
  EXPECT_EQ(c102.waveid, 2) << "whether or not the last wave is beaten";
  Seconds(1);
  // Neither wave was beaten, so both soldiers are there: the second wave came at 4 s, its soldier
  // at 4.9 s, and about 5.1 s have passed.
  EXPECT_EQ(Monsters().size(), 2u);
  EXPECT_FALSE(seq.CanOpenDoor());
  // Row AC004 is missing: reported, no wave, and the clock stops.
  Seconds(2);
  EXPECT_EQ(c102.waveid, 3);
  Seconds(2);
  // The number goes up even though the row is missing, so it counts ticks and not waves that came.
  // Six more seconds would be three ticks, and the number staying at 4 shows that the clock has
  // stopped.
  EXPECT_EQ(c102.waveid, 4);
  EXPECT_EQ(Reports("ActiveLevelData [AC004] is null"), 1);
  Seconds(6);
  EXPECT_EQ(c102.waveid, 4);
  EXPECT_FALSE(seq.IsDoorOpen());
}

TEST_F(ModeSequencerTest, MatchDefenceTakesTheRowListTheRulesChoose) {
  Serve("1", "Lv_A_N01", "Lv_B_N01", "Lv_C_N01");
  RoomGenerateBase& seq = Start(GameMode::eMatchDefenceTime);
  auto& mdt = static_cast<RoomGenerateMatchDefenceTime&>(seq);
  // The empty first room moved the number on while it was built.
  const int32_t first = seq.GetCurrentRoomID();
  KillAll();
  // 1.1 s takes the clock past its one second, and the other second leaves room for the soldier's
  // 0.9 s delay.
  Seconds(1.1f + 1.0f);
  EXPECT_EQ(seq.GetCurrentRoomID(), first + 1) << "the first wave on the first row's clock";
  ASSERT_EQ(Monsters().size(), 1u);
  // The count matches whole log lines, so it shows exactly one wave made for this room number.
  EXPECT_EQ(std::count(log.begin(), log.end(), "8025 RoomTest CreateWave currentRoomID=" + std::to_string(first + 1)),
            1);
  KillAll();
  // The clear brings the next wave at once, once, however often it is asked.
  EXPECT_FALSE(seq.CanOpenDoor());
  EXPECT_FALSE(seq.CanOpenDoor());
  EXPECT_FALSE(seq.CanOpenDoorToBool());
  // No step runs between the clear and this check: the number moved on within the door questions
  // themselves, and by one although there were three of them.
  EXPECT_EQ(seq.GetCurrentRoomID(), first + 2);
  Seconds(1.0f);
  EXPECT_EQ(Monsters().size(), 1u);
  EXPECT_FALSE(seq.IsDoorOpen());
  // Without challenge rules the first list serves.
  mdt.CreateWave();
  // The wave was asked for directly while a soldier was still standing, so the number moves on
  // without a clear.
  EXPECT_EQ(seq.GetCurrentRoomID(), first + 3);
  EXPECT_EQ(Reports("is invalid"), 0);
  EXPECT_EQ(seq.OnGetTmxID(0), "emptyroom");
  EXPECT_EQ(seq.OnGetTmxID(2), "Lv_A_N01");
}

TEST_F(ModeSequencerTest, MaterialWheelBringsAWaveOrOpensTheDoor) {
  Serve("1;10;4405");
  RoomGenerateBase& seq = Start(GameMode::eMaterial);
  EXPECT_EQ(seq.GetRoom(1)->TMXID, "0_0001") << "every room's layout";
  // The drop id is the third entry of the Args. any_cast throws if the stored type is not exactly
  // int32_t, so this checks the type along with the value.
  EXPECT_EQ(std::any_cast<int32_t>(seq.GetEvent(RoomGenerateChest1::GetEvent_TurnTable_DropID, {})), 4405);
  EXPECT_FALSE(seq.GetEvent("Other", {}).has_value());
  KillAll();
  // A monster result: one wave 0.5 s later (three Args give a single wave).
  seq.SendEvent(RoomGenerateChest1::Event_TurnTable_Monster, {});
  // The wave is due at 0.5 s and its soldier at 1.4 s. The room is empty at 0.45 s, holds one
  // soldier at 1.55 s, and still has just one three seconds later.
  Seconds(0.45f);
  EXPECT_TRUE(Monsters().empty());
  Seconds(0.1f + 1.0f);
  EXPECT_EQ(Monsters().size(), 1u);
  Seconds(3);
  EXPECT_EQ(Monsters().size(), 1u);
  // The wheel closing on the boss result leaves the door to the clear test;
  // on any other result it opens at once.
  seq.RoomCtrl()->OpenDoor(false);
  // The result is passed explicitly as int32_t here and as TurnTableType further down. Both forms
  // have to be understood, because the kind of value sent depends on the window.
  seq.EventClose({RoomGenerateChest1::kWheelWindow, int32_t{RoomGenerateChest1::kBossResult}});
  EXPECT_FALSE(seq.IsDoorOpen());
  seq.EventClose({RoomGenerateChest1::kWheelWindow, int32_t{2}});
  EXPECT_TRUE(seq.IsDoorOpen());
  // The chest wheel window boxes its result as the wheel's own type.
  seq.RoomCtrl()->OpenDoor(false);
  seq.EventClose({RoomGenerateChest1::kWheelWindow, TurnTableType::Boss});
  EXPECT_FALSE(seq.IsDoorOpen());
  seq.EventClose({RoomGenerateChest1::kWheelWindow, TurnTableType::Get});
  EXPECT_TRUE(seq.IsDoorOpen());
}

TEST_F(ModeSequencerTest, BombDodgeStartsInEitherOfItsTwoLayouts) {
  RoomGenerateBombDodge dodge;
  std::map<std::string, int> seen;
  // Choosing the first layout needs no run, so the sequencer is used by itself. An even draw gives
  // about 1000 of each with a deviation of about 22, which leaves the bound of 900 well clear of
  // chance.
  for (int i = 0; i < 2000; ++i) ++seen[dodge.OnGetFirstRoomTMX()];
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen["bombdodge01"], 900);
  EXPECT_GT(seen["bombdodge02"], 900);
}

TEST_F(ModeSequencerTest, TheTutorialHasThreeRoomsAndSignsOnlyTheLast) {
  Serve("1");
  PlayerPrefsEncrypt::SetString("udkey_guide", "[]");
  // The stored guide state is written first and read again here, before HandleInit chooses the
  // sequencer. The tutorial is what runs while the guide is still needed.
  HoldManager::Guide().FlashNeedGuide();
  // Start() is not used because it always sets an activity as the source, while the tutorial
  // belongs to the world levels.
  GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
  Holder().Mode().HandleInit();
  RoomGenerateBase& seq = *Holder().Mode().RoomGenerate();
  ASSERT_STREQ(seq.ClassName(), "RoomGenerateLevelGuide");
  EXPECT_EQ(seq.GetMaxRoomID(), 3);
  EXPECT_EQ(seq.GetRoom(0)->TMXID, "firstroom");
  EXPECT_EQ(seq.GetRoom(1)->TMXID, "Level_M_0_9901");
  // The tutorial rooms hold no monsters: each opens at once.
  for (int room = 1; room <= 3; ++room) {
    // The question comes before EnterDoor each time, so it asks whether a next room exists: yes
    // from rooms 0, 1 and 2, and no once room 3 has been entered.
    ASSERT_TRUE(seq.IsBattleLoad()) << room;
    seq.EnterDoor();
    EXPECT_EQ(seq.GetRoom(room)->TMXID, "Level_M_0_990" + std::to_string(room));
    RoomControlBase* ctrl = seq.RoomCtrl();
    ASSERT_NE(ctrl, nullptr);
  }
  EXPECT_FALSE(HoldManager::Guide().GetNeedGuide()) << "three room inits, three hints";
  // Past the last room: no game over, the mode's own sequencer takes over
  // under the loading screen.
  bool gameOver = false;
  // The notes are scanned both before and after IsBattleLoad, since that call could send the
  // game-over note itself. The `gameOver ||` keeps an earlier find.
  for (const auto& n : notes) gameOver = gameOver || n.first == "BATTLE_GAMEOVER";
  EXPECT_FALSE(seq.IsBattleLoad());
  for (const auto& n : notes) gameOver = gameOver || n.first == "BATTLE_GAMEOVER";
  EXPECT_FALSE(gameOver);
}

// A room-by-room challenge whose rooms the test can widen.
class WidthProbe : public RoomGenerateChallenge101 {
 public:
  // The width is changed after the room was generated, so it affects only code that reads it
  // later. Call it after Run and before OnChallengeEvent.
  void SetWidth(int32_t room, int32_t width) { roomList[room].RoomWidth = width; }
  engine::GameObject* Map() const { return currentMap.Get(); }
};

// Replaces the eChallenge101 sequencer with WidthProbe and serves the tables once. Each test
// stores the skill list, calls Run, fires OnChallengeEvent and then counts the active bullets.
class ChallengeHazardTest : public ModeSequencerTest {
 protected:
  void SetUp() override {
    ModeSequencerTest::SetUp();
    for (int id : {1020006, 1020008, 1020009})
      Template("Game/Bullet/Bullet" + std::to_string(id),
               R"({"name": "b", "components": [{"type": "BulletBase"}, {"type": "CapsuleCollider"}]})");
    // Has to be in place before HandleInit builds the sequencer: the cast in Run is valid only
    // because this factory makes a WidthProbe.
    ReleaseModeManager::SetSequencerFactory(static_cast<int32_t>(GameMode::eChallenge101),
                                            [] { return std::make_unique<WidthProbe>(); });
    Serve("1");
  }
  void TearDown() override {
    ReleaseModeManager::ResetSequencerFactories();
    ModeSequencerTest::TearDown();
  }
  // Unlike Start, the source can be chosen here, because the hazards depend on it as well as on
  // the skill list.
  WidthProbe& Run(Source source) {
    GameLogic::BattleData().SetMode(GameMode::eChallenge101, source);
    GameLogic::BattleData().SetActiveID(7);
    Holder().Mode().HandleInit();
    return static_cast<WidthProbe&>(*Holder().Mode().RoomGenerate());
  }
  // Positions of the active bullets, grouped by id. The map is returned by value, so a test may
  // index an id that has no bullets and gets an empty list.
  static std::map<int32_t, std::vector<engine::Vector3>> Bullets() {
    std::map<int32_t, std::vector<engine::Vector3>> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy()) out[b->BulletID].push_back(b->transform()->position());
    return out;
  }
};

TEST_F(ChallengeHazardTest, TheSkillListDecidesTheHazardsOfAChallengeRoom) {
  struct Case {
    Source source;
    const char* skills;
    size_t tornadoes, clouds, fireballs;
  };
  // An id listed twice works twice, hence two clouds in the second case. The activity source gives
  // nothing despite its list, and neither does a list with no id of these three hazards.
  for (const Case& c :
       {Case{Source::eChallenge1, "1020006|1020008|1020009", 3, 1, 5},
        Case{Source::eChallenge3, "1020008|1020008", 0, 2, 0}, Case{Source::eChallenge2, "", 0, 0, 0},
        Case{Source::eActivity, "1020006|1020009", 0, 0, 0}, Case{Source::eChallenge1, "1020007|42", 0, 0, 0}}) {
    PlayerPrefsEncrypt::SetString("udkey_challenge_enemySkillList", c.skills);
    WidthProbe& seq = Run(c.source);
    // The tornado count depends on the width, so it is pinned here. Width 11 gives three.
    seq.SetWidth(seq.GetCurrentRoomID(), 11);
    seq.OnChallengeEvent(false);
    auto bullets = Bullets();
    EXPECT_EQ(bullets[1020006].size(), c.tornadoes) << c.skills;
    EXPECT_EQ(bullets[1020008].size(), c.clouds) << c.skills;
    EXPECT_EQ(bullets[1020009].size(), c.fireballs) << c.skills;
    for (const engine::Vector3& p : bullets[1020008]) EXPECT_EQ(p, (engine::Vector3{30, 0, 0}));
    // A set drops equal values, so its size matches the number of fireballs only if no two share a
    // lane. With no fireballs both are 0.
    std::set<float> lanes;
    for (const engine::Vector3& p : bullets[1020009]) {
      EXPECT_FLOAT_EQ(p.x, 30);
      EXPECT_GE(p.z, -6);
      EXPECT_LE(p.z, 4);
      lanes.insert(p.z);
    }
    EXPECT_EQ(lanes.size(), c.fireballs) << "five different lanes";
    Holder().Release();
    // Destroyed at once, because no step runs between the cases and bullets left over would be
    // counted in the next one.
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) engine::DestroyImmediate(b->gameObject());
  }
}

TEST_F(ChallengeHazardTest, TornadoesFollowTheRoomWidthAndNoHazardEntersAnSRoom) {
  PlayerPrefsEncrypt::SetString("udkey_challenge_enemySkillList", "1020006");
  WidthProbe& seq = Run(Source::eChallenge1);
  const int32_t room = Save().BattleIn_GetRoomID();
  struct Case {
    int32_t width;
    size_t tornadoes;
  };
  // The widths sit on both sides of each change: 14 still gives three and 15 gives four, 20 still
  // gives four and 21 gives five.
  for (const Case& c : {Case{14, 3}, Case{15, 4}, Case{20, 4}, Case{21, 5}}) {
    seq.SetWidth(room, c.width);
    seq.OnChallengeEvent(false);
    EXPECT_EQ(Bullets()[1020006].size(), c.tornadoes) << c.width;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) engine::DestroyImmediate(b->gameObject());
  }
  // A capital "S" in the room object's name: nothing; a lower-case one counts for nothing.
  const std::string name = seq.Map()->name();
  // The loop above got its tornadoes under the unchanged name, so the added capital letter is the
  // only difference. Its bullets were destroyed too, so an empty result means that none were made.
  seq.Map()->SetName(name + "_S");
  seq.OnChallengeEvent(false);
  EXPECT_TRUE(Bullets()[1020006].empty());
  seq.Map()->SetName(name + "_s");
  seq.OnChallengeEvent(false);
  EXPECT_FALSE(Bullets()[1020006].empty());
}

TEST_F(ChallengeHazardTest, TheEliteArrivesAFlashAndNineTenthsOfASecondLater) {
  PlayerPrefsEncrypt::SetString("udkey_challenge_enemySkillList", "1020007|1020006|1020007");
  PlayerPrefsEncrypt::SetString("udkey_challenge_EliteMonster", "3010");
  WidthProbe& seq = Run(Source::eChallenge2);
  // Removes the room's own soldiers, so that every monster counted below is an elite.
  KillAll();
  seq.OnChallengeEvent(true);
  EXPECT_TRUE(Bullets().empty()) << "the map builder's call brings only the elites";
  // Two checks close in on the arrival: nobody at 1.05 s, both elites at 1.15 s.
  Seconds(1.05f);
  EXPECT_TRUE(Monsters().empty());
  Seconds(0.1f);
  EXPECT_EQ(Monsters().size(), 2u) << "an id listed twice gives two elites";
  // A list without a usable id: reported, no elite.
  KillAll();
  // Changed after Run without starting a new one: the elite id is read when the event fires.
  PlayerPrefsEncrypt::SetString("udkey_challenge_EliteMonster", "x");
  seq.OnChallengeEvent(true);
  Seconds(1.2f);
  EXPECT_TRUE(Monsters().empty());
  // Two reports, because the skill list still holds 1020007 twice and each entry tries to bring
  // its own elite.
  EXPECT_EQ(Reports("OnCreatePowerMonsterEvent elite [x] is not an id"), 2);
}

}  // namespace
