// Crowd avoidance of the survivor runs on the real simulator and registry:
// the walking speed at every tick setting, the slots with their last-in
// first-out id reuse, moves that end by time or distance, the parkour walls,
// and a second run after the first was cleared.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ai_moves/AIMoveInSurvivorBase.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "maps/RVOManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

using engine::Vector3;

// The hero stands at x = 100 and the walkers start at smaller x, so a walk toward it is a gain in
// x. SetUp and TearDown are also called by hand inside the table-driven tests, so both must stand
// being run again in the middle of a test body.
class RVOManagerTest : public ::testing::Test {
 protected:
  // The engine reset comes first because the registry and the hero are created in the fresh
  // engine. The hero needs hit points above zero, since the crowd does not step while it is dead.
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Time::SetTargetFrameRate(60);
    GameLogic::EffectQualityLevel = 2;
    registry = EntityManager::Create();
    hero = Make({100, 0, 0}, 350);
    hero->m_EntityData->CurrentHP = 100;
    registry->SetSelf(hero);
  }
  // Quality level and target frame rate are global and outlive the fixture, so they are put back
  // here for whichever test runs next.
  void TearDown() override {
    engine::Engine::Instance().Reset();
    GameLogic::EffectQualityLevel = 2;
    engine::Time::SetTargetFrameRate(-1);
    engine::Log::SetConsole(true);
  }

  // An entity at `at` whose move-speed attribute is `speed` (1/100 units a second).
  EntityBase* Make(Vector3 at, int64_t speed) {
    // The data and its attribute object must both exist before a speed can be set. A speed of 350
    // means 3.5 units a second.
    engine::GameObject* o = engine::GameObject::Create("entity").Get();
    auto* e = o->AddComponent<EntityBase>();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->attribute = std::make_unique<EntityAttributeBase>();
    e->m_EntityData->attribute->MoveSpeed.InitValueCount(speed);
    e->SetPosition(at);
    return e;
  }
  // A monster that is a crowd agent walking toward the hero.
  EntityBase* Walker(RVOManager* rvo, Vector3 at, float duration = 0, float stop = -1) {
    // A duration of 0 sets no time limit and a stop of -1 sets no distance limit. The start time
    // is stamped by hand from the engine clock, so a duration counts from this call.
    EntityBase* m = Make(at, 350);
    registry->Add(m);
    rvo->AddAgent(m);
    m->survivorMoveAction = std::make_shared<AIMoveInSurvivorBase>(m, duration, stop, false);
    m->survivorMoveAction->startTime = engine::Time::time();
    m->IsAgentMoveEnable = true;
    rvo->SetAgentMoveEnable(m, true);
    return m;
  }
  // Time advances only by dt for each step, whatever the real clock says: 60 calls at the default
  // make one simulated second.
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
  }

  EntityManager* registry = nullptr;
  EntityBase* hero = nullptr;
};

TEST_F(RVOManagerTest, AgentsWalkNineSeventhsOfTheirSpeedAtEveryTickSetting) {
  const struct {
    const char* name;
    int quality;
    int frameRate;
    float dt;
  } cases[] = {
      {"every frame at 60", 2, 60, 1.0f / 60.0f},
      {"every second frame at quality 0", 0, 60, 1.0f / 60.0f},
      {"every frame at 50", 2, 50, 1.0f / 50.0f},
  };
  for (const auto& c : cases) {
    // gtest has already run SetUp once, and this call gives each row a fresh engine and hero. It
    // has to precede the quality and frame rate lines, because it sets both to its own defaults.
    SetUp();
    GameLogic::EffectQualityLevel = c.quality;
    engine::Time::SetTargetFrameRate(c.frameRate);
    RVOManager* rvo = RVOManager::Instance();
    Frames(1, c.dt);  // the manager starts
    EntityBase* m = Walker(rvo, {0, 0, 0});
    // Half a second of walking (30 frames at 60, 25 at 50) is left out of the measurement, so the
    // start of the walk does not count.
    Frames(c.frameRate / 2, c.dt);
    const float x0 = m->position().x;
    Frames(c.frameRate, c.dt);  // one second
    const float perSecond = m->position().x - x0;
    // The attribute gives 350 / 100 = 3.5 units a second, and 9/7 of that is 4.5.
    EXPECT_NEAR(perSecond, 9.0f / 7.0f * 3.5f, 0.2f) << c.name;
    // Walker and hero share z = 0, so a straight walk must not drift sideways.
    EXPECT_NEAR(m->position().z, 0.0f, 1e-3f) << c.name;
    TearDown();
  }
}

TEST_F(RVOManagerTest, SlotsFollowIdsAndParkedIdsAreReusedLastInFirstOut) {
  RVOManager* rvo = RVOManager::Instance();
  Frames(1);
  EntityBase* a = Walker(rvo, {0, 0, 0});
  EntityBase* b = Walker(rvo, {0, 0, 5});
  EntityBase* c = Walker(rvo, {0, 0, 10});
  // The first walker's id becomes the base and later ids follow it without gaps, which lets an id
  // minus agentBeginId serve as an index.
  EXPECT_EQ(rvo->agentBeginId, a->rvoAgentId);
  EXPECT_EQ(b->rvoAgentId, a->rvoAgentId + 1);
  EXPECT_EQ(rvo->speedList.size(), 3u);
  // The ids are copied now because RemoveAgent sets the entity's own rvoAgentId to -1.
  const int idA = a->rvoAgentId, idB = b->rvoAgentId, idC = c->rvoAgentId;
  rvo->RemoveAgent(a);
  rvo->RemoveAgent(b);
  rvo->RemoveAgent(c);
  EXPECT_EQ(c->rvoAgentId, -1);
  EXPECT_FALSE(c->IsAgent);
  // A removed agent stays in the simulator under its old id, parked at (-60, 0), until a later
  // AddAgent takes that id again.
  EXPECT_EQ(rvo->GetSimulator().GetAgentPosition(idC), (engine::CrowdVector{-60, 0}));
  EXPECT_EQ(Walker(rvo, {1, 0, 0})->rvoAgentId, idC);  // the third removed comes back first
  EXPECT_EQ(Walker(rvo, {2, 0, 0})->rvoAgentId, idB);
  EXPECT_EQ(Walker(rvo, {3, 0, 0})->rvoAgentId, idA);
  EXPECT_EQ(rvo->speedList.size(), 3u);  // no slot was added
}

// One second is simulated for each row. The first move is over after half of it; the second starts
// 100 - 97.5 = 2.5 from the hero, already inside its stop distance of 3; the third covers about
// 4.5 of its 100 units and goes on.
TEST_F(RVOManagerTest, MovesEndByTimeOrByDistanceToTheHero) {
  const struct {
    const char* name;
    float duration;
    float stop;
    Vector3 start;
    bool ends;
  } cases[] = {
      {"time up after 0.5 s", 0.5f, -1, {0, 0, 0}, true},
      {"within 3 of the hero", 0, 3, {97.5f, 0, 0}, true},
      {"no limit walks on", 0, -1, {0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SetUp();
    RVOManager* rvo = RVOManager::Instance();
    Frames(1);
    EntityBase* m = Walker(rvo, c.start, c.duration, c.stop);
    // This copy of the shared pointer keeps the move alive for the Ended() check, even if the
    // entity lets go of its own.
    const auto move = m->survivorMoveAction;
    Frames(60);
    EXPECT_EQ(move->Ended(), c.ends) << c.name;
    EXPECT_EQ(m->IsAgentMoveEnable, !c.ends) << c.name;
    // A finished move leaves the agent in the simulator with a maximum speed of 0, so its id can
    // still be queried.
    EXPECT_EQ(rvo->GetSimulator().GetAgentMaxSpeed(m->rvoAgentId) == 0.0f, c.ends) << c.name;
    TearDown();
  }
}

TEST_F(RVOManagerTest, ASpeedChangeMidWalkReachesTheAgentOnTheNextStep) {
  RVOManager* rvo = RVOManager::Instance();
  Frames(1);
  EntityBase* m = Walker(rvo, {0, 0, 0});
  Frames(2);
  // Only the attribute changes and the manager is not told, so it has to pick up the new value
  // itself while stepping.
  m->m_EntityData->attribute->MoveSpeed.InitValueCount(700);
  Frames(2);
  // A speed of 3.5 corresponds to a simulator maximum of 0.3, so 7.0 doubles it to 0.6.
  EXPECT_FLOAT_EQ(rvo->GetSimulator().GetAgentMaxSpeed(m->rvoAgentId), 7.0f / 3.5f * 0.3f);
}

TEST_F(RVOManagerTest, ParkourWallsOfRoomThree) {
  RVOManager* rvo = RVOManager::Instance();
  rvo->UpdateColliderToParkourRVO(3);
  // The pool holds 200 wall agents however many the room needs. Room 3 uses entries 0 to 133,
  // which is 134 of them, and the rest keep radius 0.
  ASSERT_EQ(rvo->parkourAgentsIds.size(), 200u);
  ASSERT_EQ(rvo->parkourAgentsMapIds.size(), 200u);
  const auto& sim = rvo->GetSimulator();
  EXPECT_EQ(sim.GetAgentPosition(rvo->parkourAgentsIds[0]), (engine::CrowdVector{98, 8}));
  EXPECT_EQ(sim.GetAgentPosition(rvo->parkourAgentsIds[52]), (engine::CrowdVector{98, -8}));
  EXPECT_EQ(sim.GetAgentPosition(rvo->parkourAgentsIds[133]), (engine::CrowdVector{151, -7}));
  EXPECT_FLOAT_EQ(sim.GetAgentRadius(rvo->parkourAgentsIds[133]), 0.5f);
  EXPECT_FLOAT_EQ(sim.GetAgentRadius(rvo->parkourAgentsIds[134]), 0.0f);  // the other 66 stay
  EXPECT_EQ(rvo->GetUnusedMapObjId(), rvo->parkourAgentsMapIds[0]);
}

TEST_F(RVOManagerTest, ASecondRunAfterTheFirstWasClearedStillMoves) {
  RVOManager* rvo = RVOManager::Instance();
  Frames(1);
  Walker(rvo, {0, 0, 0});
  Frames(10);
  rvo->Clear();
  EXPECT_EQ(rvo->agentBeginId, -1);
  // The first run started with a frame, while here Init is called directly after Clear. The base
  // id is -1 at this point, and the next walker added sets it again.
  rvo->Init();
  EntityBase* m = Walker(rvo, {0, 0, 20});
  EXPECT_EQ(rvo->agentBeginId, m->rvoAgentId);
  const float x0 = m->position().x;
  Frames(60);
  EXPECT_NEAR(m->position().x - x0, 9.0f / 7.0f * 3.5f, 0.3f);
}

TEST_F(RVOManagerTest, WithTheHeroDeadNothingStepsButMovesStillEnd) {
  RVOManager* rvo = RVOManager::Instance();
  Frames(1);
  // The limit of 0.25 s is still open after 5 frames (about 0.08 s) and passes during the 30
  // frames after the hero's death, so the move must end while the crowd stands still.
  EntityBase* m = Walker(rvo, {0, 0, 0}, 0.25f);
  Frames(5);
  hero->m_EntityData->CurrentHP = 0;
  const float x = m->position().x;
  Frames(30);
  EXPECT_FLOAT_EQ(m->position().x, x);
  EXPECT_TRUE(m->survivorMoveAction->Ended());
}

}  // namespace
