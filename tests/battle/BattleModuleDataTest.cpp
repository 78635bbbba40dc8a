// The run record: the chosen chapter and its cap, the dungeon answers, the
// reset and its reward room, counters, currencies, equipment stacking, the
// boss HP bar, the first-shop slots, the challenge hooks and the layer side
// effects.
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "battle/GameModeGold1.h"
#include "battle/GuideManager.h"
#include "battle/links/ScreenLink.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Time.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"

namespace {

using battletest::BattleTest;
using Mode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

// Sets the id and the count and leaves the record's other fields at their defaults; the stacking
// tests need no more than these two.
LocalSaveParts::EquipOne Item(int32_t id, int32_t count) {
  LocalSaveParts::EquipOne e;
  e.EquipID = id;
  e.Count = count;
  return e;
}

// Tests act on the shared run record behind Data() and read its effects in two places: reports for
// error messages, and Sent() for notifications in the order they went out.
class BattleModuleDataTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Save();
    // The hook captures the fixture and files a report as "tag: message", dropping the third
    // argument. Tests compare the whole list, so an unexpected extra report fails them too.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
  }
  BattleModuleData& Data() { return GameLogic::BattleData(); }
  // The notifications sent but the save's own currency updates, which the
  // windows hear whenever a test's save changes.
  std::vector<std::pair<std::string, std::any>> Sent() const {
    // Builds a fresh copy at every call, so the result does not grow with later notifications;
    // call it again after the next action.
    std::vector<std::pair<std::string, std::any>> out;
    for (const auto& note : notes)
      if (note.first != "PUB_UI_UPDATE_CURRENCY") out.push_back(note);
    return out;
  }
  std::vector<std::string> reports;
};

TEST_F(BattleModuleDataTest, TheChosenChapterNeverPassesTheChaptersReached) {
  // The choice lives in the preferences and the chapters reached in the save. The test moves them
  // apart to see which one wins.
  PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 7);
  Save().mStage->CurrentStage = 5;
  // This read also lowers the stored choice: 7 against 5 reached becomes 5. That is why the read
  // after the save goes up to 9 still gives 5 and not 7.
  EXPECT_EQ(Data().Level_CurrentStage(), 5);
  Save().mStage->CurrentStage = 9;  // reaching further does not raise the choice back
  EXPECT_EQ(Data().Level_CurrentStage(), 5);

  // Numbers outside the chapters are refused quietly: the choice stays 5 and no notification goes
  // out.
  Data().SetLevel_CurrentStage(0);
  Data().SetLevel_CurrentStage(11);  // above maxChapter 10
  EXPECT_EQ(Data().Level_CurrentStage(), 5);
  EXPECT_TRUE(Sent().empty());
  // 8 is within the 9 reached, so it is taken, written to the same preference key and announced
  // once.
  Data().SetLevel_CurrentStage(8);
  EXPECT_EQ(Data().Level_CurrentStage(), 8);
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("Level_CurrentStage_Local", 0), 8);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].first, "MainUI_LayerUpdate");
}

TEST_F(BattleModuleDataTest, DungeonAndParkourRunsPlayChapterThree) {
  // Save and preference both say 6, so an answer of 3 can come from the run's source alone.
  Save().mStage->CurrentStage = 6;
  PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 6);
  for (Source s : {Source::eMaterialDungeon, Source::eGoldDungeon, Source::eCrystalDungeon, Source::eParkour}) {
    Data().SetMode(Mode::eLevel, s);
    EXPECT_EQ(Data().Level_CurrentStage(), 3) << static_cast<int>(s);
  }
  // The contrast case: the same mode with this source reads 6 again, which also shows that the
  // dungeon runs did not overwrite the stored choice.
  Data().SetMode(Mode::eLevel, Source::eSurvivor);
  EXPECT_EQ(Data().Level_CurrentStage(), 6);
}

TEST_F(BattleModuleDataTest, TheDungeonDifficultyFollowsTheSaveDownOnly) {
  // A save above the preference does not raise the answer: 4 against 2 stays 2. A save below it
  // does lower it, as the 1 that follows shows.
  Save().mStage->CurrentDungeonDifficulty = 4;
  EXPECT_EQ(Data().CurrentDungeonDifficulty(), 2);  // the preference default
  Save().mStage->CurrentDungeonDifficulty = 1;
  EXPECT_EQ(Data().CurrentDungeonDifficulty(), 1);
  // 6 is refused and changes nothing. 5 is taken and must reach the preference as well as the
  // save, since a preference left at the lower value would hold the answer down.
  Data().SetCurrentDungeonDifficulty(6);
  EXPECT_EQ(Data().CurrentDungeonDifficulty(), 1);
  Data().SetCurrentDungeonDifficulty(5);
  EXPECT_EQ(Save().mStage->CurrentDungeonDifficulty, 5);
  EXPECT_EQ(Data().CurrentDungeonDifficulty(), 5);
}

TEST_F(BattleModuleDataTest, ModeDataFollowsTheModeAndTheSource) {
  struct Case {
    Mode mode;
    Source source;
    bool gold1;
  } cases[] = {
      {Mode::eLevel, Source::eWorld, false},   {Mode::eLevel, Source::eActivity, false},
      {Mode::eGold1, Source::eWorld, false},  // an activity mode entered from the world map
      {Mode::eGold1, Source::eActivity, true}, {Mode::eChallenge101, Source::eChallenge1, true},
  };
  for (const Case& c : cases) {
    Data().SetMode(c.mode, c.source);
    // The cast gives null for another class as well as for no mode data, so false means no more
    // than "not a GameModeGold1". The mode itself is kept as set even when the world source makes
    // its data differ.
    EXPECT_EQ(dynamic_cast<GameModeGold1*>(Data().ModeData()) != nullptr, c.gold1) << static_cast<int>(c.mode);
    EXPECT_EQ(Data().GetMode(), c.mode);
  }
}

TEST_F(BattleModuleDataTest, SurvivorStyleIsCachedUntilReset) {
  // Held in an optional so that the survivor chapter's tables can be put in and taken away in the
  // middle of the test.
  std::optional<battletest::TestStageTables> survivor;
  EXPECT_FALSE(Data().isEnterSurvivor());
  survivor.emplace(battletest::SurvivorChapter(1));
  // The first read has cached false, so the new tables go unnoticed until ResetInitData drops the
  // cached answer.
  EXPECT_FALSE(Data().isEnterSurvivor());
  Data().ResetInitData();
  EXPECT_TRUE(Data().isEnterSurvivor());
  // With the tables gone, the last true can come from the dungeon source alone.
  survivor.reset();
  Data().SetMode(Mode::eLevel, Source::eGoldDungeon);
  Data().ResetInitData();
  EXPECT_TRUE(Data().isEnterSurvivor());  // a dungeon source
}

TEST_F(BattleModuleDataTest, ResetClearsTheRunAndKeepsTheChoices) {
  BattleModuleData& d = Data();
  d.SetMode(Mode::eLevel, Source::eWorld);
  // The run is filled with amounts that differ from a fresh one, so that a field forgotten by
  // Reset shows up below. A new run field belongs both here and in the checks after the reset.
  d.AddGold(50.7f);
  d.AddDiamond(3);
  d.AddHittedCount(1);
  d.AddKillMonsters(3001);
  d.AddKillBoss(5001);
  d.Battle_ad_use();
  d.PassBossRoomCount = 2;
  d.AddBossMaxHP(100);
  d.SetWin(false);
  d.SetFirstShopBuy(0);
  d.AddEquipInternal(Item(141010, 1));
  d.SetActiveID(0);

  Save().mBattleIn->TmxID = "1001";  // a snapshot, not being resumed
  // This count matters although the run is not being resumed: 2 revivals from the configuration
  // minus 1 already shown leaves 1.
  Save().mBattleIn->reborn_ui_count = 1;
  d.Reset();
  EXPECT_EQ(d.GetGold(), 0);
  EXPECT_EQ(d.GetDiamond(), 0);
  EXPECT_EQ(d.GetHittedCount(), 0);
  EXPECT_EQ(d.GetKillMonsters() + d.GetKillBoss(), 0);
  EXPECT_EQ(d.battle_ad_use_count, 0);
  EXPECT_EQ(d.GetPassBossRoom(), 0);
  EXPECT_EQ(d.BossMaxHP, 0);
  EXPECT_TRUE(d.Win());
  EXPECT_FALSE(d.GetFirstShopBuy(0));
  EXPECT_TRUE(d.GetEquips().empty());
  EXPECT_EQ(d.GetRebornCount(), 1);   // configuration 91 (2) minus the one shown
  EXPECT_EQ(d.GetRewardLayer(), -1);  // the chapter has no row

  // The snapshot still has its count of 1, yet a gold activity run gets no revival at all.
  d.SetMode(Mode::eGold1, Source::eActivity);
  d.Reset();
  EXPECT_EQ(d.GetRebornCount(), 0);
}

TEST_F(BattleModuleDataTest, AResumedRunStartsWithTheSnapshotAmounts) {
  LocalSave& save = Save();
  save.mBattleIn->TmxID = "1001";
  // Gold has a fraction in the snapshot and is read back whole: 250.5 gives 250.
  save.mBattleIn->gold = 250.5f;
  save.mBattleIn->crystal = 12;
  save.mBattleIn->diamond = int64_t{3} << 32;  // above 2^31: kept whole
  // This flag is what makes Reset take the snapshot's amounts; a snapshot without it is left
  // aside, as in the test before.
  save.BattleIn_In = true;
  Data().Reset();
  EXPECT_EQ(Data().GetGold(), 250);
  EXPECT_EQ(Data().GetCrystal(), 12);
  EXPECT_EQ(Data().GetDiamond(), int64_t{3} << 32);
  // The added amount alone is 2147483648, one more than a signed 32-bit number holds, so the
  // parameter must be 64-bit as well as the sum: 12884901888 + 2147483648 = 15032385536.
  Data().AddDiamond(int64_t{1} << 31);
  EXPECT_EQ(Data().GetDiamond(), (int64_t{3} << 32) + (int64_t{1} << 31));
}

TEST_F(BattleModuleDataTest, TheRewardRoomOfAChapterRow) {
  // The first chapter's row with its reward chance and rooms.
  std::optional<battletest::TestStageTables> tables;
  // Takes the old tables away before it puts in a row with the given chance and range, so two sets
  // are never in place together.
  auto chapter = [&tables](const std::string& prob, const std::string& cond) {
    tables.reset();
    tables.emplace(std::vector<battletest::TestStageTables::Rows>{
        {"Stage_Level_stagechapter", "ID,TiledID,GameType,DropAddProb,DropAddCond", {"101,1,0," + prob + "," + cond}}});
  };
  // Equal ends name a single layer, although the upper end is otherwise left out. Twenty resets at
  // a chance of 100 must all give 4.
  chapter("100", "4;4");
  for (int i = 0; i < 20; ++i) {
    Data().Reset();
    EXPECT_EQ(Data().GetRewardLayer(), 4);
  }
  chapter("100", "3;6");
  std::set<int32_t> seen;
  // The layer is drawn at random. If the three are equally likely, 60 draws miss one of them less
  // than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    Data().Reset();
    seen.insert(Data().GetRewardLayer());
  }
  EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5}));  // up to but not including 6
  // One number is no range, so there is no reward room even at a chance of 100.
  chapter("100", "3");
  Data().Reset();
  EXPECT_EQ(Data().GetRewardLayer(), -1);
  chapter("0", "4;4");
  Data().Reset();
  EXPECT_EQ(Data().GetRewardLayer(), -1);
  // The same row gave 4 at the start of the test, so the -1 comes from the mode.
  chapter("100", "4;4");
  Data().SetMode(Mode::eGold1, Source::eActivity);
  Data().Reset();
  EXPECT_EQ(Data().GetRewardLayer(), -1);  // only main-chapter runs
}

TEST_F(BattleModuleDataTest, HitsAndKillsAreCounted) {
  BattleModuleData& d = Data();
  d.AddHittedCount(1);
  d.AddHittedCount(2);
  d.AddHittedCount(2);
  d.AddHittedCount(3);
  // Asking with 2 gives 3, more than the two hits recorded under 2, so hits are not looked up by
  // an exact match. Kills are: 3001 has two and 3002 none.
  EXPECT_EQ(d.GetHittedCount(2), 3);
  EXPECT_EQ(d.GetHittedCount(), 4);
  d.AddKillMonsters(3001);
  d.AddKillMonsters(3001);
  d.AddKillBoss(5001);
  EXPECT_EQ(d.GetKillMonsters(3001), 2);
  EXPECT_EQ(d.GetKillMonsters(3002), 0);
  EXPECT_EQ(d.GetKillBoss(), 1);
}

TEST_F(BattleModuleDataTest, CrystalsFollowTheSecretWorldRateOfACrystalRun) {
  // Every crystal dungeon difficulty (rows 301 to 305) gives 1.5 times.
  battletest::TestStageTables tables(
      {{"Stage_SecretWorld", "Level,OutputRate", {"301,1.5", "302,1.5", "303,1.5", "304,1.5", "305,1.5"}}});
  // The mode and source go in first because InitSwData picks the rate for the run they describe.
  // Then 10 crystals times 1.5 are stored as 15.
  Data().SetMode(Mode::eLevel, Source::eCrystalDungeon);
  Data().InitSwData();
  Data().AddCrystal(10);
  EXPECT_EQ(Data().GetCrystal(), 15);
}

TEST_F(BattleModuleDataTest, StackingEquipmentSumsInFrontOthersGoToTheEnd) {
  BattleModuleData& d = Data();
  // 30101 stacks and 141010 does not. The first 30101 goes in front of the 141010 already there,
  // the second adds to it (2 + 3 = 5), and the second 141010 becomes an entry of its own at the
  // end.
  d.AddEquipInternal(Item(141010, 1));
  d.AddEquipInternal(Item(30101, 2));
  d.AddEquipInternal(Item(30101, 3));
  d.AddEquipInternal(Item(141010, 1));
  ASSERT_EQ(d.GetEquips().size(), 3u);
  EXPECT_EQ(d.GetEquips()[0].EquipID, 30101);
  EXPECT_EQ(d.GetEquips()[0].Count, 5);
  EXPECT_EQ(d.GetEquips()[1].EquipID, 141010);
  EXPECT_EQ(d.GetEquips()[2].EquipID, 141010);

  // Unlike the internal call's checks, this one looks at the save: the snapshot then holds the
  // full list of three, with the stack at 5 + 1 = 6.
  d.AddEquip(Item(30101, 1));
  ASSERT_EQ(Save().mBattleIn->equips.size(), 3u);
  EXPECT_EQ(Save().mBattleIn->equips[0].Count, 6);
}

TEST_F(BattleModuleDataTest, TheBossBarFillsAndClearsWhenEmpty) {
  BattleModuleData& d = Data();
  // Bosses share one bar: two of 1000 make 2000, and a loss of 1500 leaves 500 / 2000 = 0.25. The
  // last 500 empties it, which clears the maximum too, so a later boss starts a new bar.
  d.AddBossMaxHP(1000);
  d.AddBossMaxHP(1000);
  d.BossChangeHP(-1500);
  EXPECT_FLOAT_EQ(d.GetBossHPPercent(), 0.25f);
  d.BossChangeHP(-500);
  EXPECT_EQ(d.BossMaxHP, 0);
  EXPECT_EQ(d.BossCurrentHP, 0);
  std::vector<float> sent;
  for (const auto& [name, body] : Sent()) {
    EXPECT_EQ(name, "BATTLE_UI_BOSSHP_UPDATE");
    sent.push_back(std::any_cast<float>(body));
  }
  // One update per call, sent after the change. The last one is a plain 0 although the maximum is
  // already cleared.
  EXPECT_EQ(sent, (std::vector<float>{1.0f, 1.0f, 0.25f, 0.0f}));

  // A boss bar of several billion HP keeps its fraction.
  d.AddBossMaxHP(int64_t{6} << 30);
  // Both the maximum (6442450944) and the loss (3221225472) are beyond a signed 32-bit number.
  d.BossChangeHP(-(int64_t{3} << 30));
  EXPECT_FLOAT_EQ(d.GetBossHPPercent(), 0.5f);
}

TEST_F(BattleModuleDataTest, FirstShopSlotsOutsideTheListReportAndAnswerBought) {
  BattleModuleData& d = Data();
  // Makes two slots, so 0 and 1 are the valid indices.
  d.InitFirstShop();
  EXPECT_FALSE(d.GetFirstShopBuy(1));
  d.SetFirstShopBuy(1);
  EXPECT_TRUE(d.GetFirstShopBuy(1));
  // A slot that does not exist answers "bought" and files a report, while a write outside the list
  // files its report and changes nothing.
  EXPECT_TRUE(d.GetFirstShopBuy(2));
  d.SetFirstShopBuy(-1);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "BattleModuleData_Shop: GetFirstShopBuy index = 2 is out range. mFirstShopBuy.Count = 2",
                         "BattleModuleData_Shop: SetFirstShopBuy index = -1 is out range. mFirstShopBuy.Count = 2"}));
}

TEST_F(BattleModuleDataTest, TheGameClockCountsWholeSecondsSinceTheReset) {
  // These steps must not count: 130 steps would be 2.17 s and read 2, while the 100 after the
  // reset are cut down to 1.
  Steps(30);
  Data().Reset();
  Steps(100);  // 1.67 s at 1/60 s
  EXPECT_EQ(Data().GetGameTime(), 1);
}

TEST_F(BattleModuleDataTest, SettingALayerCountsTheTryOfAPlainMainRun) {
  // Save and preference both name chapter 2, so the try is filed under chapter 2, layer 3.
  Save().mStage->CurrentStage = 2;
  PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", 2);
  Data().SetLayer(3);
  EXPECT_EQ(Data().GetLayer(), 3);
  EXPECT_EQ(Save().SaveExtra->GetLayerCount(2, 3), 1);

  GuideManager::Instance().bBattleNeedGuide = true;  // a tutorial run counts nothing
  Data().SetLayer(3);
  EXPECT_EQ(Save().SaveExtra->GetLayerCount(2, 3), 1);
}

TEST_F(BattleModuleDataTest, ChallengeHooksForwardOrAnswerTheDefaults) {
  BattleModuleData& d = Data();
  // Without a challenge the hooks answer for an ordinary run: healing allowed, no bombs, and a
  // hide range of the largest float, which no distance exceeds.
  EXPECT_TRUE(d.Challenge_RecoverHP());
  EXPECT_FALSE(d.Challenge_BombermanEnable());
  EXPECT_FLOAT_EQ(d.Challenge_BombermanTime(), 0.5f);
  EXPECT_EQ(d.Challenge_MonsterHideRange(), 3.4028235e38f);
  EXPECT_EQ(d.Challenge_GetSuccessString(), "");
  EXPECT_FALSE(d.Challenge_ismainchallenge());

  // Activity 77 runs the survival challenge without healing, with bomb
  // laying and hidden far monsters, in the mode 2101.
  std::optional<battletest::TestStageTables> tables;
  auto activity = [&tables](const std::string& args) {
    tables.reset();
    tables.emplace(std::vector<battletest::TestStageTables::Rows>{
        {"Stage_Level_activity", "ID,Type,StageLevel,Args", {"77,2101,A7," + args}}});
  };
  // Entries are split at ";" and the first one names the mode, with its argument after the ":".
  // The 3 comes back in the success string and the 1.5 as the bomb time.
  activity("102:3;202;206:1.5;204");
  d.Challenge_MainUpdateMode(77);
  ASSERT_NE(d.Challenge(), nullptr);
  EXPECT_EQ(d.GetMode(), Mode::eChallenge101);
  EXPECT_TRUE(d.Challenge_ismainchallenge());
  EXPECT_FALSE(d.Challenge_RecoverHP());
  EXPECT_TRUE(d.Challenge_BombermanEnable());
  EXPECT_FLOAT_EQ(d.Challenge_BombermanTime(), 1.5f);
  EXPECT_TRUE(d.Challenge_MonsterHide());
  EXPECT_EQ(d.Challenge_MonsterHideRange(), 8.0f);
  EXPECT_EQ(d.Challenge_GetSuccessString(), "生存3秒");

  // The reset makes the stored activity's challenge again.
  d.Reset();
  ASSERT_NE(d.Challenge(), nullptr);
  EXPECT_EQ(d.Challenge_GetSuccessString(), "生存3秒");
  // Drops the challenge object but keeps the activity's id, the one from which a reset makes the
  // challenge again.
  d.Challenge_DeInit();
  EXPECT_EQ(d.Challenge(), nullptr);
  EXPECT_EQ(d.ActiveID(), 77);

  // No challenge for an activity's row without arguments (no report: an
  // activity has none), an unknown class or a mode that is no number (one
  // report naming it each).
  for (const char* args : {"", "555:1", "abc:1", ":5"}) {
    activity(args);
    // A failed set-up leaves no challenge behind, also when the one before it was valid. The texts
    // fail at different steps: no entry, a number without a class, letters, and nothing before the
    // colon.
    d.Challenge_Init(77);
    EXPECT_EQ(d.Challenge(), nullptr) << args;
  }
  // A challenge's row (from 2101 on) without arguments is reported too.
  tables.reset();
  tables.emplace(std::vector<battletest::TestStageTables::Rows>{
      {"Stage_Level_activity", "ID,Type,StageLevel,Args", {"2101,2101,A7,"}}});
  d.Challenge_Init(2101);
  EXPECT_EQ(d.Challenge(), nullptr);
  // The order is that of the calls; the empty text for activity 77 adds no line, so four reports
  // stand for five failed set-ups.
  EXPECT_EQ(reports, (std::vector<std::string>{"BattleModuleData: challenge [77] names no mode [ChallengeMode555].",
                                               "BattleModuleData: challenge [77] mode [abc:1] is not a int value.",
                                               "BattleModuleData: challenge [77] mode [:5] is not a int value.",
                                               "BattleModuleData: InitChallengeData args length == 0."}));
}

TEST_F(BattleModuleDataTest, ActiveLayerKeysAndMissingRows) {
  // The layer is padded with zeros to three digits, and a longer one is kept whole: 5 gives 005,
  // 1234 stays 1234.
  EXPECT_EQ(BattleModuleData::GetActiveLayer("A7", 5), "A7005");
  EXPECT_EQ(BattleModuleData::GetActiveLayer("A7", 1234), "A71234");
  Data().SetActiveID(8);
  // A missing row answers null and files a report with the key, so callers have to check the
  // pointer.
  EXPECT_EQ(Data().ActiveData(), nullptr);
  EXPECT_EQ(Data().GetActiveLevelData("A7005"), nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"BattleModuleData_Active: ActiveData [8] is null",
                                               "BattleModuleData_Active: ActiveLevelData [A7005] is null"}));
}

}  // namespace
