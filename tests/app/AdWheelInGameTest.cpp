// The lucky wheel window and its ad wheel in the running game: the room's
// lucky-wheel figure, touched by the hero, brings up the window, which
// pauses the battle and spins once for free, then slides to the ad wheel;
// with no network ad ready, the ad wheel's button plays the in-house clip,
// whose end spins the ad wheel; its stop spends one in-battle ad reward, pays
// out the slot won and closes the window, which gives the pause back. A
// close before the clip's end pays nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "InGameFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityHero.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "services/windows/AdInsideUICtrl.h"
#include "services/windows/AdTurnTableCtrl.h"
#include "side_modes/GameTurnTableUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

// The goods id of the lucky-wheel figure.
constexpr int kLuckyWheelFigure = 9005;

class AdWheelInGameTest : public InGameFixture {
 protected:
  static GameTurnTableUICtrl* Wheel() {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("GameTurnTableMediator"));
    return m ? dynamic_cast<GameTurnTableUICtrl*>(m->ctrl()) : nullptr;
  }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  // Opens the wheel as a room of the shrine does, by the lucky-wheel figure
  // of the content pack made under the hero, spins it for free and waits
  // for the ad wheel's offer.
  AdTurnTableCtrl* ToAdWheel() {
    MapCreator* map = ReleaseManager::CurrentMap();
    if (map == nullptr || Hero() == nullptr) return nullptr;
    engine::Ref<engine::GameObject> figure = map->CreateGood(kLuckyWheelFigure, 5, 5);
    if (!figure) return nullptr;
    figure->transform()->SetPosition(Hero()->transform()->position());
    if (!StepUntil([] { return Open(WindowID::WindowID_GameTurnTable); }, 120)) return nullptr;
    Step(2);
    GameTurnTableUICtrl* wheel = Wheel();
    if (wheel == nullptr || wheel->Button_Start == nullptr || wheel->mAdTurnCtrl == nullptr) return nullptr;
    wheel->Button_Start->onClick();
    AdTurnTableCtrl* ad = wheel->mAdTurnCtrl;
    const bool offered = StepUntil(
        [ad] {
          return ad->Button_Cancel != nullptr && ad->Button_Cancel->transform()->parent()->gameObject()->activeSelf();
        },
        1200);
    return offered ? ad : nullptr;
  }
};

TEST_F(AdWheelInGameTest, TheInHouseClipSpinsTheAdWheelWhichPaysOutAndCloses) {
  LocalSave& save = LocalSave::Instance();
  save.BattleAd_Set(3);
  const int64_t diamonds = save.GetDiamond();
  const int32_t gold = GameLogic::BattleData().GetGold();
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  AdTurnTableCtrl* ad = ToAdWheel();
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(GameLogic::Paused()) << "the wheel holds the battle paused";
  ASSERT_NE(ad->Button_Ad, nullptr);
  ad->Button_Ad->onClick();
  Step(2);
  ASSERT_TRUE(Open(WindowID::WindowID_AdInside)) << "no ad is loaded: the in-house clip plays";
  // The clip runs its five seconds; only then does the ad wheel turn.
  Step(120);
  EXPECT_TRUE(Open(WindowID::WindowID_AdInside));
  EXPECT_EQ(save.BattleAd_Get(), 3);
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_AdInside); }, 600));
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_GameTurnTable); }, 900));
  EXPECT_EQ(save.BattleAd_Get(), 2) << "one spin spends one in-battle ad reward";
  const bool diamondsWon = ad->resultType == TurnTableType::Diamond;
  ASSERT_TRUE(diamondsWon || ad->resultType == TurnTableType::Gold);
  Step(240);  // the won gold flies to the HUD
  if (diamondsWon) {
    EXPECT_GT(save.GetDiamond(), diamonds);
  } else {
    EXPECT_GT(GameLogic::BattleData().GetGold(), gold);
  }
  EXPECT_FALSE(GameLogic::Paused()) << "closing gives the pause back";
}

TEST_F(AdWheelInGameTest, ClosingTheWheelBeforeTheClipEndsPaysNothing) {
  LocalSave& save = LocalSave::Instance();
  save.BattleAd_Set(3);
  ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  AdTurnTableCtrl* ad = ToAdWheel();
  ASSERT_NE(ad, nullptr);
  ad->Button_Ad->onClick();
  Step(30);
  // The host goes first (the window system closes it); the clip's end then
  // finds the panel unsubscribed.
  WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable);
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_AdInside); }, 900));
  Step(300);
  EXPECT_EQ(save.BattleAd_Get(), 3);
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
}

}  // namespace
