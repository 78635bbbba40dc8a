// The auto-pilot answering the rooms' event windows in the running game, by
// their own buttons: the angel's skill at good HP and its heal when the hero
// is low, the demon's bargain only while the hero can pay it, a spin of each
// free wheel and the whole cup game, while the priced reward wheel and the
// ad wheel close unspun. Every window gives the battle back.
#include <gtest/gtest.h>

#include <memory>

#include "InGameFixture.h"
#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/Ref.h"
#include "side_modes/EventAdTurnTableUICtrl.h"
#include "side_modes/EventFirstGoldUICtrl.h"
#include "side_modes/EventRewardTurnUICtrl.h"
#include "side_modes/GameThreeMediator.h"
#include "side_modes/GameTurnTableUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/EventDemonUICtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowUI.h"

namespace {

class EventWindowPilotInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    pilotAnswersEventWindows = true;
    InGameFixture::SetUp();
    ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  }
  template <class T>
  static T* Ctrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
  static size_t PoolSize(const char* pool) {
    const auto* list = GameLogic::Release()->Form().Pool(pool);
    return list != nullptr ? list->size() : 0;
  }
  static EntityData& HeroData() { return *Hero()->m_EntityData; }
  // Opens `id`, hands its controller (from mediator `mediator`) to `seen`
  // while it is up and lets the pilot answer it; whether the window closed
  // and gave the battle back in time.
  template <class T>
  bool OpenAndLetThePilotAnswer(WindowID id, const char* mediator, engine::Ref<T>* seen = nullptr) {
    WindowUI::ShowWindow(id);
    Step(2);
    EXPECT_TRUE(WindowUI::IsWindowOpened(id)) << "the window did not open";
    if (seen != nullptr) *seen = engine::Ref<T>(Ctrl<T>(mediator));
    const bool closed = StepUntil([id] { return !WindowUI::IsWindowOpened(id); }, 1500);
    EXPECT_TRUE(closed) << "the pilot left the window open";
    const bool resumed = StepUntil([] { return !GameLogic::Paused(); }, 10);
    EXPECT_TRUE(resumed) << "the battle stayed paused";
    return closed && resumed;
  }
};

TEST_F(EventWindowPilotInGameTest, TheAngelAndTheDemonAreAnsweredByTheHerosHP) {
  struct Case {
    WindowID window;
    const char* mediator;
    const char* pool;
    // The hero's HP as a share of its maximum when the window opens.
    float hpShare;
    bool takesTheOffer;
  };
  const Case cases[] = {
      {WindowID::WindowID_EventAngel, "EventAngelMediator", GameFormManager::AngelSkill, 1.0f, true},
      {WindowID::WindowID_EventAngel, "EventAngelMediator", GameFormManager::AngelSkill, 0.25f, false},
      {WindowID::WindowID_EventDemon, "EventDemonMediator", GameFormManager::DemonSkill, 0.25f, false},
      {WindowID::WindowID_EventDemon, "EventDemonMediator", GameFormManager::DemonSkill, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window " << static_cast<int>(c.window) << " at HP share " << c.hpShare);
    EntityData& data = HeroData();
    data.CurrentHP = static_cast<int64_t>(static_cast<float>(data.MaxHP) * c.hpShare);
    const int64_t hpBefore = data.CurrentHP;
    const int64_t maxBefore = data.attribute->HPValue.ValueLong();
    const size_t poolBefore = PoolSize(c.pool);
    ASSERT_GT(poolBefore, 0u);
    ASSERT_TRUE(OpenAndLetThePilotAnswer<MediatorCtrlBase>(c.window, c.mediator));
    EXPECT_EQ(PoolSize(c.pool), c.takesTheOffer ? poolBefore - 1 : poolBefore) << "a taken offer leaves its pool";
    const int64_t maxAfter = data.attribute->HPValue.ValueLong();
    if (c.window == WindowID::WindowID_EventAngel) {
      // The low hero takes the heal instead of the skill.
      if (!c.takesTheOffer) {
        EXPECT_GT(data.CurrentHP, hpBefore);
      }
      EXPECT_EQ(maxAfter, maxBefore);
    } else if (c.takesTheOffer) {
      EXPECT_LT(maxAfter, maxBefore) << "the bargain costs maximum HP";
    } else {
      EXPECT_EQ(maxAfter, maxBefore) << "a refused bargain costs nothing";
    }
  }
}

TEST_F(EventWindowPilotInGameTest, TheFreeWheelsAreSpunAndThePricedOnesLeft) {
  // The type each window reports once the pilot is done: none for a wheel
  // left unspun.
  engine::Ref<GameTurnTableUICtrl> lucky;
  ASSERT_TRUE(OpenAndLetThePilotAnswer(WindowID::WindowID_GameTurnTable, "GameTurnTableMediator", &lucky));
  ASSERT_TRUE(lucky);
  EXPECT_NE(lucky->resultType, TurnTableType::eInvalid) << "the lucky wheel's free spin";
  engine::Ref<EventFirstGoldUICtrl> firstGold;
  ASSERT_TRUE(OpenAndLetThePilotAnswer(WindowID::WindowID_EventFirstGold, "EventFirstGoldMediator", &firstGold));
  ASSERT_TRUE(firstGold);
  EXPECT_NE(firstGold->resultType, TurnTableType::eInvalid) << "the first-gold wheel's free spin";
  engine::Ref<EventRewardTurnUICtrl> reward;
  ASSERT_TRUE(OpenAndLetThePilotAnswer(WindowID::WindowID_EventRewardTurn, "EventRewardTurnMediator", &reward));
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->resultType, TurnTableType::eInvalid) << "the priced reward wheel is left";
  engine::Ref<EventAdTurnTableUICtrl> ad;
  ASSERT_TRUE(OpenAndLetThePilotAnswer(WindowID::WindowID_EventAdTurnTable, "EventAdTurnTableMediator", &ad));
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->bStartTurn) << "the ad wheel is left";
}

TEST_F(EventWindowPilotInGameTest, TheCupGameIsPlayedToItsLastTry) {
  ASSERT_TRUE(OpenAndLetThePilotAnswer<MediatorCtrlBase>(WindowID::WindowID_GameThree, "GameThreeMediator"));
  ASSERT_TRUE(GameThreeMediator::ctrl);
  EXPECT_EQ(GameThreeMediator::ctrl->count, 0) << "the window closed itself after the third pick";
}

}  // namespace
