// The challenge HUD of the bomb-rain trial in the running game: the battle
// window puts up the challenge panel, which hands its challenge nodes to the
// challenge and lays the overlay of the hidden monsters on the hero; the
// scripts bring the condition panel up for the run's achievement, and it
// rebuilds the condition's line every frame in the colour of whether the
// condition holds.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/BattleModuleMediator.h"
#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityHero.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/screens/BattleChallengeUICtrl101.h"
#include "ui/screens/BattleLevelAchieveCtrl.h"

namespace {

class ChallengeHudInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "challenge", "--challenge", "2107"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr && Hud() != nullptr; }));
  }
  static BattleChallengeUICtrl101* Hud() {
    return dynamic_cast<BattleChallengeUICtrl101*>(BattleModuleMediator::mCurrentModeCtrl());
  }
};

TEST_F(ChallengeHudInGameTest, TheTrialsHudHoldsTheChallengesUIAndLaysTheOverlayOnTheHero) {
  BattleChallengeUICtrl101* hud = Hud();
  ChallengeModeBase* challenge = GameLogic::BattleData().Challenge();
  ASSERT_NE(challenge, nullptr);
  ASSERT_NE(hud->parent, nullptr);
  ASSERT_NE(hud->challenge_parent, nullptr);
  // The HUD's open hands its own node to the challenge; the scripts'
  // challenge set-up then hands it the chapter HUD's challenge node, where
  // the trial's countdown runs.
  EXPECT_EQ(challenge->mParent.Get(), hud->challenge_parent);
  EXPECT_TRUE(hud->challenge_parent->gameObject()->activeInHierarchy());
  Step(90);
  engine::Transform* countdown = hud->challenge_parent->Find("Text_Value");
  ASSERT_NE(countdown, nullptr);
  EXPECT_FALSE(countdown->gameObject()->GetComponent<engine::Text>()->text().empty());
  // The scripts bring the condition panel up for the trial's own
  // achievement (within a minute and a half) in place of the gold.
  ASSERT_NE(hud->mAchieveCtrl, nullptr);
  EXPECT_TRUE(hud->mAchieveCtrl->bShow);
  EXPECT_TRUE(hud->mAchieveCtrl->child->activeSelf());
  EXPECT_FALSE(hud->mGoldCtrl->gameObject()->activeSelf());
  auto* timeView = dynamic_cast<BattleConditionUI1002*>(hud->mAchieveCtrl->mCondition);
  ASSERT_NE(timeView, nullptr);
  EXPECT_EQ(timeView->mData, 2107);
  EXPECT_NE(timeView->Text_Content->text().find("/01:30"), std::string::npos) << timeView->Text_Content->text();
  EXPECT_EQ(timeView->Text_Content->color(), BattleConditionUIBase::kMetColor);
  EXPECT_EQ(Problems("dont in achievelist"), 0);

  // The trial hides the monsters: the overlay sits on the front layer at the
  // hero's screen position and follows the hero's moves.
  ASSERT_TRUE(challenge->bMonsterHide);
  ASSERT_TRUE(hud->mHideCtrl);
  EXPECT_TRUE(hud->mHideCtrl->gameObject()->activeSelf());
  EXPECT_EQ(hud->mHideCtrl->transform()->parent(), GameNode::m_Front()->transform());
  EntityHero* hero = Hero();
  hero->SetPositionBy({0.5f, 0, -0.5f});
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(hero->transform()->position());
  const engine::Vector2 at = hud->mHideCtrl->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_NEAR(at.x, screen.x, 0.01f);
  EXPECT_NEAR(at.y, screen.y, 0.01f);
  EXPECT_EQ(Problems("BattleChallengeUICtrl101"), 0);
  EXPECT_EQ(Problems("is missing"), 0);
}

TEST_F(ChallengeHudInGameTest, TheConditionLineIsRebuiltEveryFrameInTheColourOfWhetherItHolds) {
  BattleChallengeUICtrl101* hud = Hud();
  BattleModuleData& run = GameLogic::BattleData();
  const int32_t trial = run.ActiveID();
  struct Case {
    int32_t achievement;  // a row of the content's achievements
    std::string before, after;
    bool timeView;
  };
  // Achievement 6: at most 3 hits; 7: within 4 minutes.
  for (const Case& c : {Case{6, ":0/3", ":4/3", false}, Case{7, "/04:00", "/04:00", true}}) {
    SCOPED_TRACE(c.achievement);
    run.SetActiveID(c.achievement);
    hud->challenge_init();
    run.SetActiveID(trial);
    BattleLevelAchieveCtrl* panel = hud->mAchieveCtrl;
    EXPECT_TRUE(panel->bShow);
    EXPECT_TRUE(panel->child->activeSelf());
    EXPECT_FALSE(hud->mGoldCtrl->gameObject()->activeSelf());
    ASSERT_NE(panel->mCondition, nullptr);
    EXPECT_EQ(dynamic_cast<BattleConditionUI1002*>(panel->mCondition) != nullptr, c.timeView);
    EXPECT_EQ(panel->mCondition->transform()->parent(), panel->child->transform());
    engine::Text* line = panel->mCondition->Text_Content;
    ASSERT_NE(line, nullptr);
    Step();
    EXPECT_NE(line->text().find(c.before), std::string::npos) << line->text();
    if (!c.timeView) {
      EXPECT_NE(line->text().find("Hits taken"), std::string::npos) << line->text();
      EXPECT_EQ(line->color(), BattleConditionUIBase::kMetColor);
      for (int i = 0; i < 4; ++i) run.AddHittedCount(1);
      Step();
      EXPECT_NE(line->text().find(c.after), std::string::npos) << line->text();
      EXPECT_EQ(line->color(), BattleConditionUIBase::kUnmetColor);
    }
  }
  // A run whose achievement has no row shows no line and says so once.
  run.SetActiveID(99);
  hud->challenge_init();
  run.SetActiveID(trial);
  EXPECT_EQ(hud->mAchieveCtrl->mCondition, nullptr);
  EXPECT_EQ(Problems("Achieveid[99]  dont in achievelist!!!"), 1);
}

}  // namespace
