// The partner hero's two start conditions and its path move's ends, against
// plain entities in an empty room with the game's physics layers: the chase
// only when a stone stands between partner and target, the walk back only
// when the partner strayed, stands and its target changed, never in survivor
// runs; and a move that stops once more enemies appear.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/hero/AIHeroPartner.h"
#include "ai/hero/AIMovePartner1001.h"
#include "battle/BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/res/Resources.h"

namespace {

// Re-exports OnInit so a test can build the action list directly, without going through Init.
class Partner : public AIHeroPartner {
 public:
  using AIHeroPartner::OnInit;
};

// Places the hero at the origin and the partner 9 away on x, just outside the 8 units within which
// the walk back is refused. Tests that need enemies or stones add their own, so each starts from
// an empty room.
class AIHeroPartnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Resources::SetContentRoot(std::string(ROOMFALL_SOURCE_DIR) + "/content");
    // Needs the content root set just above, and must run before Stone(), which looks its layer up
    // by name.
    engine::Physics::layers().LoadSettings("Settings/PhysicsLayers");
    holder = engine::GameObject::Create("ReleaseManager");
    release = holder->AddComponent<ReleaseManager>();
    hero = Entity("hero", {0, 0, 0});
    partner = Entity("partner", {9, 0, 0});
    // The entity is assigned without Init, so no action list is built and the two conditions can
    // be called on their own.
    ai.m_Entity = partner;
    release->Entity().SetSelf(hero);
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }
  EntityBase* Entity(const std::string& name, engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create(name).Get();
    auto* e = o->AddComponent<EntityBase>();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = e->m_EntityData->MaxHP = 100;
    e->SetPosition(at);
    return e;
  }
  // Unlike Entity alone, this also registers the enemy with the manager, whose list a move counts.
  EntityBase* Enemy(engine::Vector3 at) {
    EntityBase* e = Entity("enemy", at);
    release->Entity().Add(e);
    return e;
  }
  // A stone block of one cell at `at`.
  void Stone(engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create("stone").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Stone"));
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    // Hands the new position to physics at once; no physics step runs between placing a stone and
    // the check that looks for it.
    engine::Physics::SyncTransforms();
  }

  engine::Ref<engine::GameObject> holder;
  ReleaseManager* release = nullptr;
  EntityBase* hero = nullptr;
  EntityBase* partner = nullptr;
  Partner ai;
};

TEST_F(AIHeroPartnerTest, TheChaseStartsOnlyWithAStoneBetweenPartnerAndTarget) {
  EXPECT_FALSE(ai.CheckNeedMove()) << "no target";
  EntityBase* target = Enemy({15, 0, 0});
  partner->SetHatredTarget(target);
  EXPECT_TRUE(ai.CheckNeedMove()) << "no stone on the line at all";
  // The check also records the target it saw, which CheckCanMove later compares against.
  EXPECT_EQ(ai.lastTarget.Get(), target);
  // The target is 6 from the partner (15 - 9) and this stone's near face is 10.5 away at x 19.5,
  // so it lies beyond the target. The next one's face, at 11.5, is only 2.5 away.
  Stone({20, 0, 0});
  EXPECT_FALSE(ai.CheckNeedMove()) << "the stone stands behind the target";
  Stone({12, 0, 0});
  EXPECT_TRUE(ai.CheckNeedMove()) << "a stone between them";
}

TEST_F(AIHeroPartnerTest, TheWalkBackNeedsAStrayedPartnerAndAChangedTarget) {
  EntityBase* first = Enemy({15, 0, 3});
  partner->SetHatredTarget(first);
  // Set by hand as CheckNeedMove would leave it, so the target counts as unchanged.
  ai.lastTarget = first;
  EXPECT_FALSE(ai.CheckCanMove()) << "9 away, standing, the same live target";
  EntityBase* second = Enemy({12, 0, -3});
  partner->SetHatredTarget(second);
  EXPECT_TRUE(ai.CheckCanMove()) << "a new target";
  partner->SetPosition({7, 0, 0});
  EXPECT_FALSE(ai.CheckCanMove()) << "within 8 of the hero";
  // Strayed again, so distance cannot explain the refusal below.
  partner->SetPosition({9, 0, 0});
  battletest::TestStageTables survivor(battletest::SurvivorChapter(1));
  GameLogic::BattleData().ResetInitData();
  EXPECT_FALSE(ai.CheckCanMove()) << "never in survivor runs";
}

TEST_F(AIHeroPartnerTest, TheListIsChaseWaitAndReturnWithTheChaseDistanceOfTheRun) {
  struct Case {
    bool survivor;
    float chase;
  };
  for (const Case c : {Case{false, 3.0f}, Case{true, 2.0f}}) {
    // Holds the survivor tables for one pass only; they are released when the iteration ends. The
    // reset must follow them so the battle data is taken from the right tables.
    std::optional<battletest::TestStageTables> survivor;
    if (c.survivor) survivor.emplace(battletest::SurvivorChapter(1));
    GameLogic::BattleData().ResetInitData();
    Partner fresh;
    fresh.m_Entity = partner;
    fresh.OnInit();
    const auto& list = fresh.GetActionList();
    ASSERT_EQ(list.size(), 3u);
    auto* chase = dynamic_cast<AIMovePartner1001*>(list[0].get());
    auto* back = dynamic_cast<AIMovePartner1001*>(list[2].get());
    ASSERT_NE(chase, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(chase->NearPos, c.chase) << c.survivor;
    EXPECT_FLOAT_EQ(back->NearPos, 4.0f);
    EXPECT_EQ(back->target.Get(), hero);
  }
}

TEST_F(AIHeroPartnerTest, AMoveStopsOnceMoreEnemiesAppearThanAtItsStart) {
  Enemy({-5, 0, 0});
  // The goal is 29 units from the partner, so a single update cannot end the move by arrival.
  auto move = std::make_shared<AIMovePartner1001>(partner, 1.0f, engine::Vector3{-20, 0, 0}, false);
  move->Init();
  // Init takes the starting count, so the first enemy has to exist before it. The second raises
  // the count from 1 to 2, which ends the move.
  EXPECT_EQ(move->entitycount, 1);
  move->Update();
  EXPECT_FALSE(move->bNear) << "still walking";
  Enemy({5, 0, 5});
  move->Update();
  EXPECT_TRUE(move->bNear) << "a new wave stops the walk";
}

}  // namespace
