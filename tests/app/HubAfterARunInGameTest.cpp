// The hub a player comes back to after a run whose game over stopped the
// game's time: what steps by the frame's scaled delta there moves again, as
// the challenges window opened right after a win, which scrolls on to the
// next challenge and shows its card again.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <memory>
#include <string>

#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaState.h"
#include "save/LocalSave.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

class HubAfterARunInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub", "--test-screen", "GameOver"}));
    // The pilot taps the hub's Play; the test screen ends the run with its
    // game over.
    ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_GameOver); }, 1200))
        << "the run did not end";
    // The result's button.
    engine::LuaState* lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
    auto leave = lua->DoString("WindowUI.LeaveBattle('Main')");
    ASSERT_TRUE(leave.ok()) << leave.error;
    ASSERT_TRUE(StepUntil(
        [] { return GameLogic::Self() == nullptr && WindowUI::IsWindowOpened(WindowID::WindowID_Main); }, 1200))
        << "the hub did not come back";
    Step(30);
  }
  static ChallengeUICtrl* Challenges() {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("ChallengeMediator"));
    return m ? dynamic_cast<ChallengeUICtrl*>(m->ctrl()) : nullptr;
  }
};

TEST_F(HubAfterARunInGameTest, TheChallengesLadderAfterAWinScrollsOnToTheNextChallenge) {
  EXPECT_GT(Zek::Util::Updater::delta(), 0.0f);

  LocalSave& save = LocalSave::Instance();
  const int32_t beaten = save.Challenge_GetID();
  save.ChallengeSucceed();
  WindowUI::ShowWindow(WindowID::WindowID_Challenge);
  ChallengeUICtrl* ladder = Challenges();
  ASSERT_NE(ladder, nullptr);
  ASSERT_NE(ladder->mScrollRect, nullptr);
  ASSERT_NE(ladder->mInfoCtrl, nullptr);
  // Two seconds: the half-second entry, the scroll, the card growing back.
  Step(120);
  EXPECT_FALSE(save.Challenge_IsFirstIn());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  EXPECT_EQ(ladder->mScrollRect->CurrentPage(), beaten + 1 - ChallengeUICtrl::kFirstID);
  EXPECT_EQ(ladder->mInfoCtrl->m_ID, beaten + 1);
  EXPECT_FLOAT_EQ(ladder->mInfoCtrl->transform()->localScale().x, 1.0f) << "the next challenge's card is not shown";
}

}  // namespace
