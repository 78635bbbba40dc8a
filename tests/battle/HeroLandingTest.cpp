// The hero's fall into the first room: the hang at the start height, the
// fall's length, the landing's effects and the hand-over after 0.6 s, the
// first skill choice of new and resumed runs, and a curve that stays above
// the floor.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GuideManager.h"
#include "battle/HeroDropCtrl.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "support/ScriptRecorder.h"
#include "ui/ScrollCircle.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowProxies.h"

namespace {

using battletest::BattleTest;
using engine::GameObject;

class HeroLandingTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    holder = GameObject::Create("ReleaseManager").Get();
    release = holder->AddComponent<ReleaseManager>();
    release->Effect();  // the run's effect cache
    heroObject = GameObject::Create("hero");
    hero = heroObject->AddComponent<EntityBase>();
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->CurrentHP = 100;
    // The run's hero, its move controller on the stick as its start leaves it.
    hero->SetEntityType(EntityType::Hero);
    auto move = std::make_unique<MoveControl>();
    move->Init(hero);
    move->RegisterJoyEvent();
    hero->m_MoveCtrl = std::move(move);
    release->Entity().SetSelf(hero);
    // The tutorial at its second hint: the guide tells the scripts.
    scripts.emplace([this](const std::string& m) {
      if (m.rfind("script {\"funcid\":21}", 0) == 0) log.push_back(m + (StickJoined() ? ", stick on" : ", stick off"));
    });
    HoldManager::Guide().guideStep = 2;
    Template("Effect/Smoke/Smoke", "{}");
    Template("Game/Player/wave", "{}");
  }

  float Height() const { return heroObject->transform()->position().y; }
  // The hero's move controller listens to the on-screen stick.
  static bool StickJoined() { return !ScrollCircle::On_JoyTouchStart().empty(); }

  // Frames until the hero stands on the floor (at most `limit`).
  int StepsUntilLanded(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (!HeroDropCtrl::Current()->Dropping()) return i;
    }
    return -1;
  }

  void TearDown() override {
    HoldManager::Guide().guideStep = 0;
    BattleTest::TearDown();
    scripts.reset();
  }

  std::optional<roomfall::test::ScriptRecorder> scripts;
  GameObject* holder = nullptr;
  ReleaseManager* release = nullptr;
  engine::Ref<GameObject> heroObject;
  EntityBase* hero = nullptr;
};

TEST_F(HeroLandingTest, TheHeroHangsThenFallsAndTheRoomRunsAfterTheWait) {
  release->Mode().startdrop();  // the run set-up's call
  ASSERT_NE(HeroDropCtrl::Current(), nullptr);
  Steps(1);  // the queued start
  ASSERT_TRUE(HeroDropCtrl::Current()->Dropping());
  EXPECT_EQ(heroObject->transform()->position(), (engine::Vector3{-7, 32.5f, 0}));
  EXPECT_FALSE(StickJoined());
  // Three frames, then 0.15 s of the fall's clock at curve(0).
  const int hang = 3 + 9;  // 9 frames of 1/60 s stay at or below 0.15 s
  for (int i = 0; i < hang - 1; ++i) {
    Steps(1);
    EXPECT_FLOAT_EQ(Height(), 32.5f) << i;
  }
  Steps(2);
  EXPECT_LT(Height(), 32.5f);
  EXPECT_GT(Height(), 0.0f);
  // 0.47 s of fall clock in all: two frames skipped after the start frame,
  // then 29 frames of 1/60 s.
  const int rest = StepsUntilLanded(60);
  EXPECT_EQ(hang - 1 + 2 + rest, 2 + 29);
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  EXPECT_EQ(heroObject->transform()->position().x, -7);
  // Landed: no stick and no running room yet.
  EXPECT_EQ(GameLogic::Game()->GetRoomState(), GameManager::RoomState::Invalid);
  EXPECT_FALSE(StickJoined());
  for (int i = 0; i < 35; ++i) Steps(1);  // 0.58 s
  EXPECT_FALSE(StickJoined());
  EXPECT_TRUE(log.empty());
  Steps(3);
  EXPECT_EQ(GameLogic::Game()->GetRoomState(), GameManager::RoomState::Runing);
  // The guide shows before the stick comes back.
  EXPECT_EQ(log, (std::vector<std::string>{"script {\"funcid\":21} 2, stick off"}));
  EXPECT_TRUE(StickJoined());
  EXPECT_TRUE(HeroDropCtrl::Current()->Ended());
}

TEST_F(HeroLandingTest, TheLandingPutsTheSmokeAtTheHero) {
  HeroDropCtrl::Begin();
  StepsUntilLanded(80);
  int effects = 0;
  for (GameObject* o : GameObject::AllObjects())
    if (o->activeSelf() && (o->name() == "Effect/Smoke/Smoke" || o->name() == "Game/Player/wave")) {
      ++effects;
      EXPECT_EQ(o->transform()->position(), heroObject->transform()->position()) << o->name();
    }
  EXPECT_EQ(effects, 2);
}

TEST_F(HeroLandingTest, TheFirstSkillChoiceOpensForANewRunWithExtraChoicesOnly) {
  struct Case {
    bool resumed;
    int64_t extra;
    std::optional<int32_t> pending;
    std::vector<std::string> choices;
  };
  const Case cases[] = {
      {false, 1, std::nullopt, {"choose 1"}},  // a new run with an extra choice: the first choice
      {false, 0, std::nullopt, {}},
      {true, 2, std::nullopt, {}},  // resumed without a pending level-up: none, whatever the extras
      {true, 0, 3, {"choose 3"}},   // resumed with a pending level-up: its type
  };
  for (const Case& c : cases) {
    log.clear();
    // A resumed run has a snapshot of its room.
    if (c.resumed) Save().BattleIn_UpdateTmxID("Level_0101", false);
    Save().BattleIn_In = c.resumed;
    hero->m_EntityData->attribute->ExtraSkill.InitValueCount(c.extra);
    // The snapshot's pending level-up choice.
    if (c.pending)
      Save().BattleIn_UpdateLevelUpSkills(*c.pending, std::vector<int32_t>{101, 102});
    else
      Save().BattleIn_UpdateLevelUpSkills(0, std::nullopt);
    Facade::Instance()->RemoveProxy("ChooseSkillProxy");
    HeroDropCtrl::Begin();
    StepsUntilLanded(80);
    for (int i = 0; i < 40; ++i) Steps(1);
    // The skill-choice window's request, when one was made.
    std::vector<std::string> choices;
    if (auto proxy = Facade::Instance()->RetrieveProxy("ChooseSkillProxy")) {
      const auto& t = std::any_cast<ChooseSkillProxy::Transfer>(proxy->Data);
      choices.push_back("choose " + std::to_string(static_cast<int32_t>(t.type)));
    }
    EXPECT_EQ(choices, c.choices) << c.resumed << " " << c.extra;
    // From here on the run counts as a running one.
    EXPECT_FALSE(Save().BattleIn_In);
  }
}

TEST_F(HeroLandingTest, ASurvivorRunLandsInTheMiddle) {
  battletest::TestStageTables survivor(battletest::SurvivorChapter(1));
  HeroDropCtrl::Begin();
  Steps(1);
  EXPECT_EQ(heroObject->transform()->position().x, 0);
}

TEST_F(HeroLandingTest, ACurveThatStaysAboveTheFloorStillLands) {
  engine::AnimationCurve high;
  high.AddKey(0, 1);
  high.AddKey(1, 0.5f);
  HeroDropCtrl& drop = HeroDropCtrl::Begin();
  drop.curve = &high;
  EXPECT_GT(StepsUntilLanded(80), 0);
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  for (int i = 0; i < 40; ++i) Steps(1);
  EXPECT_EQ(GameLogic::Game()->GetRoomState(), GameManager::RoomState::Runing);
}

TEST_F(HeroLandingTest, APausedGameHoldsTheLanding) {
  HeroDropCtrl::Begin();
  Steps(5);
  GameLogic::SetPause(true);
  const float h = Height();
  Steps(60);
  EXPECT_FLOAT_EQ(Height(), h);
  GameLogic::SetPause(false);
  EXPECT_GT(StepsUntilLanded(80), 0);
}

}  // namespace
