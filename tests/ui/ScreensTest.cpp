// The shared pop-ups, the loading screen and the game-over window against
// the game's own window templates: the named parts the controllers look up,
// the records they read, the timeline of the loading screen and the pause
// counts each window holds.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "UiFixture.h"
#include "battle/BattleModuleData.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/progress/HarvestData.h"
#include "tables/TableSource.h"
#include "ui/screens/BattleLoadUICtrl.h"
#include "ui/screens/GameOverModuleMediator.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/UIResourceDefine.h"

namespace {

using uitest::UiTest;
using W = WindowID;
// Shows the shared windows from the runtime content folder, fetches each controller through its
// mediator, then clicks buttons or steps time and checks texts, callbacks, pause state and whether
// the window is still open. The fixture sets the content, table and save folders before it builds
// the scene, and gathers what reaches the report hook in `reports`. Language, save data and result
// modes sit behind singletons or static calls, so the fixture resets or clears them around each
// test.
const std::filesystem::path kScreensTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class ScreensTest : public UiTest {
 protected:
  // The base set-up runs first because `dir_` comes from it; the scene is built last, once
  // folders, language and the report hook are in place.
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kScreensTestContent);
    TableTool::TableSource::SetContentRoot(kScreensTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MakeScene();
  }
  void TearDown() override {
    LocalSave::Shutdown();
    // The result modes are held behind static calls, so without this a later test could meet a
    // panel of this test's scene.
    GameOverModuleMediator::ClearModes();
    UiTest::TearDown();
  }
  // Finds the mediator by the class name in the window's definition, then casts its controller.
  // Null means no such mediator or a controller of another class; the id itself must have a
  // definition, since the result of Find is dereferenced unchecked.
  template <class T>
  static T* Ctrl(W id) {
    auto mediator = std::dynamic_pointer_cast<MediatorBase>(
        Facade::Instance()->RetrieveMediator(UIResourceDefine::Find(id)->ClassName));
    return mediator ? dynamic_cast<T*>(mediator->ctrl()) : nullptr;
  }
  // Raises the click event directly, without pointer input. ASSERT_NE leaves only this helper, so
  // on a null button the test records a failure and runs on.
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
  }
  std::vector<std::string> reports;
};

TEST_F(ScreensTest, EveryWindowTemplateBuildsWithoutAReport) {
  int panels = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(kScreensTestContent / "UIPanel")) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\"layers\"") != std::string::npos) continue;  // an animation controller
    // Resource paths are relative to the content root and have no extension:
    // <root>/UIPanel/CharUI/EquipPropOne.json becomes UIPanel/CharUI/EquipPropOne.
    const std::string path = std::filesystem::relative(e.path(), kScreensTestContent).replace_extension().string();
    auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
    ASSERT_TRUE(source) << path;
    EXPECT_TRUE(engine::Instantiate(source)) << path;
    ++panels;
  }
  // Without a lower bound, a folder with no templates would pass, since the loop would check
  // nothing.
  EXPECT_GE(panels, 9);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensTest, TheQuestionClosesBeforeItsCallbackAndTheRefusalCallsNothing) {
  int calls = 0;
  // Starts true so that the later EXPECT_FALSE also fails if the callback never runs.
  bool openAtCall = true;
  WindowUI::ShowPopWindowUI("Title", "Body", [&] {
    ++calls;
    openAtCall = WindowUI::IsWindowOpened(W::WindowID_PopWindow);
  });
  auto* ctrl = Ctrl<PopWindowUICtrl>(W::WindowID_PopWindow);
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->Text_Title->text(), "Title");
  EXPECT_EQ(ctrl->Text_Content->text(), "Body");
  EXPECT_EQ(ctrl->Text_Sure->text(), "OK");
  EXPECT_EQ(ctrl->Text_Refuse->text(), "Cancel");
  Click(ctrl->Button_Sure);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(openAtCall);

  WindowUI::ShowPopWindowUI("T2", "B2", [&] { ++calls; });
  ctrl = Ctrl<PopWindowUICtrl>(W::WindowID_PopWindow);
  Click(ctrl->Button_Refuse);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_PopWindow));

  WindowUI::ShowPopWindowUI("T3", "B3", nullptr);  // no callback: either button just closes
  Click(Ctrl<PopWindowUICtrl>(W::WindowID_PopWindow)->Button_Sure);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_PopWindow));
}

TEST_F(ScreensTest, TheNoticeShowsItsCloseButtonOnlyWhenAsked) {
  for (bool showClose : {false, true}) {
    int calls = 0;
    WindowUI::ShowPopWindowOneUI("T", "C", "Fine", showClose, [&] { ++calls; });
    auto* ctrl = Ctrl<PopWindowOneUICtrl>(W::WindowID_PopWindowOne);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->Button_Close->gameObject()->activeSelf(), showClose);
    EXPECT_EQ(ctrl->Text_Sure->text(), "Fine");
    // Without a close button the sure button is clicked and the callback runs once; with one, the
    // close button is clicked and the count stays 0.
    Click(showClose ? ctrl->Button_Close : ctrl->Button_Sure);
    EXPECT_EQ(calls, showClose ? 0 : 1);
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_PopWindowOne));
  }
}

TEST_F(ScreensTest, AQuestionWithoutItsRecordIsReportedAndStaysOpen) {
  // The proxy has the name the controller looks up but holds a string, and the expected report
  // words that as null data.
  Facade::Instance()->RegisterProxy(std::make_shared<Proxy>("PopWindowProxy", std::string("not a record")));
  WindowUI::ShowWindow(W::WindowID_PopWindow);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_PopWindow));
  EXPECT_EQ(reports, (std::vector<std::string>{"PopWindowUICtrl: OnOpen PopWindowProxy.Data is null"}));
}

TEST_F(ScreensTest, TheLoadingScreenCallsBackAtItsThreeMomentsAndHoldsOnePause) {
  std::vector<std::string> seen;
  auto mark = [&](const char* what) {
    // The returned closure keeps `what` by value because it outlives this call, and notes the
    // pause state at the very moment it is called.
    return [&seen, what] { seen.push_back(std::string(what) + (GameLogic::Paused() ? " paused" : " running")); };
  };
  WindowUI::ShowLoading(mark("loading"), mark("end1"), mark("end2"), BattleLoadProxy::LoadingType::eMiss);
  auto* ctrl = Ctrl<BattleLoadUICtrl>(W::WindowID_BattleLoad);
  ASSERT_NE(ctrl, nullptr);
  const float T = ctrl->anitime;
  EXPECT_NEAR(T, 0.3f, 1e-4);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_FALSE(ctrl->loadingparent->activeSelf());
  EXPECT_EQ(ctrl->Text_Content->text(), "Loading...");
  const float dt = 0.01f;
  // Steps to an absolute time, not by a duration. `now` is static and so survives between calls;
  // runTo(0) sets it back. The half step in the condition absorbs rounding in the summed 0.01 s
  // frames.
  auto runTo = [&](float t) {
    static float now;
    if (t == 0) now = 0;
    while (now + dt / 2 < t) {
      Steps(1, dt);
      now += dt;
    }
  };
  runTo(0);
  // The first moment is due at 0.01 + 0.3 = 0.31 s, so nothing may have been called by about 0.295
  // s and exactly one call by about 0.325 s.
  runTo(0.01f + T - 0.015f);
  EXPECT_TRUE(seen.empty());
  runTo(0.01f + T + 0.015f);
  EXPECT_EQ(seen, (std::vector<std::string>{"loading paused"}));
  runTo(0.24f + T + 0.015f);
  EXPECT_EQ(seen, (std::vector<std::string>{"loading paused", "end1 paused"}));
  // The second callback still saw the pause, yet it is gone here: the window lets go of it after
  // that call, well before it closes.
  EXPECT_FALSE(GameLogic::Paused());
  // The end is due at 0.27 + 2 * 0.3 = 0.87 s, so the window must be open just before that and
  // closed by 0.89 s.
  runTo(0.27f + 2 * T - 0.015f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
  runTo(0.27f + 2 * T + 0.02f);
  EXPECT_EQ(seen.back(), "end2 running");
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
}

TEST_F(ScreensTest, GameOverReusesTheResultPanelOfItsModeAndCountsEachOpening) {
  LocalSave::Instance().InitData();
  Game().SetGameState(GameManager::GameState::eGaming);
  GameLogic::SetInGame(true);
  // The in-game flag is set once, before the loop. The first close clears it, so the second
  // opening also shows that the window does not depend on it.
  for (int i = 0; i < 2; ++i) {
    WindowUI::ShowWindow(W::WindowID_GameOver);
    EXPECT_TRUE(GameLogic::Paused());
    ASSERT_NE(GameOverModuleMediator::CurrentModeCtrl(), nullptr);
    EXPECT_EQ(GameOverModuleMediator::CurrentModeCtrl()->gameObject()->transform()->parent()->gameObject()->name(),
              "GameOverLevel");
    WindowUI::CloseWindow(W::WindowID_GameOver);
    EXPECT_FALSE(GameLogic::Paused());
    EXPECT_FALSE(GameLogic::InGame());
  }
  // Two openings leave one child, so the second reused the panel, while the saved counter still
  // rose to 2.
  EXPECT_EQ(GameNode::m_InGame()->transform()->Find("GameOverUI")->childCount(), 1u);
  EXPECT_EQ(LocalSave::Instance().SaveExtra->overopencount, 2);
}

TEST_F(ScreensTest, TheResultPanelGoesBySourceThenMode) {
  using Mode = BattleModuleData::GameMode;
  using Source = BattleModuleData::BattleSource;
  struct Case {
    Source source;
    Mode mode;
    const char* panel;
  };
  // The world and match sources override the mode, as in eMatch with eLevel giving the match
  // panel. Only the activity rows vary by mode, and eNone there yields an empty name.
  for (const Case& c : {Case{Source::eWorld, Mode::eChallenge101, "GameOverLevel"},
                        Case{Source::eMatch, Mode::eLevel, "GameOverMatchDefenceTime"},
                        Case{Source::eActivity, Mode::eGold1, "GameOverLevel"},
                        Case{Source::eActivity, Mode::eChallenge103, "GameOverChallenge"},
                        Case{Source::eActivity, Mode::eMatchDefenceTime, "GameOverMatchDefenceTime"},
                        Case{Source::eActivity, Mode::eNone, ""}}) {
    BattleModuleData run;
    run.SetMode(c.mode, c.source);
    EXPECT_EQ(GameOverModuleMediator::ResultPanel(run), c.panel);
  }
}

}  // namespace
