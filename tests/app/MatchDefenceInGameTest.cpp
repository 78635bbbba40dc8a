// The match (the eighth trial) in the running game: the battle window puts
// up the match's battle panel, whose score panel sits on the in-game layer
// and takes the run's gold as the own score; a fallen hero is revived ten
// seconds later with the game paused meanwhile while the match time runs
// on; news of the opponent shows on the info line and hides three seconds
// after the last, and the scripts' stand-in opponent sends its names and
// news; the match ends on its time in the result panel of its own.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <any>
#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/BattleModuleMediator.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "side_modes/BattleMatchDefenceTimeCtrl.h"
#include "side_modes/BattleMatchDefenceTime_ConditionCtrl.h"
#include "side_modes/BattleMatchDefenceTime_InfoCtrl.h"
#include "side_modes/ChallengeMode101_106.h"
#include "side_modes/GameOverMatchDefenceTimeCtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

class MatchDefenceInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "challenge", "--challenge", "2108"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr && Panel() != nullptr; }));
  }
  static BattleMatchDefenceTimeCtrl* Panel() {
    return dynamic_cast<BattleMatchDefenceTimeCtrl*>(BattleModuleMediator::mCurrentModeCtrl());
  }
  static ChallengeMode106* Match() { return dynamic_cast<ChallengeMode106*>(GameLogic::BattleData().Challenge()); }
  static std::string TextOf(engine::Text* text) { return text != nullptr ? text->text() : std::string("<none>"); }
};

TEST_F(MatchDefenceInGameTest, TheScorePanelSitsOnTheInGameLayerAndTakesTheRunsGold) {
  BattleMatchDefenceTimeCtrl* panel = Panel();
  ASSERT_NE(panel->mCtrl, nullptr);
  ASSERT_NE(Match(), nullptr);
  EXPECT_EQ(panel->parent->parent(), GameNode::m_InGame2()->transform());
  EXPECT_TRUE(panel->parent->gameObject()->activeSelf());
  EXPECT_EQ(Match()->mParent.Get(), panel->parent);
  EXPECT_EQ(Match()->mCtrl, panel->mCtrl);
  EXPECT_FALSE(panel->mDeadCtrl->child->activeSelf());

  BattleModuleData& run = GameLogic::BattleData();
  run.AddGold(30.7f);
  Facade::Instance()->SendNotification("BATTLE_GET_GOLD");
  const auto gold = static_cast<int32_t>(std::trunc(run.GetGold()));
  EXPECT_EQ(panel->mCtrl->score_me, gold);
  EXPECT_EQ(TextOf(panel->mCtrl->Text_Me_Score), std::to_string(gold));
  // The opponent, three times ahead, takes three quarters of the bar.
  run.Challenge_SendEvent("MatchDefenceTime_other_updatescore", std::any(gold * 3));
  EXPECT_NEAR(panel->mCtrl->Progress_Me->sizeDelta().x, panel->mCtrl->allwidth / 4, 0.01f);
  EXPECT_EQ(panel->mCtrl->t_name, panel->mCtrl->Text_Other_Name->transform());
}

TEST_F(MatchDefenceInGameTest, AFallenHeroIsRevivedTenSecondsLaterWhileTheMatchTimeRunsOn) {
  BattleMatchDefenceTimeCtrl* panel = Panel();
  EntityHero* hero = Hero();
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 600));
  hero->ChangeHP(nullptr, -10 * hero->m_EntityData->MaxHP);
  ASSERT_TRUE(hero->GetIsDead());
  // The fall is told 1.5 s later, the countdown comes 0.6 s after that.
  ASSERT_TRUE(StepUntil([] { return GameLogic::Paused(); }, 200));
  EXPECT_TRUE(panel->mDeadCtrl->child->activeSelf());
  EXPECT_EQ(TextOf(panel->mDeadCtrl->Text_DeadTime), "10");
  const int32_t matchTime = Match()->currenttime;
  Step(61);
  EXPECT_EQ(TextOf(panel->mDeadCtrl->Text_DeadTime), "9");
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_TRUE(hero->GetIsDead());
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 600));
  EXPECT_FALSE(hero->GetIsDead());
  EXPECT_FALSE(panel->mDeadCtrl->child->activeSelf());
  EXPECT_LE(Match()->currenttime, matchTime - 9);
  EXPECT_EQ(Problems("DoRebornInternal refused"), 0);
}

TEST_F(MatchDefenceInGameTest, NewsOfTheOpponentShowsOnTheInfoLineAndHidesThreeSecondsAfterTheLast) {
  BattleMatchDefenceTime_InfoCtrl* info = Panel()->mCtrl->mInfoCtrl;
  ASSERT_NE(info, nullptr);
  BattleModuleData& run = GameLogic::BattleData();
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 600));
  run.Challenge_SendEvent("MatchDefenceTime_other_dead", std::any());
  EXPECT_EQ(TextOf(info->Text_Content), "死了");
  EXPECT_FALSE(info->Image_Icon->enabled());
  Step(120);
  run.Challenge_SendEvent("MatchDefenceTime_other_learn_skill", std::any(int32_t{1001}));
  EXPECT_EQ(TextOf(info->Text_Content), "学习了");
  EXPECT_TRUE(info->Image_Icon->enabled());
  // The second news restarted the hide timer: 2.5 s on the card is still up.
  Step(150);
  const engine::LegacyClipState* state = info->ani->GetState(BattleMatchDefenceTime_InfoCtrl::kShowClip);
  ASSERT_NE(state, nullptr);
  EXPECT_FALSE(state->enabled);
  Step(40);
  EXPECT_TRUE(state->enabled);
  EXPECT_FLOAT_EQ(state->speed, -1.0f);
}

// The scripts' stand-in opponent names both sides when the match opens,
// moves its score on with the match's waves and sends its news (a skill
// learned with its id, a fall, a revival) as script values the match reads.
TEST_F(MatchDefenceInGameTest, TheScriptsOpponentNamesBothSidesAndItsNewsReachTheInfoLine) {
  BattleMatchDefenceTime_ConditionCtrl* score = Panel()->mCtrl;
  ASSERT_NE(score, nullptr);
  ASSERT_TRUE(StepUntil([score] { return TextOf(score->Text_Other_Name) == "Rival"; }, 600));
  EXPECT_EQ(TextOf(score->Text_Me_Name), "You");
  ASSERT_TRUE(StepUntil([score] { return score->score_other > 0; }, 60 * 20));
  EXPECT_EQ(TextOf(score->Text_Other_Score), std::to_string(score->score_other));
  BattleMatchDefenceTime_InfoCtrl* info = score->mInfoCtrl;
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(StepUntil([info] { return TextOf(info->Text_Content) == "学习了"; }, 60 * 40));
  EXPECT_TRUE(info->Image_Icon->enabled());
  ASSERT_TRUE(StepUntil([info] { return TextOf(info->Text_Content) == "死了"; }, 60 * 40));
  ASSERT_TRUE(StepUntil([info] { return TextOf(info->Text_Content) == "复活了"; }, 60 * 40));
}

TEST_F(MatchDefenceInGameTest, TheMatchEndsOnItsTimeInItsOwnResultPanel) {
  ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_GameOver); }, 60 * 80));
  auto* result = engine::FindObjectOfType<GameOverMatchDefenceTimeCtrl>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(TextOf(result->Text_Result), GameLogic::BattleData().Win() ? "You win!" : "You loss.");
  ASSERT_NE(result->mCloseCtrl, nullptr);
  EXPECT_FALSE(result->mCloseCtrl->child->activeSelf());
  // The hint comes a second later even though the game-over window pauses.
  EXPECT_TRUE(GameLogic::Paused());
  Step(65);
  EXPECT_TRUE(result->mCloseCtrl->child->activeSelf());
  EXPECT_EQ(Problems("result panel"), 0);
}

}  // namespace
