// The pause window against its template: the skill and equipment rows, the
// dropped skill without an icon, the sound toggle, the pause it holds and
// the way home that leaves no run to resume.
#include "UiFixture.h"
#include "battle/BattleModuleData.h"
#include "entities/EntityBase.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"
#include "ui/screens/PauseUICtrl.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/UIResourceDefine.h"

namespace {

using uitest::UiTest;
using W = WindowID;
const std::filesystem::path kPauseWindowContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Drives the pause window through WindowUI and its mediator as the game does, with a bare hero
// whose skill list each test chooses. Messages sent to Bugly_Report land in `reports` as "tag:
// message", the third argument dropped, so a test can compare them as plain strings.
class PauseWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kPauseWindowContent);
    TableTool::TableSource::SetContentRoot(kPauseWindowContent.string());
    LanguageManager::ResetInstance();
    // Saves go under the fixture's own `dir_`, so a test that writes a run doesn't touch other
    // save data.
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MakeScene();
    Game().SetGameState(GameManager::GameState::eGaming);
    hero = engine::GameObject::Create("hero");
    heroEntity = hero->AddComponent<EntityBase>();
    roomfall::test::SetRunHero(hero.Get());
    sound = engine::GameObject::Create("sound");
    sound->AddComponent<SoundManager>();
  }
  // The save singleton is shut down first, while what the base fixture set up still stands.
  void TearDown() override {
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // The list has to be on the hero before the window is shown, because the rows are filled from
  // it. The 30 steps of 0.02 s give that filling 0.6 s. Returns null when the mediator or its
  // controller isn't of the expected type.
  PauseUICtrl* Open(std::vector<int32_t> skills) {
    heroEntity->skillidList = std::move(skills);
    WindowUI::ShowWindow(W::WindowID_Pause);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("PauseModuleMediator"));
    Steps(30, 0.02f);  // the rows fill on real time
    return m ? dynamic_cast<PauseUICtrl*>(m->ctrl()) : nullptr;
  }
  // Positions of the active rows in child order; inactive children are skipped, so the size of the
  // result is the number of rows on show.
  static std::vector<float> Xs(engine::RectTransform* content) {
    std::vector<float> xs;
    for (size_t i = 0; i < content->transform()->childCount(); ++i) {
      engine::GameObject* o = content->transform()->GetChild(i)->gameObject();
      if (o->activeSelf()) xs.push_back(o->GetComponent<engine::RectTransform>()->anchoredPosition().x);
    }
    return xs;
  }
  engine::Ref<engine::GameObject> hero, sound;
  EntityBase* heroEntity = nullptr;
  std::vector<std::string> reports;
};

// Three rows sit 125 apart around 0, hence -125, 0, 125. At that spacing eight rows need 8 x 125 =
// 1000, and the content comes out 25 wider, at 1025. The second list repeats 1001 and 1002, and
// each repeat still gets a row of its own.
TEST_F(PauseWindowTest, TheSkillRowCentresUpToSixAndScrollsBeyond) {
  PauseUICtrl* ctrl = Open({1001, 1002, 1003});
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(Xs(ctrl->mScrollContent), (std::vector<float>{-125, 0, 125}));
  EXPECT_EQ(ctrl->mScrollRect->movementType(), engine::ScrollRect::MovementType::Clamped);
  WindowUI::CloseWindow(W::WindowID_Pause);
  EXPECT_FALSE(GameLogic::Paused());

  ctrl = Open({1001, 1002, 1003, 1004, 1005, 1006, 1001, 1002});
  EXPECT_EQ(ctrl->mScrollContent->sizeDelta().x, 1025);
  EXPECT_EQ(ctrl->mScrollRect->movementType(), engine::ScrollRect::MovementType::Elastic);
  EXPECT_EQ(Xs(ctrl->mScrollContent).size(), 8u);
}

// Opening the window edits the hero's own list: 9999 goes, and the others keep their order.
TEST_F(PauseWindowTest, ASkillWithoutIconIsReportedAndDroppedFromTheHero) {
  Open({1001, 9999, 1002});
  EXPECT_EQ(heroEntity->skillidList, (std::vector<int32_t>{1001, 1002}));
  std::vector<std::string> own;
  // Other code can report through the same hook, so only messages that start with this
  // controller's tag are compared.
  for (const auto& r : reports)
    if (r.rfind("PauseUICtrl:", 0) == 0) own.push_back(r);
  EXPECT_EQ(own, (std::vector<std::string>{"PauseUICtrl: Player Skill Have a error SkillID:::9999"}));
}

TEST_F(PauseWindowTest, TheSoundToggleFlipsTheStoredSettingAtOnce) {
  PauseUICtrl* ctrl = Open({});
  // The click flips whatever is stored, so the checks below hold only if the sound starts on.
  ASSERT_TRUE(SoundManager::Instance->GetSound());
  engine::GameObject* forbid = ctrl->transform()->Find("Middle/Sound/Button_Sound/fg/Image_forbid")->gameObject();
  EXPECT_FALSE(forbid->activeSelf()) << "the bar across the button says the sound is off";
  ctrl->Button_Sound->onClick();
  EXPECT_FALSE(SoundManager::Instance->GetSound());
  EXPECT_TRUE(forbid->activeSelf());
  WindowUI::CloseWindow(W::WindowID_Pause);
  ctrl = Open({});
  EXPECT_TRUE(forbid->activeSelf());
}

TEST_F(PauseWindowTest, GoingHomeAfterTheQuestionLeavesNoRunToResume) {
  LocalSave::Instance().InitData();
  // Set to true beforehand, so that the false read after the click shows that going home cleared
  // it.
  GameLogic::BattleData().SetWin(true);
  PauseUICtrl* ctrl = Open({1001});
  ctrl->Button_Home->onClick();
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_PopWindow));
  auto question = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("PopWindowMediator"));
  dynamic_cast<PopWindowUICtrl*>(question->ctrl())->Button_Sure->onClick().Invoke();
  EXPECT_FALSE(GameLogic::BattleData().Win());
  EXPECT_FALSE(LocalSave::Instance().BattleIn_GetIn());
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
  // Home goes through the main scene once the loading screen has gone (its
  // script then opens the hub or starts the chapter anew), with no pause left
  // behind and no report of a missing window.
  int mainBuilt = 0;
  // Registered before the steps below, during which the main scene is loaded; the counter shows
  // that it is built exactly once.
  engine::SceneManager::RegisterScene(PauseUICtrl::kMainScene, [&] { ++mainBuilt; });
  Steps(120, 0.02f);  // the loading screen covers, closes the run's windows and goes
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Pause));
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BattleLoad));
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(mainBuilt, 1);
  // The message is evaluated only when the check fails, so `front()` is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
