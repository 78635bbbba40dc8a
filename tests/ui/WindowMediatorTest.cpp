// Window mediators: showing, hiding and caching panels, the pop-up frame's
// delayed hide, the order of the hooks, the controller forwarding of a
// controller-driven window, the fit to the screen, and the async loader.
#include <algorithm>

#include "TestWindows.h"
#include "UiFixture.h"
#include "framework/links/GameLogic.h"
#include "platform/render/Screen.h"
#include "platform/widgets/RectTransform.h"
#include "ui/window/LoadSyncCtrl.h"
#include "ui/window/MaskModuleMediator.h"

namespace {

using uitest::HookLog;
using uitest::UiTest;
using W = WindowID;

// Drives window mediators through WindowUI and the facade against templates written to disk, and
// reads the outcome from the scene and from HookLog. A test shows or closes a window, steps the
// engine by a known time and compares hook order or active state. HookLog is shared, so it has to
// be cleared before each stretch that is compared. The last two tests go below the window manager,
// to the controller's size fit and the template loader.
class WindowMediatorTest : public UiTest {
 protected:
  // The base set-up has to run first: it resets the engine and makes the content directory that
  // Panel and FromGameContent write into.
  void SetUp() override {
    UiTest::SetUp();
    uitest::RegisterTestWindows();
    MakeScene();
    HookLog().clear();
    Panel("SettingUIPanel");
    Panel("MainUIPanel");
    Panel("GoldBuyUIPanel", "LoggedCtrl");
    FromGameContent("UIPanel/ACommon/PopUpParent");
    FromGameContent("UIPanel/ACommon/FrontEventCtrl");
  }
  static engine::GameObject* Frame(const char* name) {
    engine::Transform* t = GameNode::m_FrontEvent()->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
};

// The step counts bracket the hide delay: after 0.12 s the frame is still active, after 0.2 s it
// is not. The 20 steps after reopening add 0.4 s, so a hide left pending from the first close
// would have struck by then.
TEST_F(WindowMediatorTest, APopUpShowsInItsFrameAndHidesItAfterTheDelayUnlessReopened) {
  WindowUI::ShowWindow(W::WindowID_Setting);
  engine::GameObject* frame = Frame("SettingMediator");
  ASSERT_NE(frame, nullptr);
  engine::Transform* panel = frame->transform()->Find("SettingUIPanel");
  ASSERT_NE(panel, nullptr);

  WindowUI::CloseWindow(W::WindowID_Setting);
  Steps(6, 0.02f);  // 0.12 s: still shown
  EXPECT_TRUE(frame->activeSelf());
  WindowUI::ShowWindow(W::WindowID_Setting);  // re-opened in time: the pending hide is cancelled
  Steps(20, 0.02f);
  EXPECT_TRUE(frame->activeSelf());

  WindowUI::CloseWindow(W::WindowID_Setting);
  Steps(10, 0.02f);  // 0.2 s, paused game or not
  EXPECT_FALSE(frame->activeSelf());
}

TEST_F(WindowMediatorTest, ACachedWindowSkipsItsOneTimeHookAndLanguageComesBeforeTheHandler) {
  WindowUI::ShowWindow(W::WindowID_Main);
  EXPECT_EQ(HookLog(), (std::vector<std::string>{"MainModuleMediator.before", "MainModuleMediator.once",
                                                 "MainModuleMediator.every", "MainModuleMediator.language"}));
  engine::GameObject* panel = GameNode::m_UIMain()->transform()->Find("MainUIPanel")->gameObject();
  WindowUI::CloseWindow(W::WindowID_Main);
  EXPECT_FALSE(panel->activeSelf());
  HookLog().clear();
  WindowUI::ShowWindow(W::WindowID_Main);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(HookLog(), (std::vector<std::string>{"MainModuleMediator.before", "MainModuleMediator.every",
                                                 "MainModuleMediator.language"}));
  // The language notification runs the language hook and then still reaches the handler; one such
  // as Extra reaches the handler alone.
  HookLog().clear();
  Facade::Instance()->SendNotification("PUB_LANGUAGE_UPDATE");
  Facade::Instance()->SendNotification("Extra");
  EXPECT_EQ(HookLog(),
            (std::vector<std::string>{"MainModuleMediator.language", "MainModuleMediator.hear PUB_LANGUAGE_UPDATE",
                                      "MainModuleMediator.hear Extra"}));
}

TEST_F(WindowMediatorTest, AControllerIsInitialisedAgainAtEveryAccess) {
  WindowUI::ShowWindow(W::WindowID_GoldBuy);
  // Two initBefore/init pairs in one showing: the controller is fetched once for the open hook and
  // again for the language hook.
  EXPECT_EQ(HookLog(), (std::vector<std::string>{"ctrl.initBefore", "ctrl.init", "ctrl.open", "ctrl.initBefore",
                                                 "ctrl.init", "ctrl.language"}));
  HookLog().clear();
  Facade::Instance()->SendNotification("PUB_UI_UPDATE_PING");
  EXPECT_EQ(HookLog(), (std::vector<std::string>{"ctrl.initBefore", "ctrl.init", "ctrl.hear PUB_UI_UPDATE_PING"}));
  // Holding the mediator here lets the test ask it for its controller after the window is closed
  // and the panel destroyed.
  auto mediator = Facade::Instance()->RetrieveMediator("GoldBuyMediator");
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(std::any_cast<std::string>(mediator->GetEvent("GetEvent_GetGoldPosition")), "GetEvent_GetGoldPosition!");
  HookLog().clear();
  WindowUI::CloseWindow(W::WindowID_GoldBuy);
  EXPECT_EQ(HookLog().back(), "ctrl.close");

  // Once the sweep destroyed the panel there is no controller.
  WindowMediator::RemoveCache("GoldBuyMediator");
  Steps(1);
  EXPECT_EQ(std::static_pointer_cast<MediatorBase>(mediator)->ctrl(), nullptr);
}

// The height stays 750 and the width is 750 times the screen's aspect, capped at 1666. For
// 2400x1080 that is 1666.67, cut to 1666; for 1280x720 it is 1333.33; for 1024x768 it is exactly
// 1000.
TEST_F(WindowMediatorTest, AControllerFitsItsRectangleToTheScreenUnlessToldNot) {
  struct Case {
    int screenW, screenH;
    float expectW, expectH;
  };
  Zek::link::GameLogic::SetScreenSize(1666, 750);
  for (const Case& c :
       {Case{2400, 1080, 1666, 750}, Case{1280, 720, 750.0f * 1280 / 720, 750}, Case{1024, 768, 1000, 750}}) {
    engine::Screen::SetSize(c.screenW, c.screenH);
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("ctrl");
    o->AddComponent<engine::RectTransform>();
    auto* ctrl = o->AddComponent<uitest::LoggedCtrl>();
    ctrl->Init();
    const engine::Vector2 size = o->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_NEAR(size.x, c.expectW, 0.01) << c.screenW;
    EXPECT_NEAR(size.y, c.expectH, 0.01) << c.screenW;
    // With bInitSize off, a second Init must leave the size as set, here 10 wide.
    ctrl->bInitSize = false;
    o->GetComponent<engine::RectTransform>()->SetSizeDelta({10, 20});
    ctrl->Init();
    EXPECT_EQ(o->GetComponent<engine::RectTransform>()->sizeDelta().x, 10);
  }
  // The screen size is global, so it is put back for the tests that follow.
  engine::Screen::Reset();
}

TEST_F(WindowMediatorTest, TheLoaderCallsBackOnceEvenForAMissingTemplateAndThenGoes) {
  EXPECT_EQ(LoadSyncCtrl::Load("UIPanel/MainUIPanel", nullptr), nullptr);
  int calls = 0;
  bool gotTemplate = false;
  LoadSyncCtrl* ok = LoadSyncCtrl::Load("UIPanel/MainUIPanel", [&](const auto& t) {
    ++calls;
    gotTemplate = static_cast<bool>(t);
  });
  ASSERT_NE(ok, nullptr);
  // The Ref turns false once the loader's object is destroyed, which the raw component pointer
  // cannot show.
  engine::Ref<engine::GameObject> okObject = ok->gameObject();
  EXPECT_EQ(okObject->name(), "LoadSyncCtrl.Load[UIPanel/MainUIPanel]");
  LoadSyncCtrl* missing = LoadSyncCtrl::Load("UIPanel/Nothing", [&](const auto& t) {
    ++calls;
    EXPECT_FALSE(t);
  });
  engine::Ref<engine::GameObject> missingObject = missing->gameObject();
  LoadSyncCtrl* dropped = LoadSyncCtrl::Load("UIPanel/MainUIPanel", [&](const auto&) { calls += 100; });
  // Dropped before any step has run, so its callback must stay silent; had it run, calls would be
  // 102 and not 2.
  dropped->DeInit();
  Steps(4);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(gotTemplate);
  EXPECT_FALSE(okObject);
  EXPECT_FALSE(missingObject);
}

}  // namespace
