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
#include "framework/links/SdkManagerLink.h"
#include "maps/CameraControlM.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"
#include "ui/mvc/Facade.h"

namespace {

using battletest::BattleTest;
using GameMode = BattleModuleData::GameMode;
using Source = BattleModuleData::BattleSource;

// A panel controller that answers queries and keeps what it is told.
class RecordingCtrl : public MediatorCtrlBase {
 public:
  static inline std::vector<std::string> told;
  void OnHandleNotification(const Notification& n) override { told.push_back(n.Name); }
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
    // The battle camera rig, whose opening zoom the main chapter's panel starts.
    engine::GameObject* rigObject = engine::GameObject::Create("CameraControlM").Get();
    engine::GameObject* child = engine::GameObject::Create("Child", rigObject->transform()).Get();
    engine::GameObject::Create("Camera", child->transform())->AddComponent<engine::Camera>();
    rig = rigObject->AddComponent<CameraControlM>();
    Steps(1);
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    Save();
    holders = engine::GameObject::Create("holders");
    holders->AddComponent<HoldManager>();
    holders->AddComponent<ReleaseManager>();
    Template("UIPanel/BattleUI", R"({"name": "BattleUI"})");
  }

  // Opens the battle window through the default core, as the window manager
  // does; Close removes it again.
  // Each opening zoom it started is counted and taken away again.
  void Open() {
    Facade::Instance()->RegisterMediator(std::make_shared<BattleModuleMediator>());
    if (rig->mStartCtrl) {
      ++startAnimations;
      rig->RemoveStartAnimate();
    }
  }
  static void Close() { Facade::Instance()->RemoveMediator(BattleModuleMediator::NAME); }
  static std::any Ask(const std::string& query) {
    auto m = Facade::Instance()->RetrieveMediator(BattleModuleMediator::NAME);
    return m ? m->GetEvent(query) : std::any{};
  }

  int SetUps() const {
    return static_cast<int>(std::count(log.begin(), log.end(), "8023 ReleaseModeManager HandleInit"));
  }

  engine::Ref<engine::GameObject> holders;
  CameraControlM* rig = nullptr;
  int startAnimations = 0;
  std::vector<std::string> reports;
};

TEST_F(BattleMediatorTest, ABombDodgePanelIsMadeOnceAndShownAgain) {
  GameLogic::BattleData().SetMode(GameMode::eBombDodge, Source::eActivity);
  Open();
  MediatorCtrlBase* ctrl = BattleModuleMediator::mCurrentModeCtrl();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->gameObject()->transform()->parent()->gameObject()->name(), "panel");
  EXPECT_EQ(SetUps(), 1);

  // Forwarding while the window is open.
  Facade::Instance()->SendNotification("BATTLE_GAMEOVER");
  Facade::Instance()->SendNotification("NOT_WANTED");
  Facade::Instance()->SendNotification("PUB_LANGUAGE_UPDATE");
  EXPECT_EQ(std::any_cast<std::string>(Ask(BattleModuleMediator::Event_GetGoldPosition)),
            "Event_GetGoldPosition answered");
  Close();
  EXPECT_FALSE(ctrl->gameObject()->activeSelf());

  // A later bomb-dodge run shows the same controller again.
  Open();
  EXPECT_EQ(BattleModuleMediator::mCurrentModeCtrl(), ctrl);
  EXPECT_TRUE(ctrl->gameObject()->activeSelf());
  // Every registration also tells the language; a language change reaches
  // the language hook, then the notification handler. Each run's set-up
  // builds the bomb dodge's first room, whose type the panel hears.
  EXPECT_EQ(RecordingCtrl::told,
            (std::vector<std::string>{"init", "BATTLE_ROOM_TYPE", "language", "BATTLE_GAMEOVER", "language",
                                      "PUB_LANGUAGE_UPDATE", "close", "BATTLE_ROOM_TYPE", "language"}));
  EXPECT_EQ(startAnimations, 0);
  EXPECT_EQ(SetUps(), 2);
}

TEST_F(BattleMediatorTest, AMainChapterOpeningPlaysTheCameraAnimationEachTime) {
  GameLogic::BattleData().SetMode(GameMode::eLevel, Source::eWorld);
  Open();
  Close();
  Open();
  EXPECT_EQ(startAnimations, 2);
  EXPECT_EQ(BattleModuleMediator::mCurrentModeCtrl(), nullptr);
  EXPECT_FALSE(Ask(BattleModuleMediator::Event_GetGoldPosition).has_value());
  EXPECT_EQ(SetUps(), 2);
}

TEST_F(BattleMediatorTest, AModeWithoutAPanelStopsBeforeTheSetUp) {
  GameLogic::BattleData().SetMode(GameMode::eNone, Source::eActivity);
  Open();
  EXPECT_EQ(
      reports,
      (std::vector<std::string>{"BattleModuleMediator: In BattleModuleMediator the GameNode.eNone is not achieve!"}));
  EXPECT_EQ(SetUps(), 0);
}

}  // namespace
