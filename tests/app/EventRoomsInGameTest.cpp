// The room-event figures in the running game: a figure made from its
// content template in the live room cannot be touched in its first 0.15 s,
// counts only the hero's contact, opens its window once and goes; the angel
// and demon windows pause the battle and give the pause back on close, and
// the mystery shop keeper's request brings the scripts' shop window up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/protocol/ProtocolRecords.h"
#include "side_modes/EventFirstGoldUICtrl.h"
#include "tables/generated/Achieve_Achieve.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleAchieveUICtrl.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/EventBlackShopUICtrl.h"
#include "ui/screens/EventDemonUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GradualChange.h"
#include "ui/window/EventWindowCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

// Brings up event windows over a live battle and checks that the pause each one takes is given
// back when it closes. Most tests have the room builder make a figure under the hero and reach its
// window by physical contact or by calling the contact handlers directly, while others show the
// window by its id. Once a window is up, a test fetches its controller through the named mediator
// and invokes the buttons' click handlers, with steps in between so that opening, closing and
// removal can take effect. SetUp must first reach an unpaused battle, or the pause checks would
// prove nothing about the window under test.
class EventRoomsInGameTest : public InGameFixture {
 protected:
  // Plays on until the start of the run no longer holds the battle paused.
  void SetUp() override {
    InGameFixture::SetUp();
    // At 60 steps a second this allows 20 s. A failed ASSERT in SetUp keeps the test body from
    // running.
    ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  }
  // A figure of the content pack made by the room builder, standing on the hero.
  engine::Ref<engine::GameObject> FigureOnHero(int goods) {
    MapCreator* map = ReleaseManager::CurrentMap();
    // Without a map or a hero the result is an empty Ref, which is why callers assert it before
    // touching the figure.
    if (map == nullptr || Hero() == nullptr) return {};
    engine::Ref<engine::GameObject> figure = map->CreateGood(goods, 5, 5);
    // The position is copied once, so a hero who walks on leaves the figure behind. StandOn exists
    // for tests that need lasting contact.
    if (figure) figure->transform()->SetPosition(Hero()->transform()->position());
    return figure;
  }
  // Steps while the hero keeps standing on `figure`.
  void StandOn(const engine::Ref<engine::GameObject>& figure, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The hero is put back before each step, since the step itself may move him. The figure can
      // go during the loop; its Ref then tests false and the remaining frames are still played, so
      // the elapsed time stays the same.
      if (figure && Hero() != nullptr) Hero()->transform()->SetPosition(figure->transform()->position());
      Step();
    }
  }
  // Null stands for a mediator that is not registered, one that is not a MediatorBase, or a
  // controller of another type than T. The pointer does not own the controller, so tests check it
  // and use it at once.
  template <class T>
  static T* Ctrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
};

// Uses real contact instead of calling the handler, because the delay before the trigger switches
// on is what is being tested. Seven frames come to about 0.117 s, short of the 0.15 s limit, and
// the wait that follows allows another half second for the window to appear.
TEST_F(EventRoomsInGameTest, TheAngelOpensOnlyAfterItsArmingTimeAndTheHealGivesThePauseBack) {
  engine::Ref<engine::GameObject> angel = FigureOnHero(9001);
  ASSERT_TRUE(angel);
  auto* ctrl = angel->GetComponent<EventAngelGoodCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->windowID, WindowID::WindowID_EventAngel);
  EXPECT_EQ(ctrl->MissAction(), "Event_Angel_Miss");
  ASSERT_NE(ctrl->mSphere, nullptr);
  // Seven frames are under 0.15 s: the trigger is still off.
  StandOn(angel, 7);
  EXPECT_FALSE(ctrl->mSphere->enabled());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventAngel));
  ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_EventAngel); }, 30));
  EXPECT_TRUE(GameLogic::Paused()) << "the angel's window pauses the battle";
  // The figure is looked at again only after two more frames. Its Ref turns false by itself once
  // the object is destroyed.
  Step(2);
  EXPECT_FALSE(angel) << "the figure goes once its window is open";

  auto* window = Ctrl<EventAngelUICtrl>("EventAngelMediator");
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->mData.getid, 0) << "the content's pool offers a skill";
  ASSERT_NE(window->buttonok2, nullptr);
  // This is the heal, the choice that takes no skill. The handler is called directly, so no
  // pointer input is needed.
  window->buttonok2->onClick();
  Step(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventAngel));
  EXPECT_FALSE(GameLogic::Paused()) << "one open, one pause count, given back on close";
}

TEST_F(EventRoomsInGameTest, EveryFigureStandsOnAFaintHaloOfItself) {
  MapCreator* map = ReleaseManager::CurrentMap();
  ASSERT_NE(map, nullptr);
  for (int goods = 9001; goods <= 9009; ++goods) {
    SCOPED_TRACE(goods);
    engine::Ref<engine::GameObject> figure = map->CreateGood(goods, 2, 2);
    ASSERT_TRUE(figure);
    Step();
    engine::Transform* halo = figure->transform()->Find("child/halo");
    engine::Transform* look = figure->transform()->Find("child/look");
    ASSERT_NE(halo, nullptr);
    ASSERT_NE(look, nullptr);
    auto* gradual = halo->gameObject()->GetComponent<GradualChange>();
    ASSERT_NE(gradual, nullptr);
    // The fading component has to drive the halo's own renderer. Tied to the look's renderer, it
    // would fade the figure itself and leave the halo alone.
    ASSERT_EQ(gradual->sprite, halo->gameObject()->GetComponent<engine::SpriteRenderer>());
    EXPECT_FLOAT_EQ(gradual->sprite->color.a, 0.4f);
    EXPECT_FLOAT_EQ(look->gameObject()->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    engine::Destroy(figure.Get());
  }
  // Gives the last figure the frame after its destruction that the earlier ones got from the next
  // pass of the loop.
  Step();
}

TEST_F(EventRoomsInGameTest, OnlyTheHerosFirstContactCountsAndTwoContactsOpenOnce) {
  engine::Ref<engine::GameObject> figure = FigureOnHero(9002);
  ASSERT_TRUE(figure);
  auto* ctrl = figure->GetComponent<EventWindowCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EntityMonsterBase* monster = Monster();
  ASSERT_NE(monster, nullptr);
  // Touch is called directly, so neither the trigger nor its arming time plays a part. The monster
  // and the null contact come first, while bEvent is still false, so a wrongly accepted one would
  // show in the check below.
  ctrl->Touch(monster->gameObject());
  ctrl->Touch(nullptr);
  EXPECT_FALSE(ctrl->bEvent) << "a monster's contact does nothing";
  ctrl->Touch(Hero()->gameObject());
  // The second contact falls in the same frame, before the figure has gone. If it opened the
  // window again, two pauses would be counted and the single cancel below would leave the battle
  // paused.
  ctrl->Touch(Hero()->gameObject());
  EXPECT_TRUE(ctrl->bEvent);
  Step(2);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EventDemon));
  EXPECT_FALSE(figure);
  auto* demon = Ctrl<EventDemonUICtrl>("EventDemonMediator");
  ASSERT_NE(demon, nullptr);
  ASSERT_NE(demon->buttoncancel, nullptr);
  demon->buttoncancel->onClick();
  Step(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventDemon));
  EXPECT_FALSE(GameLogic::Paused()) << "the window opened once: one pause count";
}

TEST_F(EventRoomsInGameTest, TheDemonsBargainCostsItsShareOfTheMaximumHP) {
  engine::Ref<engine::GameObject> figure = FigureOnHero(9002);
  ASSERT_TRUE(figure);
  // Enters through the handler to skip the arming time, which the angel's test covers.
  figure->GetComponent<EventWindowCtrl>()->OnHeroEnter();
  Step(2);
  auto* demon = Ctrl<EventDemonUICtrl>("EventDemonMediator");
  ASSERT_NE(demon, nullptr);
  ASSERT_NE(demon->mGetid, 0);
  // Read while the window is up and before signing, so it serves both as the base of the displayed
  // price and as the value to compare with afterwards.
  const int64_t maxHP = Hero()->m_EntityData->attribute->HPValue.ValueLong();
  // The content's prices are 20 % and 10 % of the maximum HP.
  const int64_t share = demon->mLoseid == 1 ? 20 : 10;
  ASSERT_NE(demon->text_content1, nullptr);
  // The price is a whole number, rounded down by the integer division: a maximum of 655 at 20 %
  // gives 13100 / 100 = 131. The search accepts the number anywhere in the text, so the wording
  // around it may change.
  EXPECT_NE(demon->text_content1->text().find(std::to_string(maxHP * share / 100)), std::string::npos)
      << demon->text_content1->text();
  demon->Sign();
  Step(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventDemon));
  // Only a drop is required here; the exact amount is checked through the text above.
  EXPECT_LT(Hero()->m_EntityData->attribute->HPValue.ValueLong(), maxHP);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(EventRoomsInGameTest, TheFirstGoldWheelMarksTheRunAtOpenAndClosesWhenItStops) {
  LocalSave& save = LocalSave::Instance();
  // The mark must be clear beforehand, otherwise finding it set after opening would show nothing.
  ASSERT_FALSE(save.BattleIn_GetGoldTurn());
  WindowUI::ShowWindow(WindowID::WindowID_EventFirstGold);
  Step(2);
  EXPECT_TRUE(save.BattleIn_GetGoldTurn()) << "marked before any spin";
  EXPECT_TRUE(GameLogic::Paused());
  auto* wheel = Ctrl<EventFirstGoldUICtrl>("EventFirstGoldMediator");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(wheel->Button_Start, nullptr);
  wheel->Button_Start->onClick();
  // Checked without a step in between: the button hides within the click itself, so a second press
  // cannot follow during the spin.
  EXPECT_FALSE(wheel->Button_Start->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return !WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstGold); }, 1200));
  EXPECT_NE(wheel->resultType, TurnTableType::eInvalid);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(EventRoomsInGameTest, TheStayingWheelOpensItsWindowAFractionAfterEveryEntry) {
  engine::Ref<engine::GameObject> machine = FigureOnHero(9007);
  ASSERT_TRUE(machine);
  auto* ctrl = machine->GetComponent<EventNormalWindowCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->windowID, WindowID::WindowID_EventRewardTurn);
  auto* body = Hero()->GetComponent<engine::Collider>();
  ASSERT_NE(body, nullptr);
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    // Leaving first makes each pass a fresh entry, whatever contact the machine noted before. The
    // second pass shows that closing the window does not use the machine up.
    ctrl->OnTriggerExit(body);
    ctrl->OnTriggerEnter(body);
    Step(15);  // a quarter of a second
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventRewardTurn));
    // With the 15 frames already played, the window has to open between 0.25 s and about 0.42 s
    // after the entry.
    ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_EventRewardTurn); }, 10));
    EXPECT_TRUE(GameLogic::Paused());
    WindowUI::CloseWindow(WindowID::WindowID_EventRewardTurn);
    Step(2);
    EXPECT_FALSE(GameLogic::Paused());
    EXPECT_TRUE(machine) << "the machine stays";
  }
  // A monster walking in opens nothing.
  if (EntityMonsterBase* monster = Monster())
    if (auto* monsterBody = monster->GetComponent<engine::Collider>()) {
      ctrl->OnTriggerEnter(monsterBody);
      // Thirty frames outlast the 25 within which the hero's entry must open the window, so a
      // delayed opening would be caught as well.
      Step(30);
      EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventRewardTurn));
    }
}

TEST_F(EventRoomsInGameTest, TheBattleAchievementsListTheStagesChallengesUnfinishedFirst) {
  LocalSave& save = LocalSave::Instance();
  // Finishing the middle challenge makes the order telling: by id alone the list would read 2, 6,
  // 7.
  save.Achieve_AddProgress(6, 1000);
  ASSERT_TRUE(save.Achieve_IsFinish(6));
  WindowUI::ShowWindow(WindowID::WindowID_BattleAchieve);
  Step(2);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleAchieve));
  EXPECT_TRUE(GameLogic::Paused());
  auto* window = Ctrl<BattleAchieveUICtrl>("BattleAchieveMediator");
  ASSERT_NE(window, nullptr);
  // Stage 1's challenges that are not global: 2, 6 and 7, the finished 6 last.
  std::vector<int32_t> ids;
  // A row without data counts as 0, so it shows up as a mismatch in the list instead of a null
  // access.
  for (BattleAchieveOneCtrl* row : window->mList) ids.push_back(row->mData != nullptr ? row->mData->ID : 0);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 7, 6}));
  // The comparison above does not stop the test when it fails, so the size is asserted before the
  // rows are indexed.
  ASSERT_EQ(window->mList.size(), 3u);
  BattleAchieveOneCtrl* done = window->mList[2];
  EXPECT_TRUE(done->Image_Finish->gameObject()->activeSelf());
  EXPECT_FALSE(window->mList[0]->Image_Finish->gameObject()->activeSelf());
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test
  // for the challenge's number.
  EXPECT_EQ(window->mList[0]->Text_Content->text().rfind("挑战2:", 0), 0u) << window->mList[0]->Text_Content->text();
  done->mButton->onClick();
  Step(5);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleAchieve)) << "a finished challenge starts nothing";
  WindowUI::CloseWindow(WindowID::WindowID_BattleAchieve);
  Step(2);
  EXPECT_FALSE(GameLogic::Paused());
}

// A challenge row whose id names no activity row would set up a run with
// no mode, hence no rooms, after dropping the run's snapshot: the tap is
// reported and the run goes on as it was.
TEST_F(EventRoomsInGameTest, ABattleChallengeWithoutAnActivityRowLeavesTheRunAsItIs) {
  using GameMode = BattleModuleData::GameMode;
  // The run's own loading screen is gone, as it is when a player gets here.
  ASSERT_TRUE(StepUntil([] { return !WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad); }, 600));
  WindowUI::ShowWindow(WindowID::WindowID_BattleAchieve);
  Step(2);
  auto* window = Ctrl<BattleAchieveUICtrl>("BattleAchieveMediator");
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->mList.empty());
  BattleAchieveOneCtrl* row = window->mList[0];
  ASSERT_NE(row->mData, nullptr);
  ASSERT_FALSE(LocalSave::Instance().Achieve_IsFinish(row->mData->ID));
  // The snapshot flag, the activity id and the hero are noted before the tap, because the test is
  // that none of them changes.
  const bool snapshot = LocalSave::Instance().BattleIn_GetIn();
  const int32_t activity = GameLogic::BattleData().ActiveID();
  EntityHero* hero = Hero();
  row->mButton->onClick();
  // Two seconds of play, so that a run starting late would still be noticed.
  Step(120);
  EXPECT_EQ(Problems("no run starts"), 1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleAchieve));
  EXPECT_EQ(GameLogic::BattleData().GetMode(), GameMode::eLevel);
  EXPECT_EQ(GameLogic::BattleData().ActiveID(), activity);
  EXPECT_EQ(LocalSave::Instance().BattleIn_GetIn(), snapshot);
  WindowUI::CloseWindow(WindowID::WindowID_BattleAchieve);
  Step(2);
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(Hero(), hero) << "the same run goes on";
}

TEST_F(EventRoomsInGameTest, TheShopKeeperHandsItsShopParameterOverAndTheShopBagsOnlyStackingItems) {
  // A value different from the keeper's, so the 1 read later can only have been set after this
  // point.
  WindowUI::setParamType(7);
  engine::Ref<engine::GameObject> keeper = FigureOnHero(9003);
  ASSERT_TRUE(keeper);
  auto* ctrl = keeper->GetComponent<EventWindowCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_FLOAT_EQ(ctrl->anispeed, 1.5f);
  ctrl->OnHeroEnter();
  Step(2);
  EXPECT_EQ(WindowUI::ParamType(), 1) << "the keeper's own parameter";
  EXPECT_FALSE(keeper);
  // The scripts answer the request with the shop's window, which holds the
  // battle while it is up; its close button lets the battle go on.
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EventBlackShop));
  auto* shop = Ctrl<EventBlackShopUICtrl>("EventBlackShopMediator");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  ASSERT_NE(shop->Button_Close, nullptr);
  shop->Button_Close->onClick();
  // The window is already closed when the click returns, while the pause is checked two frames
  // later.
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventBlackShop));
  Step(2);
  EXPECT_FALSE(GameLogic::Paused());

  LocalSave& save = LocalSave::Instance();
  const size_t before = save.GetEquips()->list.size();
  struct Case {
    uint32_t equip;
    bool added;
  };
  // One item that is bagged and one that is refused: AddStackable has to report which happened,
  // and the list has to grow by exactly one, so a refused item that slipped in would be noticed.
  for (const Case& c : {Case{30101, true}, Case{141010, false}}) {
    GameProtocol::CEquipmentItem item;
    item.m_nUniqueID = "shop-" + std::to_string(c.equip);
    item.m_nEquipID = c.equip;
    item.m_nLevel = 1;
    item.m_nFragment = 1;
    EXPECT_EQ(EventBlackShopUICtrl::AddStackable(item), c.added) << c.equip;
  }
  EXPECT_EQ(save.GetEquips()->list.size(), before + 1);
}

}  // namespace
