// The survivor crowd moves on the real crowd simulator: registration with the
// entity, the end the manager asks for on time or distance (taken at the
// move's next tick), the agent enabled again after the AI paused it, and the
// keep-away point beyond the entity on the line from the hero.
#include "MovesFixture.h"
#include "ai_moves/AIMoveInSurvivorBase.h"
#include "entities/EntityManager.h"
#include "maps/RVOManager.h"

namespace {

using engine::Vector3;

class CrowdMoveTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    engine::Time::SetTargetFrameRate(60);
    GameLogic::EffectQualityLevel = 2;
    registry = &release->Entity();  // the run's, whose hero the fixture set
    hero->SetPosition({10, 0, 0});
    rvo = RVOManager::Instance();
    Frame();  // the manager starts
  }
  void TearDown() override {
    engine::Time::SetTargetFrameRate(-1);
    MovesTest::TearDown();
  }
  // A crowd agent whose movement the AI has paused.
  EntityBase* Agent(Vector3 at) {
    EntityBase* m = MakeEntity(EntityType::Soldier, at, 350);
    registry->Add(m);
    rvo->AddAgent(m);
    m->IsAgentMoveEnable = false;
    rvo->SetAgentMoveEnable(m, false);
    return m;
  }
  EntityManager* registry = nullptr;
  RVOManager* rvo = nullptr;
};

TEST_F(CrowdMoveTest, TheManagerEndsTheMoveOnTimeOrDistanceAtItsNextTick) {
  const struct {
    const char* name;
    float duration, stop;
    Vector3 start;
    float endsAfterMin, endsAfterMax;
  } cases[] = {
      {"duration 5, no stop distance", 5, -1, {-20, 0, 0}, 5.0f, 5.0f + 3 * kDt},
      {"stop distance 3, no time limit", 0, 3, {5, 0, 0}, 0.3f, 3.0f},
  };
  for (const auto& c : cases) {
    SetUp();
    EntityBase* m = Agent(c.start);
    auto move = std::make_shared<AIMoveInSurvivorBase>(m, c.duration, c.stop, false);
    list.Add(move);
    Frame();
    EXPECT_EQ(m->survivorMoveAction, move) << c.name;
    EXPECT_TRUE(m->IsAgentMoveEnable) << c.name;  // enabled again by its first tick
    const float start = move->startTime;
    ASSERT_GT(FramesUntilEnd(move, 600), 0) << c.name;
    EXPECT_GE(Now() - start, c.endsAfterMin) << c.name;
    EXPECT_LE(Now() - start, c.endsAfterMax) << c.name;
    EXPECT_EQ(m->survivorMoveAction, nullptr) << c.name;
    EXPECT_FALSE(m->IsAgentMoveEnable) << c.name;
    if (c.stop > 0) {
      EXPECT_LT((m->position() - hero->position()).Magnitude(), c.stop + 0.1f) << c.name;
    }
    TearDown();
  }
}

TEST_F(CrowdMoveTest, AMoveWithoutLimitsRunsUntilItsAIEndsItAndReenablesThePausedAgent) {
  EntityBase* m = Agent({-20, 0, 0});
  auto move = std::make_shared<AIMoveInSurvivorBase>(m, 0, -1, false);
  list.Add(move);
  Frames(120);
  EXPECT_EQ(list.Ends(move), 0);
  const float x = m->position().x;
  EXPECT_GT(x, -20 + 3);  // walked toward the hero
  // A stun does not end a crowd move (only the manager and its AI do); its AI
  // pauses the agent and stops ticking, and the move's next tick lets it go on.
  m->OnDizzy.Invoke(true);
  EXPECT_FALSE(move->IsEnd());
  list.ticking = false;
  m->IsAgentMoveEnable = false;
  rvo->SetAgentMoveEnable(m, false);
  Frames(30);
  EXPECT_NEAR(m->position().x, x, 0.5f);
  list.ticking = true;
  Frame();
  EXPECT_TRUE(m->IsAgentMoveEnable);
  Frames(30);
  EXPECT_GT(m->position().x, x + 1);
  move->ForceEnd();
  EXPECT_EQ(m->survivorMoveAction, nullptr);
}

TEST_F(CrowdMoveTest, TheKeepAwayMoveWalksToEightUnitsFromTheHeroThroughItsEntity) {
  EntityBase* m = Agent({10, 0, 3});
  auto move = std::make_shared<AIMoveInSurvivorKeepAway>(m, 0, 6.0f, -1, false);
  list.Add(move);
  Frame();
  EXPECT_TRUE(move->isMoveTarget);
  EXPECT_NEAR(move->targetPos.x, 10, 1e-4f);
  EXPECT_NEAR(move->targetPos.z, 8, 1e-4f);
  Frames(180);
  EXPECT_NEAR(m->position().z, 8, 0.3f);
  EXPECT_NEAR(m->position().x, 10, 0.3f);
}

}  // namespace
