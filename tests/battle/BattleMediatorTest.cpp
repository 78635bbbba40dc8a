// The battle window's mediator: the mode panel made once per mode and shown
// again later, the camera's start animation of the level panel, the run
// set-up at every opening, forwarding to the panel's controller, and a mode
// without a panel.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/BattleModuleMediator.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/links/RunFlowLink.h"
#include "framework/links/SdkManagerLink.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"

namespace {

using battletest::BattleTest;
using GameMode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

// A panel controller that answers queries and keeps what it is told.
class RecordingCtrl : public MediatorCtrlBase {
 public:
  static inline std::vector<std::string> told;
  void OnHandleNotification(const std::string& name, const std::any&) override { told.push_back(name); }
  void OnLanguageChange() override { told.push_back("language"); }
  std::any OnGetEvent(const std::string& name) override { return name + " answered"; }

 protected:
  void OnInit() override { told.push_back("init"); }
  void OnClose() override { told.push_back("close"); }
};
const bool kRecording = [] {
  engine::ComponentTypes::Register<RecordingCtrl>("RecordingCtrl");
  return true;
}();

class BattleMediatorTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    RecordingCtrl::told.clear();
    Template("UIPanel/BattleUI/BattleChallengePanel101",
             R"({"name": "panel", "children": [{"name": "ctrl", "components": [{"type": "RecordingCtrl"}]}]})");
    RunFlowLink::Get().PlayCameraStartAnimate = [this] { ++startAnimations; };
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    Save();
    holders = engine::GameObject::Create("holders");
    holders->AddComponent<HoldManager>();
    holders->AddComponent<ReleaseManager>();
    window = engine::GameObject::Create("BattleUI");
  }

  int SetUps() const {
    return static_cast<int>(std::count(log.begin(), log.end(), "8023 ReleaseModeManager HandleInit"));
  }

  engine::Ref<engine::GameObject> holders, window;
  int startAnimations = 0;
  std::vector<std::string> reports;
};

TEST_F(BattleMediatorTest, ABombDodgePanelIsMadeOnceAndShownAgain) {
  GameLogic::BattleData().SetMode(GameMode::eBombDodge, Source::eActivity);
  BattleModuleMediator first;
  first.Register(window.Get());
  MediatorCtrlBase* ctrl = BattleModuleMediator::mCurrentModeCtrl();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->gameObject()->transform()->parent()->gameObject()->name(), "panel");
  EXPECT_EQ(SetUps(), 1);

  // Forwarding while the window is open.
  first.HandleNotification("BATTLE_GAMEOVER", {});
  first.HandleNotification("NOT_WANTED", {});
  first.LanguageChange();
  EXPECT_EQ(std::any_cast<std::string>(first.GetEvent(BattleModuleMediator::Event_GetGoldPosition)),
            "Event_GetGoldPosition answered");
  first.Remove();
  EXPECT_FALSE(ctrl->gameObject()->activeSelf());

  // A later bomb-dodge run shows the same controller again.
  BattleModuleMediator second;
  second.Register(window.Get());
  EXPECT_EQ(BattleModuleMediator::mCurrentModeCtrl(), ctrl);
  EXPECT_TRUE(ctrl->gameObject()->activeSelf());
  EXPECT_EQ(RecordingCtrl::told, (std::vector<std::string>{"init", "BATTLE_GAMEOVER", "language", "close"}));
  EXPECT_EQ(startAnimations, 0);
  EXPECT_EQ(SetUps(), 2);
}

TEST_F(BattleMediatorTest, AMainChapterOpeningPlaysTheCameraAnimationEachTime) {
  GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
  BattleModuleMediator mediator;
  mediator.Register(window.Get());
  mediator.Remove();
  mediator.Register(window.Get());
  EXPECT_EQ(startAnimations, 2);
  EXPECT_EQ(BattleModuleMediator::mCurrentModeCtrl(), nullptr);
  EXPECT_FALSE(mediator.GetEvent(BattleModuleMediator::Event_GetGoldPosition).has_value());
  EXPECT_EQ(SetUps(), 2);
}

TEST_F(BattleMediatorTest, AModeWithoutAPanelStopsBeforeTheSetUp) {
  GameLogic::BattleData().SetMode(GameMode::eNone, Source::eActivity);
  BattleModuleMediator mediator;
  mediator.Register(window.Get());
  EXPECT_EQ(
      reports,
      (std::vector<std::string>{"BattleModuleMediator: In BattleModuleMediator the GameNode.eNone is not achieve!"}));
  EXPECT_EQ(SetUps(), 0);
}

}  // namespace
