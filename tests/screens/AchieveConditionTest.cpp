// The achievement conditions against a run record and the save: what each
// type adds after a run, its in-battle answer and its texts, the argument
// reports, and an achievement whose type has no condition.
#include "../ui/UiFixture.h"
#include "battle/AchieveConditionCache.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ScreenLink.h"
#include "framework/data/LanguageManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/ProgressLink.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveDataParts.h"
#include "screens/achieve/AchieveConditions.h"
#include "tables/QueryTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Achieve_AchieveModel.h"

namespace {

const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using Args = std::vector<std::string>;

// Runs the conditions on one borrowed table row, achievement 1: As() rewrites its type and
// arguments, Run() is the run record a condition judges, and Progress() reads what it added to the
// save. The row belongs to the shared table, so its columns are saved in SetUp and put back in
// TearDown.
class AchieveConditionTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kContent);
    // Both content roots are set before the language and the table row are asked for, since those
    // are read from the content.
    TableTool::TableSource::SetContentRoot(kContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    LocalSave::Instance().InitData();
    AchieveConditionCache::Install();
    AchieveConditionCache::Instance().Clear();
    // A run whose room sequencer builds no room.
    ReleaseModeManager::ResetSequencerFactories();
    // The guide flag is up only until SwitchMode has run, and the factory for key 0 must be
    // registered before that call. The check for a sequencer further down shows that the mode
    // found it.
    GuideManager::Instance().bBattleNeedGuide = true;
    ReleaseModeManager::SetSequencerFactory(0, [] { return std::make_unique<RoomGenerateBase>(); });
    holders = engine::GameObject::Create("holders");
    holders->AddComponent<HoldManager>();
    holders->AddComponent<ReleaseManager>()->Mode().SwitchMode();
    GuideManager::Instance().bBattleNeedGuide = false;
    // A fatal failure in SetUp skips the test body but still runs TearDown, which is why TearDown
    // tests `row` for null.
    ASSERT_NE(GameLogic::RoomSequencer(), nullptr);
    GameLogic::BattleData().Reset();
    row = TableTool::QueryTables::Get().Achieve_Achieve()->GetBeanById(1);
    ASSERT_NE(row, nullptr);
    saved = *row;
    // Drops whatever the setup itself reported, so the tests can compare the list exactly or
    // expect it to be empty.
    reports.clear();
  }
  void TearDown() override {
    // The cast limits the assignment to the column part of the row, the same part that `saved`
    // copied.
    if (row != nullptr) static_cast<TableTool::Achieve_AchieveColumns&>(*row) = saved;
    AchieveConditionCache::Instance().Clear();
    ReleaseModeManager::ResetSequencerFactories();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // Achievement 1 as a condition of `type` with `args`; a fresh condition.
  AchieveConditionBase* As(int32_t type, Args args) {
    row->CondType = type;
    row->CondTypeArgs = std::move(args);
    row->GetRewards();
    AchieveConditionCache::Instance().Clear();
    return AchieveConditionCache::Instance().Get(1);
  }
  static BattleModuleData& Run() { return GameLogic::BattleData(); }
  static void Hits(int32_t room, int n) {
    for (int i = 0; i < n; ++i) Run().AddHittedCount(room);
  }
  // Moves the start back instead of waiting. The extra half second keeps the elapsed time clear of
  // a whole number: for 90 it is about 90.5, which counts as 90 whole seconds, so small clock or
  // rounding differences cannot make it 89 or 91.
  static void Lasted(int32_t seconds) {
    Run().game_starttime = Zek::Util::Updater::AliveTime() - static_cast<float>(seconds) - 0.5f;
  }
  static int32_t Progress() { return LocalSave::Instance().Achieve_Get(1).currentcount; }

  engine::Ref<engine::GameObject> holders;
  TableTool::Achieve_Achieve* row = nullptr;
  TableTool::Achieve_AchieveColumns saved;
  std::vector<std::string> reports;
};

// Of the arguments {"1", "5", "2"}, the second is the room to reach and the third the hits
// allowed. Excute() counts the hits up to room 5 and needs that room reached; IsFinish() compares
// the hits of the whole run, wherever it stands.
TEST_F(AchieveConditionTest, RoomAndHitsJudgeTheRoomsUpToTheTargetRoomAndTheWholeRunInBattle) {
  struct Case {
    const char* what;
    int32_t room;             // the room the run ended in
    int hitsUpTo, hitsAfter;  // hits in rooms 1 to 5, and in room 6 on
    int32_t added;
    bool inBattle;
  };
  // The third row separates the two answers: 2 hits by room 5 are within the allowance, so 1 is
  // added, but the run's 12 hits exceed 2, so the in-battle answer is false. In the first row no
  // hit was taken, so that answer is true although room 5 was not reached.
  const Case cases[] = {
      {"ended before the room", 4, 0, 0, 0, true},
      {"reached with the allowance", 5, 2, 0, 1, true},
      {"later hits do not matter", 7, 2, 10, 1, false},
      {"one hit too many", 5, 3, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Excute() adds to the stored count, so each row starts again from 0.
    LocalSave::Instance().Achieve_Get(1).currentcount = 0;
    AchieveConditionBase* condition = As(1001, {"1", "5", "2"});
    ASSERT_NE(condition, nullptr);
    Run().Reset();
    GameLogic::RoomSequencer()->SetCurrentRoomID(c.room);
    Hits(1, c.hitsUpTo);
    Hits(6, c.hitsAfter);
    EXPECT_EQ(condition->IsFinish(), c.inBattle);
    condition->Excute();
    EXPECT_EQ(Progress(), c.added);
  }
  AchieveConditionBase* condition = As(1001, {"1", "5", "2"});
  EXPECT_EQ(condition->GetBattleMaxString(), "2");
  EXPECT_EQ(condition->GetConditionString(), "Reach room 5 taking at most 2 hits");
  // front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(AchieveConditionTest, TimeLimitIsInclusiveNeedsAWinAndReadsInMinutesAndSeconds) {
  struct Case {
    const char* what;
    bool win;
    int32_t seconds;
    int32_t added;
  };
  // A run of 90 seconds still meets the limit of 90, and 91 does not. The lost run took 10
  // seconds, so it is within the time but adds nothing.
  const Case cases[] = {
      {"won in time", true, 60, 1},
      {"won at the limit", true, 90, 1},
      {"won too late", true, 91, 0},
      {"lost fast", false, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSave::Instance().Achieve_Get(1).currentcount = 0;
    AchieveConditionBase* condition = As(1002, {"1", "90"});
    Run().Reset();
    // Win and start time are set after Reset(), so that clearing the record cannot undo them.
    Run().SetWin(c.win);
    Lasted(c.seconds);
    // The in-battle answer looks at the time alone, as the win is not known yet: it is true for
    // the lost run too.
    EXPECT_EQ(condition->IsFinish(), c.seconds <= 90);
    condition->Excute();
    EXPECT_EQ(Progress(), c.added);
  }
  struct Text {
    const char* alltime;
    const char* limit;
    const char* description;
  };
  // 90 s is 1 min and 30 s, shown as "01:30". With 120 s no seconds are left over: the description
  // drops that part, while the limit still shows both pairs of digits.
  for (const Text& t : {Text{"90", "01:30", "Clear the chapter within 1 min 30 s"},
                        Text{"120", "02:00", "Clear the chapter within 2 min"}}) {
    AchieveConditionBase* condition = As(1002, {"1", t.alltime});
    EXPECT_EQ(condition->GetBattleMaxString(), t.limit);
    EXPECT_EQ(condition->GetConditionString(), t.description);
  }
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(AchieveConditionTest, KillCountsAddTheRunsKillsOfTheirKindUncapped) {
  // Bosses and ordinary monsters are recorded through separate calls, which lets the types below
  // count one kind without the other.
  auto kill = [](int32_t id, int n, bool boss) {
    for (int i = 0; i < n; ++i) boss ? Run().AddKillBoss(id) : Run().AddKillMonsters(id);
  };
  struct Case {
    int32_t type;
    Args args;
    int32_t added;
    const char* description;
  };
  // The run: 30 of monster 3101, 7 of monster 3102, 2 of boss 5001, 1 of boss 5002.
  const Case cases[] = {
      {1003, {"20", "extra"}, 37, "Defeat 20 monsters"},
      {1004, {"3"}, 3, "Defeat 3 bosses"},
      {1005, {"1", "5001"}, 2, "Defeat the boss monstername5001"},
      {1006, {"5", "3102"}, 7, "Defeat 5 of monstername3102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Starts above 0 to show that Excute() adds to the count instead of replacing it. For type
    // 1003 it ends at 4 + 37 = 41, well past the target of 20.
    LocalSave::Instance().Achieve_Get(1).currentcount = 4;
    AchieveConditionBase* condition = As(c.type, c.args);
    ASSERT_NE(condition, nullptr);
    Run().Reset();
    kill(3101, 30, false);
    kill(3102, 7, false);
    kill(5001, 2, true);
    kill(5002, 1, true);
    // The kill types give no in-battle success, even for type 1003 with 37 kills against a target
    // of 20.
    EXPECT_FALSE(condition->IsFinish());
    EXPECT_EQ(condition->GetBattleMaxString(), "");
    condition->Excute();
    EXPECT_EQ(Progress(), 4 + c.added);
    EXPECT_EQ(condition->GetConditionString(), c.description);
  }
  // A run without kills adds 0.
  AchieveConditionBase* condition = As(1003, {"20"});
  Run().Reset();
  LocalSave::Instance().Achieve_Get(1).currentcount = 4;
  condition->Excute();
  EXPECT_EQ(Progress(), 4);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(AchieveConditionTest, BadArgumentsAreReportedOnceWithTheClassAndReadAsZero) {
  struct Case {
    int32_t type;
    Args args;
    std::vector<std::string> reported;
  };
  // Each row expects one report. A wrong number of arguments is reported by its length alone, with
  // no further report for the argument that is absent; with the right number, the report names the
  // index that is not an int.
  const Case cases[] = {
      {1001, {"1", "5"}, {"AchieveCondition1001: Args.Length:2 != 3   !!!"}},
      {1001, {"1", "x", "2"}, {"AchieveCondition1001: Args[1] is not a int type"}},
      {1001, {"1", "5", "2.5"}, {"AchieveCondition1001: Args[2] is not a int type"}},
      {1002, {"1", "90", "7"}, {"AchieveCondition1002: Args.Length:3 != 2   !!!"}},
      {1005, {"1"}, {"AchieveCondition1005: Args.Length:1 != 2   !!!"}},
      {1006, {"1", "boss"}, {"AchieveCondition1006: Args[1] is not a int type"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported.front());
    reports.clear();
    AchieveConditionBase* condition = As(c.type, c.args);
    // Bad arguments do not stop the condition from being made; only an unknown type gives null.
    ASSERT_NE(condition, nullptr);
    // Asked again, the cached condition reports nothing more.
    EXPECT_EQ(AchieveConditionCache::Instance().Get(1), condition);
    // Building the text uses the arguments again and must not repeat the report either.
    condition->GetConditionString();
    EXPECT_EQ(reports, c.reported);
  }
  auto* bad = dynamic_cast<AchieveCondition1001*>(As(1001, {"1", "x", "2"}));
  ASSERT_NE(bad, nullptr);
  // Only the unreadable argument falls back to 0; the "2" after it is still read.
  EXPECT_EQ(bad->maxlevel, 0);
  EXPECT_EQ(bad->hittedcount, 2);
}

TEST_F(AchieveConditionTest, AnUnknownTypeIsReportedOnceWithItsIdAndAChallengeRunAddsNothing) {
  EXPECT_EQ(As(1999, {"1"}), nullptr);
  // The second request is null again but adds no report, so a type without a condition is
  // remembered for the id until the cache is cleared.
  EXPECT_EQ(AchieveConditionCache::Instance().Get(1), nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"LocalSave_Achieve: id:1 CondType:1999 has no condition"}));
  // The save's check after a challenge run adds nothing and reports no more.
  Run().Reset();
  Run().AddKillMonsters(3101);
  ProgressLink::Get().excuteAchieveCondition(1);
  EXPECT_EQ(Progress(), 0);
  EXPECT_EQ(reports.size(), 1u);
  // A known type through the same hook adds the run's kills; outside a
  // challenge the save's operation runs no check.
  As(1003, {"1"});
  // The run record has not been reset since the kill above, so the new condition of type 1003
  // finds that one kill and adds 1.
  ProgressLink::Get().excuteAchieveCondition(1);
  EXPECT_EQ(Progress(), 1);
  LocalSave::Instance().Achieve_ExcuteCurrentStage();
  EXPECT_EQ(Progress(), 1);
}

}  // namespace
