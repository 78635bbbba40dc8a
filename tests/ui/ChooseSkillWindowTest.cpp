// The skill choice window against its template: a resumed run's saved offer
// shown without a new draw, the three middle symbols landing left to right,
// the tap blocker lifted when the last reel lands, the pick that learns the
// skill and closes the window, and the pause it holds.
#include <algorithm>

#include "UiFixture.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "platform/widgets/Button.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"
#include "ui/screens/ChooseSkillUICtrl.h"

namespace {

using uitest::UiTest;
using W = WindowID;
const std::filesystem::path kChooseSkillWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class ChooseSkillWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kChooseSkillWindowTestContent);
    TableTool::TableSource::SetContentRoot(kChooseSkillWindowTestContent.string());
    LanguageManager::ResetInstance();
    SaveFiles::SetDataFolder(dir_ / "data");
    MakeScene();
    Game().SetGameState(GameManager::GameState::eGaming);
    hero = engine::GameObject::Create("hero");
    heroEntity = hero->AddComponent<EntityHero>();
    heroEntity->m_EntityData = std::make_unique<EntityData>();
    heroEntity->m_EntityData->MaxLevel = 30;
    roomfall::test::SetRunHero(hero.Get());
  }
  void TearDown() override {
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  ChooseSkillUICtrl* Ctrl() {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("ChooseSkillModuleMediator"));
    return m ? dynamic_cast<ChooseSkillUICtrl*>(m->ctrl()) : nullptr;
  }
  // A resumed run whose snapshot holds a pending offer of nine skills.
  void ResumeWithOffer(const std::vector<int32_t>& offer) {
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    save.BattleIn_CheckInit();
    ASSERT_NE(save.mBattleIn, nullptr);
    save.mBattleIn->TmxID = "Lv_01_N01";
    save.BattleIn_In = true;
    save.BattleIn_UpdateLevelUpSkills(0, offer);
  }
  engine::Ref<engine::GameObject> hero;
  EntityHero* heroEntity = nullptr;
};

TEST_F(ChooseSkillWindowTest, AResumedOfferLandsItsThreeMiddleSkillsAndAPickClosesTheWindow) {
  const std::vector<int32_t> offer = {1001, 1002, 1003, 1004, 1005, 1006, 1001, 1002, 1003};
  ResumeWithOffer(offer);
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
  WindowUI::ShowWindow(W::WindowID_ChooseSkill);
  ChooseSkillUICtrl* ctrl = Ctrl();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_TRUE(ctrl->cantclickObj->activeSelf());
  EXPECT_EQ(ctrl->level, 2);
  Steps(150, 0.02f);  // 3 s of real time: every reel has landed and settled
  EXPECT_FALSE(ctrl->cantclickObj->activeSelf());
  std::vector<int32_t> middles;
  for (ChooseSkillOneCtrl* one : ctrl->chooseones)
    if (one->endindex == 1) middles.push_back(one->skillid);
  EXPECT_EQ(middles, (std::vector<int32_t>{offer[0], offer[4], offer[8]}));
  // The saved offer was shown as it stands.
  EXPECT_EQ(LocalSave::Instance().BattleIn_GetLevelUpSkills(), std::optional<std::vector<int32_t>>(offer));

  ctrl->skillbutton[1]->onClick().Invoke();
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_ChooseSkill));
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_FALSE(LocalSave::Instance().BattleIn_GetLevelUpSkills().has_value());
  const bool toldTheHud = std::any_of(scripts.begin(), scripts.end(), [](const Notification& n) {
    return n.Name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE";
  });
  EXPECT_TRUE(toldTheHud);
}

TEST_F(ChooseSkillWindowTest, WithoutItsRequestTheWindowOpensEmptyAndDoesNotPause) {
  WindowUI::ShowWindow(W::WindowID_ChooseSkill);
  ASSERT_NE(Ctrl(), nullptr);
  EXPECT_FALSE(GameLogic::Paused());
  WindowUI::CloseWindow(W::WindowID_ChooseSkill);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST(ChooseSkillFillNine, ASmallDrawFillsEverySymbolAndTheThirdReelOffersAnotherSkill) {
  for (size_t n = 1; n <= 9; ++n) {
    std::vector<int32_t> drawn;
    for (size_t k = 0; k < n; ++k) drawn.push_back(1001 + static_cast<int32_t>(k));
    const std::vector<int32_t> nine = ChooseSkillUICtrl::FillNine(drawn);
    ASSERT_EQ(nine.size(), 9u) << n;
    // Every symbol shows a drawn skill (none is left without a skill).
    for (int32_t id : nine) EXPECT_NE(std::find(drawn.begin(), drawn.end(), id), drawn.end()) << n;
    // A full draw stands as drawn.
    if (n == 9) {
      EXPECT_EQ(nine, drawn);
    }
    // The three landings (slots 0, 4 and 8) differ where the pool allows.
    if (n >= 2) {
      EXPECT_NE(nine[4], nine[0]) << n;
    }
    if (n >= 3) {
      EXPECT_NE(nine[8], nine[0]) << n;
      EXPECT_NE(nine[8], nine[4]) << n;
    }
  }
  EXPECT_TRUE(ChooseSkillUICtrl::FillNine({}).empty());
}

TEST_F(ChooseSkillWindowTest, WithoutAHeroTheChoiceClosesAtOnceWithOneReportAndNoPauseLeft) {
  roomfall::test::SetRunHero(nullptr);
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
  WindowUI::ShowWindow(W::WindowID_ChooseSkill);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_ChooseSkill));
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("no hero") != std::string::npos; }),
            1)
      << ::testing::PrintToString(errors);
  // The HUD hears the close, so a queued choice is not held up.
  EXPECT_TRUE(std::any_of(scripts.begin(), scripts.end(),
                          [](const Notification& n) { return n.Name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE"; }));
  // A later opening with the hero back works as before.
  roomfall::test::SetRunHero(hero.Get());
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
  WindowUI::ShowWindow(W::WindowID_ChooseSkill);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_ChooseSkill));
  EXPECT_TRUE(GameLogic::Paused());
  WindowUI::CloseWindow(W::WindowID_ChooseSkill);
  EXPECT_FALSE(GameLogic::Paused());
}

}  // namespace
