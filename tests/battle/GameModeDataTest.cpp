// The game-mode data of the two kinds: each answer from its tables, the
// answers before the room sequencer exists, and the room count a gold run
// ignores.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeGold1.h"
#include "battle/GameModeLevel.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ScreenLink.h"
#include "battle/links/SideModeLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "save/stages/Stage.h"
#include "tables/Soldier_soldier.h"

namespace {

using battletest::BattleTest;
using Mode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;
using Lines = std::vector<std::string>;

// Each test asks freshly made mode objects, which take their answers from shared state: the stage
// tables, the battle data and the static room sequencer. SetUp leaves a sequencer at room 6 and
// the tables installed. The two stored stage values differ, 4 in the save and 3 in the prefs, and
// the answers expected below are chapter 3's. Tests that swap tables do so through the optional,
// then call ResetInitData before asking again.
class GameModeDataTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Save().mStage->CurrentStage = 4;
    PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 3);
    // This hook is set for every test, yet the ordinary level run still expects the table's "map
    // 3/6"; its text shows up in a parkour run.
    SideModeLink::Get().GetParkourRoomMapAttributes = [] { return Lines{"parkour"}; };
    // A run whose room sequencer stands at room 6 (the tutorial's slot holds
    // a bare sequencer, so no room is built).
    if (WithRun()) {
      ReleaseModeManager::ResetSequencerFactories();
      // The flag has to be true while SwitchMode runs so that the factory in slot 0 is used. It is
      // cleared straight afterwards, so the tests themselves run outside the tutorial.
      GuideManager::Instance().bBattleNeedGuide = true;
      ReleaseModeManager::SetSequencerFactory(0, [] { return std::make_unique<RoomGenerateBase>(); });
      holders = engine::GameObject::Create("holders");
      holders->AddComponent<HoldManager>();
      holders->AddComponent<ReleaseManager>()->Mode().SwitchMode();
      GuideManager::Instance().bBattleNeedGuide = false;
      // A fatal assertion leaves SetUp here, before the next line would dereference a null
      // sequencer.
      ASSERT_NE(GameLogic::RoomSequencer(), nullptr);
      GameLogic::RoomSequencer()->SetCurrentRoomID(6);
    }

    // Outside the branch above, so the tables are there with and without a run.
    tables.emplace(Tables(false));
  }
  void TearDown() override {
    // The tables go before the base class tears down, the reverse of the order in SetUp.
    tables.reset();
    BattleTest::TearDown();
  }
  // Chapter 3 (easy mode, 33 percent equipment, 13 rooms, survivor runs when
  // asked), its room rows naming what they hold, and the activities 9 (rooms
  // "G001" to "G012") and 3 (a level challenge, 7 rooms).
  static std::vector<battletest::TestStageTables::Rows> Tables(bool survivor) {
    std::vector<std::string> chapters;
    // Chapter 3 becomes "103,1,0,1,33", or "103,1,3,1,33" when survivor is set; chapter 1 is
    // "101,1,0,0,0".
    for (int c = 1; c <= 10; ++c)
      chapters.push_back(std::to_string(100 + c) + ",1," + (c == 3 && survivor ? "3" : "0") + "," +
                         (c == 3 ? "1,33" : "0,0"));
    std::vector<std::string> rooms;
    for (int r = 1; r <= 13; ++r) {
      const std::string at = "3/" + std::to_string(r);
      // Room 6 gets the defence 3006 + 2^33 = 8589937598, which does not fit in 32 bits: narrowing
      // it anywhere on the way would give 3006 and fail the test. Each text names its column and
      // room, so a wrong column or row is visible in the failure.
      rooms.push_back(std::to_string(3000 + r) + ",monster " + at + ",map " + at + "," +
                      std::to_string(3000 + r + (int64_t{1} << 33)) + ",plain " + at + ",first " + at + ",easy " + at);
    }
    // Survivor chapter 3's waves (its table is "Stage_Level_Survivor1").
    std::vector<std::string> waves;
    for (int w = 1; w <= 24; ++w) waves.push_back(std::to_string(3000 + w));
    std::vector<std::string> levels;
    for (int r = 1; r <= 12; ++r) {
      // Padded to three digits, so room 6 is looked up as "G006".
      const std::string key = fmt::format("G{:03}", r);
      levels.push_back(key + ",monster " + key + ",map " + key + ",5000,room " + key);
    }
    return {
        {"Stage_Level_stagechapter", "ID,TiledID,GameType,EasyMode,EquipProb", chapters},
        {"Stage_Level_chapter3", "RoomID,Attributes,MapAttributes,StandardDefence,RoomIDs,RoomIDs1,RoomIDs2", rooms},
        {"Stage_Level_activity", "ID,Type,StageLevel,MaxLayer,EquipProb,Args", {"9,3,G,7,44,", "3,3,G,7,0,104"}},
        {"Stage_Level_activitylevel", "RoomID,Attributes,MapAttributes,StandardDefence,RoomIDs", levels},
        {"Stage_Level_Survivor1", "ID", waves}};
  }
  std::optional<battletest::TestStageTables> tables;
  // SetUp calls this, not a constructor, so the derived fixture's override takes effect.
  virtual bool WithRun() const { return true; }
  engine::Ref<engine::GameObject> holders;
};

// Same tables and stage values, but SwitchMode is not run, which leaves the sequencer null.
class GameModeDataWithoutRunTest : public GameModeDataTest {
 protected:
  bool WithRun() const override { return false; }
};

TEST_F(GameModeDataTest, EachKindAnswersFromItsOwnTables) {
  TableTool::Soldier_soldier soldier;
  // Three different values show which field was read: the level mode gives GoldDropLevel, the gold
  // mode GoldDropGold2, and both give ScrollDropLevel.
  soldier.GoldDropLevel = 1;
  soldier.GoldDropGold2 = 2;
  soldier.ScrollDropLevel = 3;

  GameModeLevel level;
  GameModeGold1 gold;
  // Must come before the rows, whose initialisers call the modes at once.
  GameLogic::BattleData().SetActiveID(9);
  struct Row {
    const char* ask;
    std::string level;
    std::string gold;
  };
  // Takes the first entry, and "-" for an empty list, since front() on an empty vector is
  // undefined.
  auto join = [](const Lines& l) { return l.empty() ? std::string("-") : l.front(); };
  const Row rows[] = {
      {"GetMonsterTmxAttributes", join(level.GetMonsterTmxAttributes()), join(gold.GetMonsterTmxAttributes())},
      {"GetMapAttributes", join(level.GetMapAttributes()), join(gold.GetMapAttributes())},
      {"GetTmxIds(2, 5)", join(level.GetTmxIds(2, 5)), join(gold.GetTmxIds(2, 5))},
      {"GetMaxLayer", std::to_string(level.GetMaxLayer()), std::to_string(gold.GetMaxLayer())},
      {"GetMapStandardDefence", std::to_string(level.GetMapStandardDefence()),
       std::to_string(gold.GetMapStandardDefence())},
      {"GetDropData", std::to_string(level.GetDropData().EquipProb), std::to_string(gold.GetDropData().EquipProb)},
      {"GetDropDataGold", std::to_string(level.GetDropDataGold(soldier)),
       std::to_string(gold.GetDropDataGold(soldier))},
      {"GetDropDataEquipExp", std::to_string(level.GetDropDataEquipExp(soldier)),
       std::to_string(gold.GetDropDataEquipExp(soldier))},
  };
  // Chapter 3 has EasyMode 1, yet its layout comes from RoomIDs ("plain"), not RoomIDs1 or
  // RoomIDs2. The gold room count is 12, the number of level rows, although activity 9 has
  // MaxLayer 7.
  const Row expected[] = {
      {"GetMonsterTmxAttributes", "monster 3/6", "monster G006"},
      {"GetMapAttributes", "map 3/6", "map G006"},
      {"GetTmxIds(2, 5)", "plain3/2", "room G002"},  // layout ids lose their blanks
      {"GetMaxLayer", "13", "12"},
      {"GetMapStandardDefence", std::to_string(3006 + (int64_t{1} << 33)), "5000"},
      {"GetDropData", "33", "44"},
      {"GetDropDataGold", "1", "2"},
      {"GetDropDataEquipExp", "3", "3"},
  };
  // Rows are paired by position, so both arrays need the same order and length.
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].level, expected[i].level) << rows[i].ask;
    EXPECT_EQ(rows[i].gold, expected[i].gold) << rows[i].ask;
  }
}

TEST_F(GameModeDataTest, TheLevelRoomCountFollowsTheKindOfRun) {
  GameModeLevel level;
  BattleModuleData& data = GameLogic::BattleData();
  EXPECT_EQ(level.GetMaxLayer(), 13);  // chapter 3's rooms
  data.SetMode(Mode::eLevel, Source::eSurvivor);
  tables.reset();
  tables.emplace(Tables(true));
  // The tables have changed underneath the battle data, so it is reset before the count is asked.
  // The answer is one less than the number of wave rows.
  data.ResetInitData();
  EXPECT_EQ(level.GetMaxLayer(), 23);  // survivor waves: chapter 3's wave table of 24 rows
  // A main-chapter challenge: the activity's room count.
  tables.reset();
  tables.emplace(Tables(false));
  data.ResetInitData();
  data.SetMode(Mode::eLevel, Source::eWorld);
  data.Challenge_Init(3);
  // Stops the test if activity 3 made no challenge. Its 7 differs from 13 and 23, so a count left
  // from an earlier step would be noticed.
  ASSERT_NE(data.Challenge(), nullptr);
  EXPECT_EQ(level.GetMaxLayer(), 7);
}

TEST_F(GameModeDataWithoutRunTest, BeforeTheRoomSequencerTheLevelAnswersAreEmpty) {
  // The precondition of the test: a sequencer left behind by another test would give real answers
  // below.
  ASSERT_EQ(GameLogic::RoomSequencer(), nullptr);
  GameModeLevel level;
  EXPECT_TRUE(level.GetMonsterTmxAttributes().empty());
  EXPECT_TRUE(level.GetMapAttributes().empty());
  EXPECT_EQ(level.GetMapStandardDefence(), 0);
  EXPECT_EQ(level.GetTmxIds(1, 3).size(), 1u);  // layouts need no sequencer
}

TEST_F(GameModeDataTest, AParkourRoomTakesTheParkourMapAttributes) {
  GameLogic::BattleData().SetMode(Mode::eLevel, Source::eParkour);
  GameModeLevel level;
  // The same room 6 would give "map 3/6" in an ordinary level run.
  EXPECT_EQ(level.GetMapAttributes(), Lines{"parkour"});
}

TEST_F(GameModeDataTest, TheGoldRunGivesTheSameLayoutsForEveryRoomCount) {
  GameModeGold1 gold;
  // The room stays 4 while the second argument goes from 1 to 9; the whole lists are compared.
  EXPECT_EQ(gold.GetTmxIds(4, 1), gold.GetTmxIds(4, 9));
}

}  // namespace
