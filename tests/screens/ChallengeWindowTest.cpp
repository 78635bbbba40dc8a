// The challenges window against the game's own panels and activity table:
// the ladder of stops with the card of the current challenge, the entry
// animation right after a win, the rewards' texts, closing that drops the
// prepared challenge and the button that starts the challenge's run.
#include "../ui/UiFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kChallengeWindowContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using Texts = std::vector<std::string>;

// Runs each test on a fresh save with the real content and English texts, so the expected strings
// are literal. Tests open the window through Open(), advance it with Steps() and read the card
// back as one string from Card().
class ChallengeWindowTest : public uitest::UiTest {
 protected:
  // Order matters: the content roots, language and save folder are set before the save data and
  // stage tables are initialised, and the scene is made last.
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kChallengeWindowContent);
    TableTool::TableSource::SetContentRoot(kChallengeWindowContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    // Each report is kept as "tag: message" and the third argument is dropped. Tests compare these
    // strings exactly or expect none.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    LocalSave::Instance().InitData();
    TableTool::StageTables::Instance().StartupInit();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    WindowUI::CloseAllWindows();
    // Opening the window prepares a challenge in the battle data, which is reached statically and
    // so is not tied to one fixture. Without this reset the id could carry over into the next
    // test.
    GameLogic::BattleData().SetActiveID(0);
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // Gives null when the mediator is not registered or its controller has another type, so callers
  // assert on the result before using it.
  ChallengeUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_Challenge);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("ChallengeMediator"));
    return m ? dynamic_cast<ChallengeUICtrl*>(m->ctrl()) : nullptr;
  }
  // The card: title, reward count, and its scale.
  static std::string Card(ChallengeUICtrl* w) {
    ChallengeInfoCtrl* card = w->mInfoCtrl;
    // The scale is cut to four characters, not rounded: 1.0 prints as "1.000000" and becomes
    // "1.00", while 0.999 would become "0.99". A card still growing therefore does not match.
    return card->Text_Title->text() + " / " + card->Text_RewardCount->text() + " / " +
           std::to_string(card->transform()->localScale().x).substr(0, 4);
  }
  // Pages count from 0, so challenge 1 is page 0 and challenge 13 is page 12.
  static int Page(ChallengeUICtrl* w) { return w->mScrollRect->CurrentPage(); }
  std::vector<std::string> reports;
};

TEST_F(ChallengeWindowTest, ANewPlayerSeesEveryStopAndTheFirstChallengeWithoutAnimation) {
  ChallengeUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  Texts stops;
  // Each stop becomes its number plus "-" when its dots are active or "|" when they are not, so
  // one comparison checks order, count and connectors.
  for (ChallengeOneCtrl* s : w->Stops()) stops.push_back(s->Text_ID->text() + (s->dots->activeSelf() ? "-" : "|"));
  // The last stop has no connector.
  EXPECT_EQ(stops, (Texts{"1-", "2-", "3-", "4-", "5-", "6-", "7-", "8-", "9-", "10-", "11-", "12-", "13|"}));
  EXPECT_EQ(Page(w), 0);
  // Opening alone prepares the challenge; no button has been pressed yet.
  EXPECT_EQ(GameLogic::BattleData().ActiveID(), 2101);
  Steps(30);
  // A currency reward shows its bare count.
  EXPECT_EQ(Card(w), "Challenge 1 / 500 / 1.00");
  EXPECT_EQ(w->mInfoCtrl->Text_SuccessContent->text(), "Goal");
  EXPECT_EQ(w->mInfoCtrl->Text_RewardContent->text(), "Reward");
  EXPECT_EQ(w->mInfoCtrl->Text_ChallengeButton->text(), "Start");
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ChallengeWindowTest, RightAfterAWinTheCardShrinksTheRowScrollsOnAndTheNextCardGrows) {
  // The win has to come before Open(), because the window picks its entry animation from the
  // first-in flag this sets.
  LocalSave::Instance().ChallengeSucceed();
  ASSERT_TRUE(LocalSave::Instance().Challenge_IsFirstIn());
  ChallengeUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // The beaten challenge first, behind the input mask.
  EXPECT_EQ(Page(w), 0);
  // The checks bracket the switch: after 20 steps challenge 1 is still at full size behind the
  // mask, and after 32 the page has already moved on.
  Steps(20);
  EXPECT_EQ(Card(w), "Challenge 1 / 500 / 1.00");
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  // Half a second in: the flag is cleared, the card folds, the mask goes.
  Steps(12);
  EXPECT_FALSE(LocalSave::Instance().Challenge_IsFirstIn());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  EXPECT_EQ(Page(w), 1);
  Steps(60);
  // An equipment reward counts with its unit.
  EXPECT_EQ(Card(w), "Challenge 2 / 2个 / 1.00");
  EXPECT_EQ(GameLogic::BattleData().ActiveID(), 2102);
  // The next opening goes straight to challenge 2.
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
  w = Open();
  EXPECT_EQ(Page(w), 1);
  Steps(30);
  EXPECT_EQ(Card(w), "Challenge 2 / 2个 / 1.00");
}

TEST_F(ChallengeWindowTest, PastTheLastChallengeTheLastStaysOnShow) {
  // Thirteen wins use up all thirteen stops. The page must stop at 12, the last valid index, even
  // though no challenge follows.
  for (int i = 0; i < 13; ++i) LocalSave::Instance().ChallengeSucceed();
  ChallengeUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  Steps(100);
  EXPECT_EQ(Page(w), 12);
  EXPECT_EQ(Card(w), "Challenge 13 / 1500 / 1.00");
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
}

TEST_F(ChallengeWindowTest, CloseDropsThePreparedChallengeAndTheButtonStartsItsRun) {
  for (const char* button : {"Button_Close", "Button_Shadow"}) {
    SCOPED_TRACE(button);
    ChallengeUICtrl* w = Open();
    ASSERT_NE(w, nullptr);
    (std::string(button) == "Button_Close" ? w->Button_Close : w->Button_Shadow)->onClick();
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Challenge));
    EXPECT_EQ(GameLogic::BattleData().Challenge(), nullptr);
  }
  ChallengeUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // This also closes the window, but unlike the two close buttons it must keep the prepared
  // challenge, since the run is built on it.
  w->mInfoCtrl->Button_Challenge->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Challenge));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Battle));
  BattleModuleData& run = GameLogic::BattleData();
  EXPECT_EQ(run.ActiveID(), 2101);
  EXPECT_EQ(run.GetMode(), BattleModuleData::GameMode::eLevel);
  // The run uses the ordinary level mode, so this flag is what tells it apart from a main chapter.
  EXPECT_FALSE(run.isEnterSourceMain());
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ChallengeWindowTest, ARewardWithTooFewNumbersIsReportedAndTheCardStillShows) {
  TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(2101);
  ASSERT_NE(row, nullptr);
  const std::vector<int32_t> kept = row->Reward;
  // Two numbers are one short of the three a reward needs. The edit goes into the shared table row
  // that the window reads while opening.
  row->Reward = {1, 1};
  ChallengeUICtrl* w = Open();
  // Restored before the assertion, because a failed ASSERT leaves the test at once and would keep
  // the shortened row in the shared table.
  row->Reward = kept;
  ASSERT_NE(w, nullptr);
  // Comparing the whole list also proves that the problem is reported exactly once.
  EXPECT_EQ(reports, (Texts{"ChallengeUICtrl: ActiveData[2101] reward.length < 3"}));
  EXPECT_EQ(w->mInfoCtrl->Text_Title->text(), "Challenge 1");
}

}  // namespace
