// The in-run wheels and the cup game inside a running chapter, stepped at
// the headless runner's fixed 60 frames a second: the pick of the slot
// nearest the pointer, the lucky wheel's records, spins, report and pause,
// the chest wheel's hit and its proxy checks, and the cup game's three tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/EventChest1Proxy.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Text.h"
#include "side_modes/EventChest1UICtrl.h"
#include "side_modes/GameThreeMediator.h"
#include "side_modes/GameTurnTableUICtrl.h"
#include "tables/Drop_DropModel.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/Exp_expModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventgameturnModel.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

// NearestSlot is a static function over plain angles, so the picking rule is tested here without a
// window or a running chapter. Later tests give every slot the same record instead, because the
// stop of a real spin is not fixed.
TEST(TurnTableWheel, PicksTheSlotNearestThePointerAndTiesGoToTheLowerSlot) {
  struct Case {
    std::vector<float> angles;
    int32_t expected;
  };
  // Angles are in degrees and compared by their shortest way round to 0. In the fourth row they
  // fold to 100, 160, 10, 10, 180 and 0.25, so index 5 wins. A later slot must be strictly nearer
  // to replace an earlier one, which is why 10 and 350 give 0. An empty list gives -1, so a caller
  // must check before indexing.
  const std::vector<Case> cases = {
      {{30, 90, 150, 210, 270, 330}, 0},  // 30 and 330 are both 30 away: the lower slot
      {{1, 359.5f}, 1},                   // 359.5 is 0.5 away and beats 1
      {{359.5f, 1}, 0},
      {{100, 200, 10, 350, 180, 0.25f}, 5},
      {{10, 350}, 0},
      {{}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnTableWheel::NearestSlot(c.angles), c.expected) << c.angles.size();
  EXPECT_FLOAT_EQ(TurnTableWheel::GetMinAngle(359.5f), 0.5f);
  // Negative angles fold as well: -350 is 10 short of a full turn. The result is a distance
  // without sign, and 180 is the largest it can be.
  EXPECT_FLOAT_EQ(TurnTableWheel::GetMinAngle(-350), 10);
  EXPECT_FLOAT_EQ(TurnTableWheel::GetMinAngle(180), 180);
}

// Shared base of the wheel tests and, through its subclasses, of the cup game and chest room
// tests. It finds a window's controller, runs a wheel until it is still and counts reported
// problems.
class WheelsInGame : public InGameFixture {
 protected:
  // Into the chapter, past the landing's own pause.
  void SetUp() override {
    // A fatal assertion only leaves the function it stands in, so the wrapper is needed to stop
    // here when the base set-up fails.
    ASSERT_NO_FATAL_FAILURE(InGameFixture::SetUp());
    // The limit of 1200 frames is 20 seconds. Tests below expect Paused() to be false once their
    // window is closed, and a landing pause still held would spoil that check.
    ASSERT_TRUE(StepUntil([] { return !GameLogic::Paused(); }, 1200));
  }
  // Gives null when no mediator has this name, when it is not a MediatorBase, or when its
  // controller is not a T. One null check at the caller covers all three.
  template <class T>
  static T* Ctrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
  static bool Open(WindowID id) { return WindowUI::IsWindowOpened(id); }
  // Presses the start button and counts the spins until the report.
  template <class Wheel>
  int SpinsUntilStill(Wheel* wheel, ButtonCtrl* start, int maxFrames = 3000) {
    // A spin is counted when bStart goes from false to true, looked at once before each frame, so
    // one spin lasting many frames counts once.
    int spins = 0;
    bool was = false;
    start->onClick();
    // Between extra spins bStart is false while the delay flag or a queued action is still
    // pending, so all three are tested; bStart alone would end the count after the first spin.
    // Running out of frames, by default 3000 or 50 seconds, fails nothing here and returns the
    // count so far.
    for (int f = 0; f < maxFrames && (wheel->bStart || wheel->bDelayTurnEnd || wheel->action.GetActionCount() > 0);
         ++f) {
      if (wheel->bStart && !was) ++spins;
      was = wheel->bStart;
      Step();
    }
    return spins;
  }
  // Matches part of a message and counts over the whole test so far. Callers that need the reports
  // of one step take the count before it and subtract.
  int Reports(const std::string& part) const {
    return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                          [&part](const std::string& p) { return p.find(part) != std::string::npos; }));
  }
};

TEST_F(WheelsInGame, TheLuckyWheelDrawsItsRecordsSpinsWithExtraSpinsAndGivesThePauseBack) {
  EntityHero* hero = Hero();
  // Set before the window opens. The value is the number of extra spins, so 2 leads to 1 + 2 = 3
  // spins below.
  hero->m_EntityData->TurnTableCount = 2;
  // A pause held by someone else stays after the wheel's own is given back.
  GameLogic::SetPause(true);
  WindowUI::ShowWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
  GameTurnTableUICtrl* window = Ctrl<GameTurnTableUICtrl>("GameTurnTableMediator");
  ASSERT_NE(window, nullptr);
  GameTurnTableCtrl* wheel = window->mTurnCtrl;
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->IsLoaded());
  ASSERT_EQ(wheel->list.size(), 6u);

  // The records: two sizes of experience from the level's row, the HP
  // skill, a level-up skill that is no weapon or arrow skill, an event.
  const auto* exp = TableTool::LocalModelManager::Instance().Exp_exp()->GetBeanById(hero->m_EntityData->GetLevel());
  ASSERT_NE(exp, nullptr);
  // The experience bounds are shares of this row value, with fractions cut off by the casts. With
  // Exp 33 the big record may be 13 to 19 and a small one 3 to 9.
  const float a = static_cast<float>(exp->Exp);
  std::vector<TurnTableType> kinds;
  for (const auto& d : wheel->list) {
    kinds.push_back(d->type);
    const int64_t n = d->Number();
    switch (d->type) {
      case TurnTableType::ExpBig:
        EXPECT_GE(n, static_cast<int64_t>(0.4f * a));
        EXPECT_LE(n, static_cast<int64_t>(0.6f * a));
        break;
      case TurnTableType::ExpSmall:
        EXPECT_GE(n, static_cast<int64_t>(0.1f * a));
        EXPECT_LE(n, static_cast<int64_t>(0.3f * a));
        break;
      case TurnTableType::HPAdd:
        EXPECT_EQ(n, GameTurnTableUICtrl::kHPAddSkill);
        break;
      case TurnTableType::PlayerSkill:
        EXPECT_FALSE(GameTurnTableUICtrl::GetRerandom(static_cast<int32_t>(n))) << n;
        break;
      case TurnTableType::EventSkill:
        EXPECT_NE(TableTool::LocalModelManager::Instance().Room_eventgameturn()->GetBeanById(static_cast<int32_t>(n)),
                  nullptr);
        break;
      default:
        ADD_FAILURE() << "unexpected kind " << static_cast<int>(d->type);
    }
  }
  // Sorting makes the check independent of which slot holds which record. The expected list must
  // therefore stay in the order of the enum's values, with both small experience records side by
  // side.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds,
            (std::vector<TurnTableType>{TurnTableType::ExpBig, TurnTableType::ExpSmall, TurnTableType::ExpSmall,
                                        TurnTableType::PlayerSkill, TurnTableType::EventSkill, TurnTableType::HPAdd}));

  // TurnTableCount 2: three spins, one report, at the fixed 60 frames a second.
  std::vector<TurnTableType> reports;
  // The window's own handler is kept and called from the wrapper. Replacing it outright would cut
  // the window off from the report, and resultType is compared with that report below.
  auto owner = wheel->TurnEnd;
  wheel->TurnEnd = [&reports, owner](std::shared_ptr<TurnTableData> d) {
    // A null record is noted as eInvalid, so the number of reports stays right even then.
    reports.push_back(d ? d->type : TurnTableType::eInvalid);
    owner(d);
  };
  EXPECT_EQ(SpinsUntilStill(wheel, window->Button_Start), 3);
  EXPECT_EQ(wheel->playCount, 3);
  // Fatal, because the next line reads reports[0]. Three spins with a single report show that the
  // extra spins do not report on their own.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(window->resultType, reports[0]);
  // Three won slots show the tick record; a repeat landing wins Get.
  const auto ticks = std::count_if(wheel->mList.begin(), wheel->mList.end(),
                                   [wheel](GameTurnTableOneCtrl* s) { return s->mData == wheel->resultGet; });
  EXPECT_GE(ticks, 1);
  EXPECT_LE(ticks, 3);

  // The slide, then the ad panel's close button closes the window.
  ASSERT_TRUE(StepUntil([window] { return window->show_currency; }, 200));
  WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
  // Pauses are counted, not a plain switch: the window took one and gave one back, and the one
  // taken at the start of the test still holds until the matching SetPause(false).
  EXPECT_TRUE(GameLogic::Paused()) << "the outside pause is still held";
  GameLogic::SetPause(false);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(WheelsInGame, ARepeatLandingWinsGetAndPaysNothing) {
  WindowUI::ShowWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
  GameTurnTableUICtrl* window = Ctrl<GameTurnTableUICtrl>("GameTurnTableMediator");
  ASSERT_NE(window, nullptr);
  GameTurnTableCtrl* wheel = window->mTurnCtrl;
  // Every slot already won: the spin lands on Get whatever its stop.
  for (GameTurnTableOneCtrl* s : wheel->mList) s->Init(wheel->resultGet);
  // Gold and skill count are read before the spin, since the run so far may already have changed
  // them.
  const int32_t gold = GameLogic::BattleData().GetGold();
  const size_t skills = Hero()->GetSkillList().size();
  EXPECT_EQ(SpinsUntilStill(wheel, window->Button_Start), 1);
  EXPECT_EQ(window->resultType, TurnTableType::Get);
  EXPECT_EQ(GameLogic::BattleData().GetGold(), gold);
  EXPECT_EQ(Hero()->GetSkillList().size(), skills);
  WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(WheelsInGame, RecordsTheWheelCannotPayAreReportedOnceAndLeaveItUnloaded) {
  WindowUI::ShowWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
  GameTurnTableCtrl* wheel = Ctrl<GameTurnTableUICtrl>("GameTurnTableMediator")->mTurnCtrl;
  // The value is stored with the exact type int32_t, and a std::any is only read back under the
  // type it was stored with.
  auto record = [](TurnTableType type, int32_t value) {
    auto d = std::make_shared<TurnTableData>();
    d->type = type;
    d->value = value;
    return d;
  };
  struct Case {
    std::vector<std::shared_ptr<TurnTableData>> records;
    const char* report;
  };
  // The last row puts a sound experience record before a bad event: one record that cannot be paid
  // is enough to leave the whole wheel unloaded.
  const std::vector<Case> cases = {
      {{}, "no records"},
      {{record(TurnTableType::PlayerSkill, 987654)}, "skill [987654] has no row"},
      {{record(TurnTableType::HPAdd, 42)}, "skill [42] has no row"},
      {{record(TurnTableType::ExpBig, 10), record(TurnTableType::EventSkill, 0)}, "wheel event [0] has no row"},
  };
  for (const Case& c : cases) {
    const int before = Reports(c.report);
    wheel->InitGood(c.records);
    // The window had already filled this wheel when it opened, so a failed InitGood must also undo
    // the earlier loaded state.
    EXPECT_FALSE(wheel->IsLoaded()) << c.report;
    EXPECT_EQ(Reports(c.report) - before, 1) << c.report;
  }
  WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable);
  Step(2);
}

TEST_F(WheelsInGame, AWheelThatCannotDrawItsRecordsClosesWithoutPayingAndTheRunGoesOn) {
  // A level the experience table lacks.
  Hero()->m_EntityData->Level = 9999;
  const int32_t gold = GameLogic::BattleData().GetGold();
  WindowUI::ShowWindow(WindowID::WindowID_GameTurnTable);
  // The test never closes the window itself. The wheel has ten frames to do so, and the pause must
  // be given back with it.
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_GameTurnTable); }, 10));
  EXPECT_EQ(Reports("has no Exp_exp row"), 1);
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(GameLogic::BattleData().GetGold(), gold);
  Step(60);
  EXPECT_NE(Hero(), nullptr);
}

TEST_F(WheelsInGame, TheChestWheelsHitCostsThirtyPercentOfMaxHPAndClosesItself) {
  EntityHero* hero = Hero();
  hero->m_EntityData->MaxHP = 1000;
  hero->m_EntityData->CurrentHP = 1000;
  // The proxy has to be registered before ShowWindow, because the window reads its two drop ids
  // while opening.
  Facade::Instance()->RegisterProxy(std::make_shared<EventChest1Proxy>(std::vector<std::string>{"3001", "3001"}));
  WindowUI::ShowWindow(WindowID::WindowID_EventChect1);
  Step(2);
  EventChest1UICtrl* window = Ctrl<EventChest1UICtrl>("EventChest1Mediator");
  ASSERT_NE(window, nullptr);
  EventChest1TurnCtrl* wheel = window->mTurnCtrl;
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(wheel->list.size(), 6u);
  EXPECT_EQ(std::count_if(wheel->list.begin(), wheel->list.end(),
                          [](const auto& d) { return d->type == TurnTableType::Boss; }),
            3);
  EXPECT_TRUE(GameLogic::Paused());
  // Every slot a hit: the stop hurts whichever slot it picks.
  for (EventChest1OneCtrl* s : wheel->mList) {
    auto hit = std::make_shared<TurnTableData>();
    hit->type = TurnTableType::Hitted;
    s->Init(hit);
  }
  EXPECT_EQ(SpinsUntilStill(wheel, window->Button_Start), 1);
  // The hit takes 30 % of 1000, which is 300, and leaves 700. Maximum and current HP were set
  // equal, so this alone does not tell which of them the share is taken from.
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 700);
  Step(2);
  EXPECT_FALSE(Open(WindowID::WindowID_EventChect1));
  // Read after the window has closed, so the controller must outlive the closing and keep its last
  // result.
  EXPECT_EQ(window->resultType, TurnTableType::Hitted);
  EXPECT_FALSE(GameLogic::Paused());
}

TEST_F(WheelsInGame, TheChestWheelChecksItsProxy) {
  struct Case {
    std::any data;
    bool registered;
    const char* report;
    bool loads;
  };
  // The rows fail one check after another: proxy, data, type, length, numbers. The length report
  // alone does not stop the wheel: one string leaves it unloaded, while three are reported and the
  // wheel still loads.
  const std::vector<Case> cases = {
      {{}, false, "OnOpen proxy is null.", false},
      {{}, true, "OnOpen proxy.Data is null.", false},
      {std::any(7), true, "OnOpen proxy.Data is not string[].", false},
      {std::any(std::vector<std::string>{"3001"}), true, "OnOpen proxy.Data.Length != 2.", false},
      {std::any(std::vector<std::string>{"3001", "x"}), true, "OnOpen proxy.Data is not all int.", false},
      {std::any(std::vector<std::string>{"3001", "3001", "9"}), true, "OnOpen proxy.Data.Length != 2.", true},
  };
  for (const Case& c : cases) {
    // Clears the proxy of the previous row, so that a row with registered set to false really
    // finds none.
    Facade::Instance()->RemoveProxy(EventChest1Proxy::NAME);
    // A plain Proxy under the same name can carry data of any type, which the wrong-type rows
    // need.
    if (c.registered) Facade::Instance()->RegisterProxy(std::make_shared<Proxy>(EventChest1Proxy::NAME, c.data));
    const int before = Reports(c.report);
    WindowUI::ShowWindow(WindowID::WindowID_EventChect1);
    Step(3);
    EXPECT_EQ(Reports(c.report) - before, 1) << c.report;
    EXPECT_EQ(Open(WindowID::WindowID_EventChect1), c.loads) << c.report << ": an unloaded wheel closes itself";
    // Only a loaded wheel stays open, and it has to be closed here or its pause would carry over
    // into the next row.
    if (c.loads) WindowUI::CloseWindow(WindowID::WindowID_EventChect1);
    Step(2);
    EXPECT_FALSE(GameLogic::Paused()) << c.report;
  }
}

class CupGameInGame : public WheelsInGame {
 protected:
  static GameThreeUICtrl* Cups() { return GameThreeMediator::ctrl.Get(); }
  // Reads the first cup's button and takes it to stand for all three.
  static bool Pickable(GameThreeUICtrl* c) { return c->buttonlist[0]->bEnable; }
  static std::string Label(GameThreeUICtrl* c) { return c->textcontentcount->text(); }
  // Waits for the shuffle to end, checking that nothing can be picked before.
  void WaitForPick(GameThreeUICtrl* c) {
    // Must be called while picking is still locked; a call after the shuffle has ended fails here.
    // Callers wrap it so that a failure stops them too.
    ASSERT_FALSE(Pickable(c));
    ASSERT_TRUE(StepUntil([c] { return Pickable(c); }, 600));
  }
};

TEST_F(CupGameInGame, ThreeTriesCupOneAlwaysHidesTheBallAndTheWindowClosesItself) {
  const int32_t gold = GameLogic::BattleData().GetGold();
  const size_t skills = Hero()->GetSkillList().size();
  WindowUI::ShowWindow(WindowID::WindowID_GameThree);
  Step();
  GameThreeUICtrl* c = Cups();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->list.size(), 3u);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_NE(Label(c).find(" : 3"), std::string::npos);
  // Picks in turn: cup 1 (right), cup 0 and cup 2 (wrong), by the cups' buttons.
  const int picks[3] = {1, 0, 2};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NO_FATAL_FAILURE(WaitForPick(c));
    engine::Transform* cup = c->list[static_cast<size_t>(picks[i])];
    // An exact comparison of floats, which holds only if the ball is given the very x of its cup.
    // Cups are known by their index in the list, not by their place on the table after the
    // shuffle.
    const bool hidden = cup->localPosition().x == c->sieve->transform()->localPosition().x;
    EXPECT_EQ(hidden, picks[i] == 1) << "cup " << picks[i];
    c->buttonlist[static_cast<size_t>(picks[i])]->onClick();
    EXPECT_FALSE(Pickable(c)) << "one pick a try";
    // The tries left go 2, 1, 0 for i = 0, 1, 2, whether the pick was right or wrong.
    ASSERT_TRUE(StepUntil([c, i] { return c->count == 2 - i; }, 60));
  }
  EXPECT_NE(Label(c).find(" : 0"), std::string::npos);
  Step(2);
  EXPECT_FALSE(Open(WindowID::WindowID_GameThree));
  EXPECT_FALSE(GameLogic::Paused());
  // Unchanged although the first pick was right: this game pays neither gold nor a skill.
  EXPECT_EQ(GameLogic::BattleData().GetGold(), gold);
  EXPECT_EQ(Hero()->GetSkillList().size(), skills);

  // Opening it again starts a new game of three tries.
  WindowUI::ShowWindow(WindowID::WindowID_GameThree);
  Step();
  // The same controller serves both openings, so opening must reset the tries; otherwise the label
  // would still show 0.
  EXPECT_EQ(Cups(), c);
  EXPECT_NE(Label(c).find(" : 3"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(WaitForPick(c));
  // Closed in the middle of a game, it leaves no pause behind.
  WindowUI::CloseWindow(WindowID::WindowID_GameThree);
  Step(2);
  EXPECT_FALSE(GameLogic::Paused());
}

}  // namespace

namespace {

// The material mode's run of chest rooms, started as the activities window
// starts its row: each room closes its door and brings up the chest wheel.
class ChestRoomsInGame : public WheelsInGame {
 protected:
  // Replaces the base set-up instead of extending it, as the run needs its own start arguments. It
  // waits only for the hero to exist, not for a pause to end.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "chest"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 1200));
  }
};

TEST_F(ChestRoomsInGame, AChestRoomsWheelOpensItsDoorOrCallsTheBossWave) {
  ASSERT_EQ(GameLogic::BattleData().GetMode(), BattleModuleData::GameMode::eMaterial);
  RoomGenerateBase* rooms = GameLogic::RoomSequencer();
  ASSERT_NE(rooms, nullptr);
  EXPECT_STREQ(rooms->ClassName(), "RoomGenerateChest1");
  ASSERT_TRUE(StepUntil([] { return Open(WindowID::WindowID_EventChect1); }, 3000))
      << "the hero reaches a chest room and its wheel comes up";
  // Kept to show first that the boss wave comes in this same room, and later that the hero has
  // moved on.
  const int32_t room = rooms->GetCurrentRoomID();
  EXPECT_FALSE(rooms->IsDoorOpen()) << "the chest room's door is closed";
  EventChest1UICtrl* window = Ctrl<EventChest1UICtrl>("EventChest1Mediator");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->mTurnCtrl->list.size(), 6u);
  EXPECT_EQ(Reports("EventChest1UICtrl"), 0) << "the level row's two drop ids load the wheel";
  // The equipment slots carry the rows' equipment lines.
  for (const auto& d : window->mTurnCtrl->list)
    if (d->type == TurnTableType::BigEquip || d->type == TurnTableType::SmallEquip) {
      // Given a pointer, any_cast returns null for another stored type instead of throwing, so
      // this checks the type of the record's value.
      EXPECT_NE(std::any_cast<TableTool::Drop_DropModel::DropData>(&d->value), nullptr);
    }
  // Every slot a boss: the stop calls the boss wave and the door stays shut.
  for (EventChest1OneCtrl* s : window->mTurnCtrl->mList) {
    auto boss = std::make_shared<TurnTableData>();
    boss->type = TurnTableType::Boss;
    s->Init(boss);
  }
  EXPECT_EQ(SpinsUntilStill(window->mTurnCtrl, window->Button_Start), 1);
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_EventChect1); }, 10));
  EXPECT_EQ(window->resultType, TurnTableType::Boss);
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_FALSE(rooms->IsDoorOpen());
  ASSERT_TRUE(StepUntil([] { return !Monsters().empty(); }, 300)) << "the boss wave comes";
  EXPECT_FALSE(rooms->IsDoorOpen());
  EXPECT_EQ(rooms->GetCurrentRoomID(), room);

  // The next room's wheel on any other result opens the door at once.
  ASSERT_TRUE(StepUntil([rooms, room] { return rooms->GetCurrentRoomID() > room; }, 20000))
      << "the auto-pilot clears the wave and walks on";
  ASSERT_TRUE(StepUntil([] { return Open(WindowID::WindowID_EventChect1); }, 3000));
  // The controller is looked up again after the new opening, not carried over from the previous
  // room.
  window = Ctrl<EventChest1UICtrl>("EventChest1Mediator");
  for (EventChest1OneCtrl* s : window->mTurnCtrl->mList) {
    auto big = std::make_shared<TurnTableData>();
    big->type = TurnTableType::BigEquip;
    s->Init(big);
  }
  EXPECT_EQ(SpinsUntilStill(window->mTurnCtrl, window->Button_Start), 1);
  ASSERT_TRUE(StepUntil([] { return !Open(WindowID::WindowID_EventChect1); }, 10));
  EXPECT_TRUE(rooms->IsDoorOpen());
}

TEST_F(ChestRoomsInGame, TheAutoPilotSpinsEveryRoomsWheelToTheVaultsEnd) {
  // Rooms are numbered from 1, so this is also the number of rooms. With 3 rooms and the landing
  // in room 1, at least 2 wheels must come up.
  const int32_t last = GameLogic::RoomSequencer()->GetMaxRoomID();
  ASSERT_EQ(last, 3) << "the vault's three level rows";
  int wheels = 0;
  bool was = false;
  // Nothing here presses a button: the auto-pilot has to spin and walk on by itself. The limit of
  // 20000 frames, about 333 seconds, ends the loop if the run gets stuck, and the assertion after
  // it then fails.
  for (int f = 0; f < 20000 && !Open(WindowID::WindowID_GameOver); ++f) {
    const bool open = Open(WindowID::WindowID_EventChect1);
    if (open && !was) ++wheels;
    was = open;
    Step();
  }
  ASSERT_TRUE(Open(WindowID::WindowID_GameOver)) << "the run ends after the last room";
  // The hero lands in room 1; every room it enters by a door has its wheel.
  EXPECT_GE(wheels, last - 1);
  // Two more seconds of frames give a late wheel time to show up behind the game over window.
  Step(120);
  EXPECT_FALSE(Open(WindowID::WindowID_EventChect1)) << "no wheel past the last room";
  EXPECT_EQ(Reports("EventChest1UICtrl"), 0);
}

}  // namespace
