// The game-mode data of the two kinds: each answer from its tables, the
// answers before the room sequencer exists, and the room count a gold run
// ignores.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeGold1.h"
#include "battle/GameModeLevel.h"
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
#include "side_modes/ChallengeModeBase.h"
#include "tables/Soldier_soldier.h"

namespace {

using battletest::BattleTest;
using Mode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;
using Lines = std::vector<std::string>;

class ChallengeMode902 : public ChallengeModeBase {};
const bool kRegistered = ChallengeModeBase::Registry::Instance().Register<ChallengeMode902>("ChallengeMode902");

class GameModeDataTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Save().mStage->CurrentStage = 4;
    PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 3);
    SideModeLink::Get().GetParkourRoomMapAttributes = [] { return Lines{"parkour"}; };
    // A run whose room sequencer stands at room 6 (the tutorial's slot holds
    // a bare sequencer, so no room is built).
    if (WithRun()) {
      ReleaseModeManager::ResetSequencerFactories();
      ScreenLink::Get().BattleNeedGuide = [] { return true; };
      ReleaseModeManager::SetSequencerFactory(0, [] { return std::make_unique<RoomGenerateBase>(); });
      holders = engine::GameObject::Create("holders");
      holders->AddComponent<HoldManager>();
      holders->AddComponent<ReleaseManager>()->Mode().SwitchMode();
      ScreenLink::Get().BattleNeedGuide = [] { return false; };
      ASSERT_NE(GameLogic::RoomSequencer(), nullptr);
      GameLogic::RoomSequencer()->SetCurrentRoomID(6);
    }

    // Chapter answers name their arguments, so each row shows what was asked.
    auto& t = StageTableLink::Get();
    auto at = [](const char* what, int32_t a, int32_t b) {
      return std::string(what) + " " + std::to_string(a) + "/" + std::to_string(b);
    };
    t.GetStageLevel_Attributes = [at](int32_t s, int32_t r) { return Lines{at("monster", s, r)}; };
    t.GetStageLevelMapAttributes = [at](int32_t s, int32_t r) { return Lines{at("map", s, r)}; };
    t.GetStageLevelStandardDefence = [](int32_t s, int32_t r) { return int64_t{1000} * s + r + (int64_t{1} << 33); };
    t.GetEasyModeByChapter = [](int32_t c) { return c == 3; };
    t.GetStageLevel_RoomIds = [](int32_t c, int32_t room, int32_t count, bool easy, bool beyond, int32_t tries) {
      return Lines{std::to_string(c) + "-" + std::to_string(room) + "x" + std::to_string(count) +
                   (easy ? " easy" : "") + (beyond ? " beyond" : "") + " tries " + std::to_string(tries)};
    };
    t.GetCurrentMaxLevel = [](int32_t s) { return 10 + s; };
    t.GetSurvivorTotalWave = [](int32_t s) { return 20 + s; };
    t.GetCurrentStageLevel = [] {
      StageTableLink::ChapterRow row;
      row.EquipProb = 33;
      return std::optional(row);
    };
    t.GetActivity = [](int32_t id) {
      StageTableLink::ActivityRow row;
      row.ID = id;
      row.StageLevel = "G";
      row.MaxLayer = 7;
      row.EquipProb = 44;
      return std::optional(row);
    };
    t.GetActivityLevel = [](const std::string& key) {
      StageTableLink::ActivityLevelRow row;
      row.Attributes = {"monster " + key};
      row.MapAttributes = {"map " + key};
      row.StandardDefence = 5000;
      row.RoomIDs = {"room " + key};
      return std::optional(row);
    };
    t.GetActivityMaxLayer = [] { return 12; };
  }
  virtual bool WithRun() const { return true; }
  engine::Ref<engine::GameObject> holders;
};

class GameModeDataWithoutRunTest : public GameModeDataTest {
 protected:
  bool WithRun() const override { return false; }
};

TEST_F(GameModeDataTest, EachKindAnswersFromItsOwnTables) {
  TableTool::Soldier_soldier soldier;
  soldier.GoldDropLevel = 1;
  soldier.GoldDropGold2 = 2;
  soldier.ScrollDropLevel = 3;

  GameModeLevel level;
  GameModeGold1 gold;
  GameLogic::BattleData().SetActiveID(9);
  struct Row {
    const char* ask;
    std::string level;
    std::string gold;
  };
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
  const Row expected[] = {
      {"GetMonsterTmxAttributes", "monster 3/6", "monster G006"},
      {"GetMapAttributes", "map 3/6", "map G006"},
      {"GetTmxIds(2, 5)", "3-2x5 easy tries 0", "room G002"},
      {"GetMaxLayer", "13", "12"},
      {"GetMapStandardDefence", std::to_string(3006 + (int64_t{1} << 33)), "5000"},
      {"GetDropData", "33", "44"},
      {"GetDropDataGold", "1", "2"},
      {"GetDropDataEquipExp", "3", "3"},
  };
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
  StageTableLink::Get().is_survivor_room = [] { return true; };
  data.ResetInitData();
  EXPECT_EQ(level.GetMaxLayer(), 23);  // survivor waves
  // A main-chapter challenge: the activity's room count.
  StageTableLink::Get().is_survivor_room = [] { return false; };
  data.ResetInitData();
  data.SetMode(Mode::eLevel, Source::eWorld);
  StageTableLink::Get().GetActivity = [](int32_t) {
    StageTableLink::ActivityRow row;
    row.Args = {"902:1"};
    row.MaxLayer = 7;
    return std::optional(row);
  };
  data.Challenge_Init(3);
  ASSERT_NE(data.Challenge(), nullptr);
  EXPECT_EQ(level.GetMaxLayer(), 7);
}

TEST_F(GameModeDataWithoutRunTest, BeforeTheRoomSequencerTheLevelAnswersAreEmpty) {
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
  EXPECT_EQ(level.GetMapAttributes(), Lines{"parkour"});
}

TEST_F(GameModeDataTest, TheGoldRunGivesTheSameLayoutsForEveryRoomCount) {
  GameModeGold1 gold;
  EXPECT_EQ(gold.GetTmxIds(4, 1), gold.GetTmxIds(4, 9));
}

}  // namespace
