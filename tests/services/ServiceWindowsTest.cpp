// The services' own windows against the game's panels: the in-house video
// ad's countdown, its finish callback after the window has gone, a bad record
// and a clip that never plays; the receipt window's lines; the rating
// window's pause balance and the game-over window it leaves behind.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "platform/device/VideoPlayer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "services/device/DeviceInfo.h"
#include "services/windows/AdInsideUICtrl.h"
#include "services/windows/ChangeAccountUICtrl.h"
#include "services/windows/LoginUICtrl.h"
#include "services/windows/PurChaseOKUICtrl.h"
#include "services/windows/RateModuleMediator.h"
#include "services/windows/RateUrlManager.h"
#include "tables/TableSource.h"
#include "ui/UiFixture.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

// The build supplies this path, and SetUp gives it to both the resource loader and the table
// source so that the two read the same content.
const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Takes the place of the web view: each address is written down and reported as shown. The list
// belongs to the fixture and is held by reference, so the view must not be used once the fixture
// is destroyed.
class RecordingView final : public WebView {
 public:
  explicit RecordingView(std::vector<std::string>& shown) : shown_(shown) {}
  bool Show(const std::string& url) override {
    shown_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string>& shown_;
};

class ServiceWindowsTest : public uitest::UiTest {
 protected:
  // The content roots, the save folder and the web view are set before MakeScene, so the scene is
  // built with them in place. The game state starts as eGaming; tests of windows that belong to
  // the main screen switch it to eMain themselves.
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kContent);
    TableTool::TableSource::SetContentRoot(kContent.string());
    LanguageManager::ResetInstance();
    std::filesystem::create_directories(dir_ / "data" / "Save");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    RateUrlManager::Reset();
    EssentialKit::SetWebView(std::make_unique<RecordingView>(shown));
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eGaming);
  }
  // Windows are closed first and given 30 steps, half a second, to finish closing while the web
  // view and the saves are still there. The base teardown comes last.
  void TearDown() override {
    WindowUI::CloseAllWindows();
    Steps(30);
    EssentialKit::Reset();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // Finds a mediator by its registered name and casts its controller to the wanted type. The
  // result is null when no such mediator is registered or the controller is of another type, and
  // the caller does not own it.
  template <class Ctrl>
  static Ctrl* CtrlOf(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<Ctrl*>(m->ctrl()) : nullptr;
  }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  // Counts the logged errors that contain the text. One entry adds one at most, even if the text
  // occurs in it twice, so tests can demand exactly one report.
  int Errors(const std::string& part) const {
    int n = 0;
    for (const std::string& e : errors) n += e.find(part) != std::string::npos;
    return n;
  }
  // Addresses asked of the web view, in order, over the whole test.
  std::vector<std::string> shown;
};

// The seconds left are cut to a whole number, not rounded, while the ring's fill follows the exact
// fraction.
TEST_F(ServiceWindowsTest, TheCountdownShowsWholeSecondsLeftAndEmptiesTheRing) {
  struct Case {
    float current;
    const char* text;
    float fill;
  };
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("ring");
  auto* ring = o->AddComponent<AdInsideTimeCtrl>();
  ring->Image_Circle = o->AddComponent<engine::Image>();
  ring->Text_Time = engine::GameObject::Create("t", o->transform())->AddComponent<engine::Text>();
  ring->SetMax(15);
  // With a maximum of 15, a current time of 0.5 leaves 14.5 s: text "14", fill about 0.967. At
  // 14.2 the 0.8 s left already reads "0" although the ring still holds about 0.053.
  for (const Case& c :
       {Case{0, "15", 1}, Case{0.5f, "14", 1 - 0.5f / 15}, Case{14.2f, "0", 1 - 14.2f / 15}, Case{15, "0", 0}}) {
    SCOPED_TRACE(c.current);
    ring->SetCurrent(c.current);
    EXPECT_EQ(ring->Text_Time->text(), c.text);
    EXPECT_NEAR(ring->Image_Circle->fillAmount(), c.fill, 1e-5);
  }
}

// One step is a sixtieth of a second, so the 5 s clip lasts 300 steps. The checks fall at step 60,
// at step 260 and at step 380, and then ten seconds later.
TEST_F(ServiceWindowsTest, TheClipPlaysToItsEndThenTheWindowClosesAndCallsBackOnce) {
  int finished = 0;
  // Starts as true, so the check below fails both when the callback never runs and when it runs
  // with the window still up.
  bool openAtFinish = true;
  WindowUI::ShowAdInsideUI(0, [&](bool) {
    ++finished;
    openAtFinish = Open(WindowID::WindowID_AdInside);
  });
  ASSERT_TRUE(Open(WindowID::WindowID_AdInside));
  auto* ctrl = CtrlOf<AdInsideUICtrl>("AdInsideMediator");
  ASSERT_NE(ctrl, nullptr);
  ASSERT_NE(ctrl->mPlayer, nullptr);
  EXPECT_NEAR(ctrl->mPlayer->length(), 5.0, 1e-6) << "the content's clip: 20 frames at 4 a second";
  EXPECT_FLOAT_EQ(ctrl->mTimeCtrl->maxtime, 5);
  Steps(60);
  EXPECT_TRUE(ctrl->mPlayer->isPlaying());
  EXPECT_NE(ctrl->image->sprite(), nullptr) << "the image shows the clip's frame";
  // One of the five seconds has gone by.
  EXPECT_EQ(ctrl->mTimeCtrl->Text_Time->text(), "4");
  // A tap opens the promoted app's page; the clip plays on.
  ctrl->Button_shadow->onClick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], RateUrlManager::getAdUrl());
  EXPECT_TRUE(Open(WindowID::WindowID_AdInside));
  // 260 steps in all, about 4.3 s: the tap has neither ended the clip nor brought the callback
  // forward.
  Steps(200);
  EXPECT_EQ(finished, 0) << "nothing before the end";
  // 380 steps in all, about 6.3 s, which leaves room for the window to close after the clip's end
  // at 5 s.
  Steps(120);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(openAtFinish) << "the callback runs once the window is closed";
  // Ten more seconds, in which a second call would raise the count.
  Steps(600);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Errors("AdInsideUICtrl"), 0);
}

TEST_F(ServiceWindowsTest, ABadRecordOrAClipThatNeverPlaysClosesWithoutTheCallback) {
  // A proxy that holds something else: closed at once, reported.
  Facade::Instance()->RegisterProxy(std::make_shared<Proxy>("AdInsideProxy", std::any(42)));
  // Opened by its id and not through ShowAdInsideUI, so the number 42 registered above is the
  // record that the window finds.
  WindowUI::ShowWindow(WindowID::WindowID_AdInside);
  Steps(30);
  EXPECT_FALSE(Open(WindowID::WindowID_AdInside));
  EXPECT_EQ(Errors("AdInsideProxy is invalid."), 1);
  // A clip that cannot be loaded never prepares: given up after the margin.
  int finished = 0;
  WindowUI::ShowAdInsideUI(1, [&](bool) { ++finished; });
  auto* ctrl = CtrlOf<AdInsideUICtrl>("AdInsideMediator");
  ASSERT_NE(ctrl, nullptr);
  // The window is already open with its usual clip. Changing the path on the live player and
  // calling OnOpen by hand starts the opening again with a clip that cannot load.
  ctrl->mPlayer->clip = "Video/NoSuchClip/clip";
  ctrl->OnOpen();
  // Stops half a second short of the margin, where the window must still be waiting. The 60 steps
  // that follow end half a second past it, so the limit is checked from both sides.
  Steps(static_cast<int>(AdInsideUICtrl::kStuckMargin * 60) - 30);
  EXPECT_TRUE(Open(WindowID::WindowID_AdInside));
  Steps(60);
  EXPECT_FALSE(Open(WindowID::WindowID_AdInside));
  EXPECT_EQ(Errors("the clip did not play to its end"), 1);
  // Giving up is not a finish: whoever waits for the callback hears nothing.
  EXPECT_EQ(finished, 0);
  // The controller is still reachable after its window closed, so the usual path is put back on
  // it.
  ctrl->mPlayer->clip = "Video/AdInside/clip";
}

// A receipt of n characters gives n / 1000 + 1 lines, with the division rounded down. An exact
// multiple therefore ends in a remainder of nothing, shown as "empty": 2000 characters give 1000,
// 1000 and "empty", and no characters give that one line alone.
TEST_F(ServiceWindowsTest, AReceiptIsCutIntoLinesOfAThousandCharacters) {
  struct Case {
    std::string receipt;
    std::vector<size_t> lengths;  // in characters; 0 marks the line "empty"
  };
  // Each é takes two bytes in UTF-8, so this is 1001 characters in 2002 bytes. Cutting by bytes
  // would give three lines instead of the expected two.
  std::string wide;
  for (int i = 0; i < 1001; ++i) wide += "é";
  for (const Case& c : {Case{"", {0}}, Case{std::string(999, 'a'), {999}}, Case{std::string(1000, 'a'), {1000, 0}},
                        Case{std::string(2000, 'a'), {1000, 1000, 0}}, Case{std::string(2500, 'a'), {1000, 1000, 500}},
                        Case{wide, {1000, 1}}}) {
    SCOPED_TRACE(c.receipt.size());
    const std::vector<std::string> lines = PurChaseOKUICtrl::SplitReceipt(c.receipt);
    // Must stop the test on a mismatch, because the loop below indexes the expected lengths by
    // line.
    ASSERT_EQ(lines.size(), c.lengths.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      if (c.lengths[i] == 0) {
        EXPECT_EQ(lines[i], "empty");
        continue;
      }
      size_t chars = 0;
      // Counts the bytes that start a character. UTF-8 continuation bytes have the form 10xxxxxx
      // and are passed over: of C3 A9, only C3 counts.
      for (unsigned char ch : lines[i]) chars += (ch & 0xC0) != 0x80;
      EXPECT_EQ(chars, c.lengths[i]);
    }
  }
}

TEST_F(ServiceWindowsTest, TheReceiptWindowShowsOnlyTheLatestReceipt) {
  Game().SetGameState(GameManager::GameState::eMain);
  // The texts of the lines a player would see, in order. Inactive lines are left out, so lines
  // kept for later use do not count, and the list is empty when the window has no controller or
  // scroll area.
  auto visible = [] {
    auto* ctrl = CtrlOf<PurChaseOKUICtrl>("PurChaseOKMediator");
    std::vector<std::string> lines;
    if (ctrl == nullptr || ctrl->mScrollRect == nullptr) return lines;
    engine::Transform* content = ctrl->mScrollRect->content()->transform();
    for (std::size_t i = 0; i < content->childCount(); ++i) {
      engine::GameObject* line = content->GetChild(i)->gameObject();
      if (line->activeSelf()) lines.push_back(line->GetComponent<engine::Text>()->text());
    }
    return lines;
  };
  PurChaseOKUICtrl::Show({1, "T-1", std::string(2500, 'r')});
  ASSERT_TRUE(Open(WindowID::WindowID_PurchaseOK));
  EXPECT_EQ(visible().size(), 3u);
  EXPECT_EQ(CtrlOf<PurChaseOKUICtrl>("PurChaseOKMediator")->Text_ID->text(), "T-1");
  EXPECT_EQ(CtrlOf<PurChaseOKUICtrl>("PurChaseOKMediator")->Text_Title->text(), "读取消息流失败");
  CtrlOf<PurChaseOKUICtrl>("PurChaseOKMediator")->Button_Close->onClick();
  Steps(30);
  EXPECT_FALSE(Open(WindowID::WindowID_PurchaseOK));
  // The first receipt needed three lines and this one needs one. A line left active from before
  // would show up in the list.
  PurChaseOKUICtrl::Show({1, "T-2", ""});
  EXPECT_EQ(visible(), std::vector<std::string>{"empty"});
  EXPECT_EQ(CtrlOf<PurChaseOKUICtrl>("PurChaseOKMediator")->Text_ID->text(), "T-2");
}

TEST_F(ServiceWindowsTest, EitherRatingButtonLeavesTheGameOverWindowAndThePauseAsBefore) {
  // The counter is static and may already have moved, so only the growth from here is compared.
  const int lookups = RateModuleMediator::lookups;
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    // Closing everything has to bring back exactly this state, which shows that each pause taken
    // on opening was given back.
    const bool pausedBefore = GameLogic::Paused();
    WindowUI::ShowWindow(WindowID::WindowID_Rate);
    ASSERT_TRUE(Open(WindowID::WindowID_Rate));
    EXPECT_TRUE(GameLogic::Paused());
    // The buttons are static members of the mediator, shared by both rounds, and are read only
    // after the window has opened.
    ButtonCtrl* button = ok ? RateModuleMediator::Button_OK.Get() : RateModuleMediator::Button_Refuse.Get();
    ASSERT_NE(button, nullptr);
    button->onClick();
    Steps(30);
    EXPECT_FALSE(Open(WindowID::WindowID_Rate));
    EXPECT_TRUE(Open(WindowID::WindowID_GameOver));
    // The game-over window holds a pause of its own while it is up.
    WindowUI::CloseWindow(WindowID::WindowID_GameOver);
    Steps(30);
    EXPECT_EQ(GameLogic::Paused(), pausedBefore);
  }
  EXPECT_EQ(RateModuleMediator::lookups, lookups + 1) << "the second opening reuses the widgets";
  // The list covers both rounds, so a single address means that refusing opened no page.
  ASSERT_EQ(shown.size(), 1u) << "only OK leaves for the store page";
  EXPECT_EQ(shown[0], RateUrlManager::getAppUrl());
}

// The start-up screen: the main window 0.2 s after it opened, the screen
// itself gone by 1.0 s, with nothing due only the main window left.
TEST_F(ServiceWindowsTest, TheStartUpScreenBringsUpTheMainWindowThenLeaves) {
  Game().SetGameState(GameManager::GameState::eMain);
  LocalSave::Instance().InitData();
  WindowUI::ShowWindow(WindowID::WindowID_Login);
  ASSERT_TRUE(Open(WindowID::WindowID_Login));
  // 11 steps are about 0.18 s, just short of the 0.2 s delay; the two after them reach about 0.22
  // s.
  Steps(11);
  EXPECT_FALSE(Open(WindowID::WindowID_Main));
  Steps(2);
  EXPECT_TRUE(Open(WindowID::WindowID_Main));
  // The start-up screen stays over the main window while it fades.
  ASSERT_TRUE(Open(WindowID::WindowID_Login));
  auto* login = CtrlOf<LoginUICtrl>("LoginMediator");
  ASSERT_NE(login, nullptr);
  ASSERT_NE(login->mCanvasGroup, nullptr);
  EXPECT_FLOAT_EQ(login->mCanvasGroup->alpha(), 1.0f);
  Steps(32);  // 0.75 s: half way through the fade
  EXPECT_TRUE(Open(WindowID::WindowID_Login));
  // The fade runs from 0.5 s to 1.0 s, so step 45 is its middle. The tolerance of 0.05 is worth
  // about one and a half steps.
  EXPECT_NEAR(login->mCanvasGroup->alpha(), 0.5f, 0.05f);
  // 62 steps in all, about 1.03 s, just past the end of the fade.
  Steps(17);
  EXPECT_FALSE(Open(WindowID::WindowID_Login));
  EXPECT_TRUE(Open(WindowID::WindowID_Main));
  EXPECT_FALSE(Open(WindowID::WindowID_CheckBattleIn));
  EXPECT_FALSE(Open(WindowID::WindowID_AdHarvest));
}

TEST_F(ServiceWindowsTest, TheAccountChangeButtonsRunTheOpenersCallbacks) {
  Game().SetGameState(GameManager::GameState::eMain);
  // Without a proxy: one report, and refuse only closes.
  WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
  auto* ctrl = CtrlOf<ChangeAccountUICtrl>("ChangeAccountMediator");
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(Errors("OnOpen ChangeAccountProxy is null"), 1);
  // With no callback to run, confirming must do no harm and must not keep the refuse button from
  // closing the window.
  ctrl->Button_Sure->onClick();
  ctrl->Button_Refuse->onClick();
  Steps(30);
  EXPECT_FALSE(Open(WindowID::WindowID_ChangeAccount));
  // With callbacks: confirm twice runs twice and stays; refuse closes first.
  int sure = 0, refused = 0;
  bool openAtRefuse = true;
  // The confirm callback comes first, then the refuse one. Both capture locals of this test by
  // reference.
  ChangeAccountUICtrl::Show({[&] { ++sure; },
                             [&] {
                               ++refused;
                               openAtRefuse = Open(WindowID::WindowID_ChangeAccount);
                             }});
  // Looked up again, since the window was closed and reopened after the first pointer was taken.
  ctrl = CtrlOf<ChangeAccountUICtrl>("ChangeAccountMediator");
  ASSERT_NE(ctrl, nullptr);
  ctrl->Button_Sure->onClick();
  ctrl->Button_Sure->onClick();
  EXPECT_EQ(sure, 2);
  EXPECT_TRUE(Open(WindowID::WindowID_ChangeAccount));
  // No step is run between the click and the checks, so both the closing and the callback have to
  // happen inside the click, in that order.
  ctrl->Button_Refuse->onClick();
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(openAtRefuse);
  // Still the one report from the first opening: a window opened with callbacks adds none.
  EXPECT_EQ(Errors("ChangeAccountProxy"), 1);
}

}  // namespace
