// The hub a player comes back to after a run whose game over stopped the
// game's time, a won challenge: the challenge's gold shows on the hub's
// currency bar, and what steps by the frame's scaled delta there moves again,
// as the challenges window opened right after the win.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <functional>
#include <memory>
#include <string>

#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/parts/UserInfo.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "screens/currency/CurrencyUICtrl.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

class HubAfterARunInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  // From the hub, once it stands, the run that `start` starts; the test
  // screen ends it with its game over, whose button leads back to the hub.
  void RunAndComeBack(const std::function<void()>& start) {
    pilotPlaysFromHub = false;
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub", "--test-screen", "GameOver"}));
    ASSERT_TRUE(StepUntil(
        [] {
          return WindowUI::IsWindowOpened(WindowID::WindowID_Main) &&
                 !WindowUI::IsWindowOpened(WindowID::WindowID_Login) && CurrencyModuleMediator::Open() != nullptr;
        },
        900))
        << "the hub did not open";
    gold = LocalSave::Instance().GetGold();
    start();
    ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_GameOver); }, 1200))
        << "the run did not end";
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
  int64_t gold = 0;  // the wallet before the run
};

// The first challenge, won: its gold shows on the hub's currency bar as in
// the wallet, and the challenges window, opened right after the win, scrolls
// on to the next challenge and shows its card.
TEST_F(HubAfterARunInGameTest, AWonChallengesGoldShowsAndItsLadderMovesOn) {
  ASSERT_NO_FATAL_FAILURE(RunAndComeBack([] { ASSERT_TRUE(ChallengeInfoCtrl::StartChallenge(2101)); }));
  const TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(2101);
  ASSERT_TRUE(row != nullptr && row->Reward.size() == 3u);
  ASSERT_EQ(row->Reward[0], 1);  // a currency,
  ASSERT_EQ(row->Reward[1], 1);  // gold
  LocalSave& save = LocalSave::Instance();
  ASSERT_EQ(save.Challenge_GetID(), 2102) << "the test screen's game over wins the challenge";
  ASSERT_TRUE(save.Challenge_IsFirstIn());

  EXPECT_EQ(save.GetGold(), gold + row->Reward[2]);
  auto bar = CurrencyModuleMediator::Open();
  ASSERT_TRUE(bar);
  auto* ctrl = dynamic_cast<CurrencyUICtrl*>(bar->ctrl());
  ASSERT_TRUE(ctrl != nullptr && ctrl->Text_Gold != nullptr);
  EXPECT_EQ(save.GetUserInfo()->Show_Gold, save.GetGold());
  EXPECT_EQ(ctrl->Text_Gold->text(), std::to_string(save.GetGold()));

  EXPECT_GT(Zek::Util::Updater::delta(), 0.0f);
  WindowUI::ShowWindow(WindowID::WindowID_Challenge);
  ChallengeUICtrl* ladder = Challenges();
  ASSERT_NE(ladder, nullptr);
  ASSERT_NE(ladder->mScrollRect, nullptr);
  ASSERT_NE(ladder->mInfoCtrl, nullptr);
  // Two seconds: the half-second entry, the scroll, the card growing back.
  Step(120);
  EXPECT_FALSE(save.Challenge_IsFirstIn());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  EXPECT_EQ(ladder->mScrollRect->CurrentPage(), 2102 - ChallengeUICtrl::kFirstID);
  EXPECT_EQ(ladder->mInfoCtrl->m_ID, 2102);
  EXPECT_FLOAT_EQ(ladder->mInfoCtrl->transform()->localScale().x, 1.0f) << "the next challenge's card is not shown";
}

}  // namespace
