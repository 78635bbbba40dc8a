// The achievements window against the game's own panels and achievement
// table: a page per chapter, each page's order (collectable, in progress,
// collected) without touching the table's list, a row's look in each state,
// the reward strip's layout, and collecting once.
#include "../ui/UiFixture.h"
#include "battle/AchieveConditionCache.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveDataParts.h"
#include "save/stages/Stage.h"
#include "screens/achieve/AchieveUICtrl.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/TableSource.h"
#include "tables/generated/Achieve_AchieveModel.h"
#include "tables/queries/AchievementLists.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/ProgressCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kAchieveWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using Ids = std::vector<int32_t>;

// Drives the real window over a fresh save: Progress() sets an achievement's state, Open() shows
// the window and returns its controller, and the tests read the pages and rows it built. State is
// set before Open(), because the pages are sorted from it.
class AchieveWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kAchieveWindowTestContent);
    TableTool::TableSource::SetContentRoot(kAchieveWindowTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    // The save and the stage tables are ready before the scene is made, and the game is put in its
    // main state last.
    LocalSave::Instance().InitData();
    TableTool::StageTables::Instance().StartupInit();
    AchieveConditionCache::Instance().Clear();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    // Windows go first, while the conditions and the save their rows refer to still exist.
    WindowUI::CloseAllWindows();
    AchieveConditionCache::Instance().Clear();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // Finds the controller through the mediator that showing the window registers, and returns null
  // if either is absent. The pointer belongs to the window now open, so call this again after
  // closing it.
  AchieveUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_Achieve);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("AchieveMediator"));
    return m ? dynamic_cast<AchieveUICtrl*>(m->ctrl()) : nullptr;
  }
  // Writes straight into the save's record and grants no reward. Both values are set each time, so
  // leaving out `got` also clears an earlier collected mark.
  static void Progress(int32_t id, int32_t count, bool got = false) {
    LocalSave::AchieveDataOne& r = LocalSave::Instance().Achieve_Get(id);
    r.currentcount = count;
    r.isgot = got;
  }
  // A missing object counts as not shown.
  static bool Shown(engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  std::vector<std::string> reports;
};

TEST_F(AchieveWindowTest, TenChapterPagesUntilStageElevenAndEveryTableChapterThen) {
  AchieveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mScrollInt, nullptr);
  EXPECT_EQ(w->mScrollInt->count, 10);
  // The pager makes the pages near the view only: the first one is up.
  ASSERT_FALSE(w->Pages().empty());
  EXPECT_EQ(w->Pages()[0]->mStageID, 1);
  EXPECT_EQ(w->Pages()[0]->mList.size(), 8u);
  // Chapter 3 has no achievements: an empty page.
  w->mScrollInt->GotoInt(2, false);
  // GotoInt takes an index from 0, so 2 is chapter 3. Its page is made while the frames run, hence
  // the two steps before looking for it.
  Steps(2);
  AchieveItemCtrl* third = nullptr;
  // Pages are looked up by chapter, since the pager holds only those made so far and a position in
  // this list need not match a chapter.
  for (AchieveItemCtrl* page : w->Pages())
    if (page->mStageID == 3) third = page;
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->mList.empty());
  WindowUI::CloseWindow(WindowID::WindowID_Achieve);
  // Changed while the window is closed: the number of pages is worked out when it opens.
  LocalSave::Instance().mStage->CurrentStage = 11;
  w = Open();
  EXPECT_EQ(w->mScrollInt->count, TableTool::StageTables::Instance().Chapters().GetMaxChapter());
}

TEST_F(AchieveWindowTest, APageListsCollectableThenInProgressThenCollectedAndLeavesTheTableAsItWas) {
  // Chapter 1's ids 1, 2, 4, 5, 6, 7, 9, 10 (targets 10, 3001, 30, 1, 1, 1,
  // 1, 40).
  Progress(5, 1);         // finished
  // A count of 4 against a target of 1 is finished, not only an exact match.
  Progress(7, 4);         // finished
  Progress(4, 12);        // in progress
  Progress(1, 10, true);  // collected
  Progress(6, 0, true);   // collected without finishing
  TableTool::AchievementLists::Instance().Init();
  // A copy, not a reference, so the last check would notice if the page had sorted the table's own
  // list.
  const Ids table = TableTool::AchievementLists::Instance().GetStageList(1, true);
  ASSERT_EQ(table, (Ids{1, 2, 4, 5, 6, 7, 9, 10}));
  AchieveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // 5 and 7 are finished, then 2, 4, 9 and 10 are in progress, then 1 and 6 are collected; inside
  // each group the table's order stays. Achievement 6 has a count of 0 but is marked collected,
  // and that mark decides before the count does.
  EXPECT_EQ(w->Pages()[0]->mList, (Ids{5, 7, 2, 4, 9, 10, 1, 6}));
  // The page's recycling list shows one row per id, in that order, out of
  // the 40 it makes at first.
  Ids shown;
  for (AchieveOneCtrl* r : w->Pages()[0]->Rows()) shown.push_back(r->mAchieveID);
  EXPECT_EQ(shown, (Ids{5, 7, 2, 4, 9, 10, 1, 6}));
  ASSERT_NE(w->Pages()[0]->mInfinity, nullptr);
  // Forty items are made but eight have data: Rows() returns only those in use.
  EXPECT_EQ(w->Pages()[0]->mInfinity->infinity->displayItemCount(), 40);
  EXPECT_EQ(TableTool::AchievementLists::Instance().GetStageList(1, true), table);
}

TEST_F(AchieveWindowTest, ARowShowsItsStateTextsAndRewards) {
  Progress(4, 45);  // beyond its target of 30: never capped
  Progress(5, 0);
  Progress(1, 3, true);
  AchieveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // Keyed by id, so that the checks do not depend on the sort, which here puts 4 first and the
  // collected 1 last.
  std::map<int32_t, AchieveOneCtrl*> rows;
  for (AchieveOneCtrl* r : w->Pages()[0]->Rows()) rows[r->mAchieveID] = r;
  AchieveOneCtrl* collectable = rows[4];
  EXPECT_EQ(collectable->Text_Name->text(), "成就2");
  EXPECT_EQ(collectable->Text_Info->text(), "Defeat 30 monsters");
  EXPECT_TRUE(Shown(collectable->Button_Get->gameObject()));
  EXPECT_EQ(collectable->Text_Get->text(), "Collect");
  // The collect button and the progress bar exclude each other: a finished row shows the first and
  // a running row the second.
  EXPECT_FALSE(Shown(collectable->mProgressCtrl->gameObject()));
  AchieveOneCtrl* running = rows[5];
  EXPECT_FALSE(Shown(running->Button_Get->gameObject()));
  EXPECT_TRUE(Shown(running->mProgressCtrl->gameObject()));
  EXPECT_EQ(running->Text_Progress->text(), "0/1");
  EXPECT_EQ(rows[6]->Text_Info->text(), "完成挑战4");  // a challenge reads its index
  // The kills of one boss and of one monster name them.
  EXPECT_EQ(rows[9]->Text_Info->text(), "Defeat the boss Volleyer");
  EXPECT_EQ(rows[10]->Text_Info->text(), "Defeat 40 of Slime");
  EXPECT_EQ(rows[10]->Text_Progress->text(), "0/40");
  // Two rewards: the last one at 0, the first left of it.
  ASSERT_EQ(running->mUsed, 2u);
  AchieveOneCtrl* taken = rows[1];
  EXPECT_TRUE(Shown(taken->gotparent));
  EXPECT_FALSE(Shown(taken->rewardparent));
  EXPECT_FALSE(Shown(taken->Button_Get->gameObject()));
  EXPECT_FALSE(Shown(taken->mProgressCtrl->gameObject()));
  // A collected row lays out no reward items at all.
  EXPECT_EQ(taken->mUsed, 0u);
  // Worked from the right: the last reward is at 0, the one before it at 0 - 120 = -120, and the
  // first at -120 - 80 = -200. Each moves left by the widths after it, so the first width, 100,
  // has no effect.
  EXPECT_EQ(AchieveOneCtrl::RewardPositions({100, 80, 120}), (std::vector<float>{-200, -120, 0}));
}

TEST_F(AchieveWindowTest, CollectingGrantsTheRewardsOnceAndMovesTheRowToTheEnd) {
  Progress(5, 1);  // rewards 300 gold and 10 diamonds
  LocalSave& save = LocalSave::Instance();
  // Balances are compared with these starting values, so the test does not depend on what a new
  // save holds.
  const int64_t gold = save.GetGold(), diamonds = save.GetDiamond();
  AchieveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // Achievement 5 is the only finished one, so it sorts to the top row.
  AchieveOneCtrl* row = w->Pages()[0]->Rows()[0];
  ASSERT_EQ(row->mAchieveID, 5);
  row->Button_Get->onClick();
  EXPECT_TRUE(save.Achieve_Isgot(5));
  EXPECT_EQ(save.GetGold(), gold + 300);
  EXPECT_EQ(save.GetDiamond(), diamonds + 10);
  EXPECT_EQ(w->Pages()[0]->mList.back(), 5);
  // A second collect of the same achievement grants nothing.
  row->mAchieveID = 5;
  row->GetReward();
  EXPECT_EQ(save.GetGold(), gold + 300);
}

TEST_F(AchieveWindowTest, AnAchievementWithoutAConditionIsReportedOnceAndLeftOffItsPage) {
  TableTool::Achieve_Achieve* row = TableTool::QueryTables::Get().Achieve_Achieve()->GetBeanById(6);
  ASSERT_NE(row, nullptr);
  const int32_t type = row->CondType;
  // Changed before Open(), since the page asks for the conditions while it builds its list. The
  // old type is put back below because the table outlives this test.
  row->CondType = 1999;
  // Finished, so with a valid type it would be at the top of the page; being left off is due to
  // the type alone.
  Progress(6, 1);
  AchieveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Pages()[0]->mList, (Ids{1, 2, 4, 5, 7, 9, 10}));
  WindowUI::CloseWindow(WindowID::WindowID_Achieve);
  // Opening again builds the page a second time, and the missing condition must not be reported
  // again.
  Open();
  row->CondType = type;
  // Counts this exact message only, as reports from the setup are not cleared here.
  const auto told =
      std::count(reports.begin(), reports.end(), "LocalSave_Achieve: id:6 CondType:1999 has no condition");
  EXPECT_EQ(told, 1);
}

}  // namespace
