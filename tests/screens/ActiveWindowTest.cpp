// The activities window against the game's own panels and activity table:
// one page per activity type with its remaining count, the difficulty row
// of the centred page with its locked look, the panel hiding while the pager
// is dragged, and a chosen difficulty setting the run up and closing.
#include "../ui/UiFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "screens/active/ActiveUICtrl.h"
#include "screens/active/ActivityRunStart.h"
#include "screens/hub/MainModuleMediator.h"
#include "stage_tables/StageTables.h"
#include "support/TestStageTables.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kActiveWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using Texts = std::vector<std::string>;

class ActiveWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kActiveWindowTestContent);
    TableTool::TableSource::SetContentRoot(kActiveWindowTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    LocalSave::Instance().InitData();
    // The scripts read the stage tables after the save (whose activity
    // counts the window then fills).
    TableTool::StageTables::Instance().StartupInit();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    ActivityRunStart::RestoreMainChapter();
    WindowUI::CloseAllWindows();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  ActiveUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_Active);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("ActiveMediator"));
    return m ? dynamic_cast<ActiveUICtrl*>(m->ctrl()) : nullptr;
  }
  // The name and count of each type's page, each read as the carousel
  // centres it (it keeps views only for the pages near the centre).
  static Texts Names(ActiveUICtrl* w) {
    Texts out;
    for (int32_t i = 0; i < static_cast<int32_t>(w->mDataList.size()); ++i) {
      w->ScrollTo(i);
      ActiveOneCtrl* p = w->mScrollInt->Current();
      out.push_back(p != nullptr ? p->Text_Name->text() + " / " + p->Text_Count->text() : "no view");
    }
    return out;
  }
  // The difficulty buttons: x, number text, unlock text and whether unlocked.
  static Texts Buttons(ActiveUICtrl* w) {
    Texts out;
    for (ActiveDiffCtrl* d : w->mInfoCtrl->Buttons()) {
      const float x = d->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
      out.push_back(std::to_string(static_cast<int>(x)) + " " + d->Text_Diff->text() + " " + d->Text_Unlock->text() +
                    (d->unlockobj->activeSelf() && !d->lockobj->activeSelf() ? " open" : " locked"));
    }
    return out;
  }
  std::vector<std::string> reports;
};

TEST_F(ActiveWindowTest, EveryActivityTypeHasAPageInTypeOrderAndThePanelShowsTheFirst) {
  ActiveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mScrollInt, nullptr);
  EXPECT_EQ(w->currentChoose, 0);
  EXPECT_EQ(Buttons(w), (Texts{"-240 难度:1 开启等级:1 open"}));
  EXPECT_EQ(w->ClipLog(), (Texts{"Info_Show"}));
  // The carousel holds views only for the pages near its centre; the first
  // page is centred at full size and its neighbour smaller.
  const std::vector<ActiveOneCtrl*> near = w->Pages();
  ASSERT_EQ(near.size(), 2u);
  EXPECT_FLOAT_EQ(near[0]->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(near[1]->transform()->localScale().x, 1.0f);
  EXPECT_EQ(Names(w),
            (Texts{"Survivor arena / 剩余次数：3", "Material vault / 剩余次数：3", "Gold vault / 剩余次数：3",
                   "Crystal depths / 剩余次数：3", "gold cellar / 剩余次数：3", "Chest vault / 剩余次数：3"}));
  EXPECT_EQ(w->currentChoose, 5);
}

TEST_F(ActiveWindowTest, ThreeDifficultiesStandAt240LeftTo100AndTheLockedOnesLookLocked) {
  ActiveUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // Dragging hides the panel; settling on the material page shows its row.
  w->OnBeginDrag();
  EXPECT_FLOAT_EQ(w->mInfoAni->alpha(), 0);
  w->ScrollTo(1);
  EXPECT_FLOAT_EQ(w->mInfoAni->alpha(), 1);
  EXPECT_EQ(w->currentChoose, 1);
  EXPECT_EQ(w->ClipLog(), (Texts{"Info_Show", "Info_Hide", "Info_Show"}));
  EXPECT_EQ(Buttons(w),
            (Texts{"-240 难度:1 开启等级:1 open", "-70 难度:2 开启等级:3 locked", "100 难度:3 开启等级:5 locked"}));
  // Back to a one-difficulty page: the pooled buttons beyond it are hidden.
  w->ScrollTo(0);
  EXPECT_EQ(Buttons(w), (Texts{"-240 难度:1 开启等级:1 open"}));
  EXPECT_EQ(w->mInfoCtrl->mObjPool.size(), 3u);
  EXPECT_FALSE(w->mInfoCtrl->mObjPool[2]->activeSelf());
}

TEST_F(ActiveWindowTest, AChosenDifficultySetsTheRunUpClosesTheWindowAndTheHubPutsTheChapterBack) {
  struct Case {
    int page, button;
    int32_t id, source, chapter, difficulty;
  };
  // A locked difficulty starts as well: the level only shows.
  const Case cases[] = {{1, 1, 1202, 8, 1, 2}, {3, 2, 1403, 10, 1, 3}, {0, 0, 1101, 0, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ActiveUICtrl* w = Open();
    ASSERT_NE(w, nullptr);
    w->ScrollTo(c.page);
    w->mInfoCtrl->Buttons()[static_cast<size_t>(c.button)]->mButton->onClick();
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Active));
    BattleModuleData& run = GameLogic::BattleData();
    // The id was logged; the side mode's run plays no challenge.
    EXPECT_EQ(run.ActiveID(), 0);
    EXPECT_EQ(run.Level_CurrentSource(), c.source);
    EXPECT_EQ(run.Level_CurrentStage(), c.chapter);
    if (c.difficulty > 0) {
      EXPECT_EQ(run.CurrentDungeonDifficulty(), c.difficulty);
    }
    EXPECT_TRUE(ActivityRunStart::Pending());
    // The hub's next show puts the main chapter back.
    WindowUI::ShowWindow(WindowID::WindowID_Main);
    EXPECT_FALSE(ActivityRunStart::Pending());
    EXPECT_EQ(run.Level_CurrentSource(), 0);
    EXPECT_EQ(run.Level_CurrentStage(), 1);
    WindowUI::CloseAllWindows();
  }
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// A row of a game mode's own rooms starts that mode's run straight away,
// with its id as the run's activity, as a challenge's does.
TEST_F(ActiveWindowTest, AGameModesRowStartsItsOwnRunWithItsIdAsTheActivity) {
  struct Case {
    int page;
    int32_t id;
    BattleModuleData::GameMode mode;
  };
  for (const Case& c :
       {Case{4, 1001, BattleModuleData::GameMode::eGold1}, Case{5, 1501, BattleModuleData::GameMode::eMaterial}}) {
    SCOPED_TRACE(c.id);
    ActiveUICtrl* w = Open();
    ASSERT_NE(w, nullptr);
    w->ScrollTo(c.page);
    w->mInfoCtrl->Buttons()[0]->mButton->onClick();
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Active));
    BattleModuleData& run = GameLogic::BattleData();
    EXPECT_EQ(run.ActiveID(), c.id);
    EXPECT_EQ(run.GetMode(), c.mode);
    EXPECT_EQ(run.mEnterSource, BattleModuleData::BattleSource::eActivity);
    EXPECT_FALSE(ActivityRunStart::Pending());
    WindowUI::CloseAllWindows();
    run.SetActiveID(0);
  }
}

// A row of a type no run plays (no room sequencer, no side mode) is reported
// once by its id and type and left out of the pages; the others stay.
TEST_F(ActiveWindowTest, ARowOfATypeWithoutARunIsReportedOnceAndLeftOut) {
  const roomfall::test::TestStageTables tables({{"Stage_Level_activity",
                                                 "ID,Type,Notes,Difficult,StageLevel,LevelCondition,Number",
                                                 {"1001,3,no such mode,1,X,1,3", "1301,9,Gold vault,1,GV,1,3"}}});
  for (int opening = 0; opening < 2; ++opening) {
    ActiveUICtrl* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Names(w), (Texts{"Gold vault / 剩余次数：3"}));
    WindowUI::CloseWindow(WindowID::WindowID_Active);
  }
  EXPECT_EQ(reports, (Texts{"ActiveUICtrl: ActiveID:1001 Type:3 has no run; it is left out"}));
  EXPECT_FALSE(ActivityRunStart::Pending());
}

TEST_F(ActiveWindowTest, TheHubsBattlePageHasTheActivitiesButtonWhereTheScriptWiresIt) {
  WindowUI::ShowWindow(WindowID::WindowID_Main);
  auto hub = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("MainModuleMediator"));
  ASSERT_TRUE(hub && hub->Panel() != nullptr);
  engine::Transform* button = hub->Panel()->transform()->Find("Pager/Content/2_battle/2Battle/offset/Button_Active");
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->gameObject()->GetComponent<ButtonCtrl>(), nullptr);
}

}  // namespace
