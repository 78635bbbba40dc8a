// The hub's side windows as the player opens them from the battle page's
// buttons: the activities window's type pages on their carousel (views only
// near the centre, the centred page grown, a tapped page brought to the
// centre), its locked difficulties drawn grey and its backdrop pattern
// repeating at the pattern's own size; the cards window's tiles on their
// carousel; the challenges window's backdrop
// blurring in over its first eighth of a second.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "screens/active/ActiveUICtrl.h"
#include "screens/card/CardInfoCtrl.h"
#include "screens/card/CardUICtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GrayColor.h"
#include "ui/widgets/TiledImage.h"
#include "ui/widgets/UIBlur.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowUI.h"

namespace {

class HubWindowLooksInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    MainModuleMediator::ResetShared();  // the hub's parts outlive a game
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub"}));
    ASSERT_TRUE(
        StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_Main) && SideButton("Button_Active"); }, 600))
        << "the game does not show the hub";
  }
  // A side button of the battle page, once the scripts have wired it.
  static ButtonCtrl* SideButton(const char* name) {
    auto hub = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("MainModuleMediator"));
    if (!hub || hub->Panel() == nullptr) return nullptr;
    engine::Transform* t =
        hub->Panel()->transform()->Find(std::string("Pager/Content/2_battle/2Battle/offset/") + name);
    auto* button = t != nullptr ? t->gameObject()->GetComponent<ButtonCtrl>() : nullptr;
    return button != nullptr && button->onClick ? button : nullptr;
  }
  template <class T>
  static T* Ctrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
  static engine::Transform* PanelPart(const char* mediator, const char* path) {
    auto m = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediator));
    return m && m->Panel() != nullptr ? m->Panel()->transform()->Find(path) : nullptr;
  }
};

TEST_F(HubWindowLooksInGameTest, TheActivitiesSitOnACarouselWithGreyLocksOverARepeatingPattern) {
  SideButton("Button_Active")->onClick();
  Step(2);
  auto* w = Ctrl<ActiveUICtrl>("ActiveMediator");
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mScrollInt, nullptr) << "the panel's carousel";
  const auto types = static_cast<int32_t>(w->mDataList.size());
  ASSERT_GT(types, 3);
  // Only the pages near the centre have views; the first is centred, grown.
  EXPECT_LT(static_cast<int32_t>(w->Pages().size()), types);
  ASSERT_NE(w->mScrollInt->Current(), nullptr);
  EXPECT_EQ(w->mScrollInt->mCurrentIndex, 0);
  EXPECT_FLOAT_EQ(w->mScrollInt->Current()->transform()->localScale().x, 1.5f);

  // Tapping the neighbour brings it to the centre over half a second, and
  // the difficulty row follows it.
  ActiveOneCtrl* second = w->Pages()[1];
  ASSERT_NE(second->mButton, nullptr);
  second->mButton->onClick();
  Step(45);
  EXPECT_EQ(w->currentChoose, 1);
  EXPECT_EQ(w->mScrollInt->Current(), second);
  EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.5f);
  EXPECT_EQ(w->mInfoCtrl->Buttons().size(), second->activedata.mIds.size());

  // A type with locked difficulties: the locked ones' lock is drawn with the
  // grey tint, an open one's lock is not shown and keeps no tint.
  bool sawLocked = false, sawOpen = false;
  for (int32_t i = 0; i < types && !(sawLocked && sawOpen); ++i) {
    w->ScrollTo(i);
    for (ActiveDiffCtrl* d : w->mInfoCtrl->Buttons()) {
      engine::Transform* lock = d->lockobj->transform()->Find("Lock");
      ASSERT_NE(lock, nullptr);
      auto* gray = lock->gameObject()->GetComponent<Zek::UI::GrayColor>();
      auto* graphic = lock->gameObject()->GetComponent<engine::Graphic>();
      ASSERT_NE(gray, nullptr);
      ASSERT_NE(graphic, nullptr);
      ASSERT_TRUE(gray->hueMaterial) << "the tint material loads";
      if (d->lockobj->activeInHierarchy()) {
        sawLocked = true;
        EXPECT_EQ(graphic->material(), gray->hueMaterial);
      } else {
        sawOpen = true;
        EXPECT_EQ(graphic->material(), nullptr);
      }
    }
  }
  EXPECT_TRUE(sawLocked && sawOpen);

  // The backdrop's pattern repeats: its texture rectangle is its size in
  // pattern sizes.
  engine::Transform* pattern = PanelPart("ActiveMediator", "offset/bg/Image_Pattern");
  ASSERT_NE(pattern, nullptr);
  auto* tiled = pattern->gameObject()->GetComponent<Zek::UI::TiledImage>();
  ASSERT_NE(tiled, nullptr);
  ASSERT_TRUE(tiled->texture);
  const engine::Vector2 size = pattern->gameObject()->GetComponent<engine::RectTransform>()->size();
  const float scale = tiled->canvas() != nullptr ? tiled->canvas()->scaleFactor() : 1.0f;
  EXPECT_GT(tiled->uvRect.width, 1.0f);
  EXPECT_NEAR(tiled->uvRect.width, size.x / tiled->texture->rect.width * scale, 1e-3f);
  EXPECT_NEAR(tiled->uvRect.height, size.y / tiled->texture->rect.height * scale, 1e-3f);
  EXPECT_EQ(Problems("ActiveUICtrl"), 0);
}

TEST_F(HubWindowLooksInGameTest, TheCardsSitOnACarouselWhoseTilesTellTheirCard) {
  ASSERT_NE(SideButton("Button_Card"), nullptr);
  SideButton("Button_Card")->onClick();
  Step(2);
  auto* w = Ctrl<CardUICtrl>("CardModuleMediator");
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mScrollInt, nullptr) << "the panel's carousel";
  const auto cards = static_cast<int32_t>(w->mScrollInt->mList.size());
  ASSERT_GT(cards, 1);
  ASSERT_FALSE(w->mCards.empty());
  // The first tile is centred at full size, the others smaller, each
  // showing its own card.
  EXPECT_EQ(w->mScrollInt->Current(), w->mCards.front());
  EXPECT_FLOAT_EQ(w->mCards.front()->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(w->mCards.back()->transform()->localScale().x, 1.0f);
  EXPECT_NE(w->mCards.front()->carddata().CardID, w->mCards.back()->carddata().CardID);
  // A tapped tile opens the bubble; the carousel moved to the last card
  // keeps its tiles and grows that one.
  w->mCards.back()->OnClick();
  EXPECT_TRUE(w->mInfoCtrl->child->activeSelf());
  w->mScrollInt->GotoInt(cards - 1, true);
  Step(45);
  EXPECT_EQ(w->mScrollInt->mCurrentIndex, cards - 1);
  EXPECT_FLOAT_EQ(w->mScrollInt->Current()->transform()->localScale().x, 1.5f);
  EXPECT_EQ(Problems("CardUICtrl"), 0);
}

TEST_F(HubWindowLooksInGameTest, TheChallengesBackdropBlursInOverAnEighthOfASecond) {
  ASSERT_NE(SideButton("Button_Challenge"), nullptr);
  SideButton("Button_Challenge")->onClick();
  Step(1);
  engine::Transform* shadow = PanelPart("ChallengeMediator", "offset/Button_Shadow");
  ASSERT_NE(shadow, nullptr);
  auto* blur = shadow->gameObject()->GetComponent<UIBlur>();
  ASSERT_NE(blur, nullptr);
  ASSERT_TRUE(blur->mMat) << "the backdrop draws with the blur material";
  const float first = blur->mMat->GetFloat("_Size");
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 4.0f);
  Step(10);
  EXPECT_FLOAT_EQ(blur->mMat->GetFloat("_Size"), 4.0f);
  EXPECT_FALSE(blur->bStartUpdate);
  // Shown again once the closed window has gone, the ramp starts over.
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
  engine::Ref<engine::GameObject> held(shadow->gameObject());
  ASSERT_TRUE(StepUntil([&] { return !held || !held->activeInHierarchy(); }, 60));
  SideButton("Button_Challenge")->onClick();
  Step(1);
  shadow = PanelPart("ChallengeMediator", "offset/Button_Shadow");
  ASSERT_NE(shadow, nullptr);
  blur = shadow->gameObject()->GetComponent<UIBlur>();
  ASSERT_NE(blur, nullptr);
  EXPECT_TRUE(blur->bStartUpdate);
  EXPECT_LT(blur->mMat->GetFloat("_Size"), 4.0f);
}

}  // namespace
