// Wanders and bounces: fixed walk times, the pause while attacking, the stop
// near the target, the several-way wander's time kept over runs, bounce
// headings, rebounds off walls (once per wall, flyers over stones and
// water) by hand and in a walled room through the physics contacts, and the
// contact object taken away at the end.
#include <cmath>
#include <set>

#include "MovesFixture.h"
#include "ai_moves/AIMove1002.h"
#include "ai_moves/AIMove1065.h"
#include "ai_moves/BaseAIMoveRandom.h"
#include "ai_moves/BaseAIMoveRandomMultipleWay.h"
#include "ai_moves/BaseAIMoveSymmetric.h"
#include "platform/physics/Collision.h"

namespace {

using engine::Vector3;

TEST_F(MovesTest, FixedWalkTimesEndTheWandersOnTime) {
  const struct {
    const char* name;
    float seconds;
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)> make;
  } cases[] = {
      {"AIMoveRandom 1 s, max -1", 1.0f, [](EntityBase* e) { return std::make_shared<AIMoveRandom>(e, 1.0f, -1.0f); }},
      {"AIMove1002 500 ms, max -1", 0.5f, [](EntityBase* e) { return std::make_shared<AIMove1002>(e, 500, -1); }},
      {"AIMove1065 700 ms, max -1", 0.7f, [](EntityBase* e) { return std::make_shared<AIMove1065>(e, 700, -1); }},
      {"AIMove1068 700 ms, max -1", 0.7f, [](EntityBase* e) { return std::make_shared<AIMove1068>(e, 700, -1); }},
      {"AIMoveRandomMultipleWay 2 s, max -1, beat 1 s", 2.0f,
       [](EntityBase* e) { return std::make_shared<AIMoveRandomMultipleWay>(e, 2.0f, -1.0f, 1.0f); }},
  };
  for (const auto& c : cases) {
    SetUp();
    Walker w = MakeWalker({0, 0, 0}, 100);
    auto m = c.make(w.entity);
    list.Add(m);
    // Two runs of the same object: each lasts the fixed time.
    for (int run = 0; run < 2; ++run) {
      Frame();
      const float start = Now();
      const int frames = FramesUntilEnd(m);
      ASSERT_GT(frames, 0) << c.name;
      EXPECT_NEAR(Now() - start, c.seconds, kDt + 1e-4f) << c.name << " run " << run;
      EXPECT_FALSE(w.move->bMoveing) << c.name;
    }
    TearDown();
  }
}

TEST_F(MovesTest, AnAttackPausesTheWanderWhileItsWindowRunsOn) {
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto m = std::make_shared<AIMoveRandom>(w.entity, 1.0f, -1.0f);
  list.Add(m);
  Frames(10);
  ASSERT_TRUE(w.move->bMoveing);
  w.aim->attacking = true;
  Frames(1);
  // The attack stops the controller's walk; the wander waits meanwhile.
  w.move->AIMoving(m->m_MoveData);
  EXPECT_FALSE(w.move->bMoveing);
  const Vector3 at = w.entity->position();
  Frames(20);
  EXPECT_EQ(w.entity->position(), at);
  w.aim->attacking = false;
  Frames(1);
  EXPECT_TRUE(w.move->bMoveing);  // restarted by a start call
  // The window kept counting during the attack: 1 s from the start in all.
  EXPECT_EQ(FramesUntilEnd(m), 60 - 10 - 1 - 20 - 1 + 1);
}

TEST_F(MovesTest, TheDistanceWanderStopsAtOnceNearItsTarget) {
  Walker w = MakeWalker({1, 0, 0}, 300);
  auto m = std::make_shared<AIMoveRandomWithDistance>(w.entity, 2.0f, 3.0f, -1.0f);
  list.Add(m);
  Frame();
  EXPECT_EQ(list.Ends(m), 1);
  EXPECT_FALSE(w.move->bMoveing);
}

TEST_F(MovesTest, TheSeveralWayWanderStandsUntilItsFirstBeatThenTurnsOnEachBeat) {
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto m = std::make_shared<AIMoveRandomMultipleWay>(w.entity, 3.0f, -1.0f, 0.5f);
  list.Add(m);
  std::vector<float> draws;
  float lastTimer = m->findTimer;
  while (list.Ends(m) == 0 && Now() < 10) {
    Frame();
    if (Now() < 0.5f) {
      EXPECT_EQ(w.entity->position(), Vector3()) << "the first run starts with no direction";
    }
    if (m->findTimer != lastTimer) {
      draws.push_back(m->findTimer);
      lastTimer = m->findTimer;
      EXPECT_NEAR(m->m_MoveData.direction.Magnitude(), 1, 1e-4f);
    }
  }
  ASSERT_GE(draws.size(), 4u);
  EXPECT_GT(draws.front(), 0.5f);
  for (size_t i = 1; i < draws.size(); ++i) EXPECT_GT(draws[i] - draws[i - 1], 0.5f);
  EXPECT_GT(w.entity->position().Magnitude(), 0.5f);
}

TEST_F(MovesTest, TheAutoPilotWanderDrivesTheHerosStickAndReleasesItOnAStun) {
  // The hero with its controllers walks by the stick entries.
  Walker w = MakeWalker({0, 0, 0}, 300);
  w.entity->m_Type = EntityType::Hero;
  auto m = std::make_shared<AutoAIMoveRandom>(w.entity, 0.5f, -1.0f);
  list.Add(m);
  Frame();
  EXPECT_TRUE(w.move->bMoveing);
  EXPECT_TRUE(w.move->bTouchMove);
  // It keeps walking while attacking (the other wanders pause).
  w.aim->attacking = true;
  const Vector3 at = w.entity->position();
  Frames(5);
  EXPECT_GT((w.entity->position() - at).Magnitude(), 0.2f);
  w.aim->attacking = false;
  Frame();
  ASSERT_GT(FramesUntilEnd(m), 0);
  EXPECT_NEAR(Now(), 0.5f + 2 * kDt, 2 * kDt);
  EXPECT_FALSE(w.move->bMoveing);
  // The next run is stunned half-way: the stick is released.
  Frames(10);
  ASSERT_TRUE(w.move->bMoveing);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_FALSE(w.move->bMoveing);
  EXPECT_FALSE(w.move->bTouchMove);
}

TEST_F(MovesTest, BounceHeadingsAreTheFourDiagonals) {
  std::set<int> headings;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SetUp();
    GameLogic::SetRandomSeed(seed);
    Walker w = MakeWalker({0, 0, 0});
    auto m = std::make_shared<AIMoveSymmetric>(w.entity);
    list.Add(m);
    Frame();
    headings.insert(static_cast<int>(std::lround(m->m_MoveData.angle)));
    EXPECT_FLOAT_EQ(m->m_MoveData.direction.Magnitude(), std::sqrt(2.0f));
    TearDown();
  }
  EXPECT_EQ(headings, (std::set<int>{45, 135, 225, 315}));
  SetUp();
  Walker w = MakeWalker({0, 0, 0});
  auto m = std::make_shared<AIMove1318>(w.entity);
  list.Add(m);
  Frame();
  EXPECT_FLOAT_EQ(m->m_MoveData.angle, 315);
  EXPECT_EQ(m->m_MoveData.direction, Vector3(-1, 0, 1));
}

TEST_F(MovesTest, TheBounceReboundsOncePerWallAndFlyersPassStonesAndWater) {
  const struct {
    const char* name;
    bool fly;
    const char* layer;
    bool rebounds;
  } cases[] = {
      {"walker off an outer wall", false, "MapOutWall", true},
      {"walker off a stone", false, "Stone", true},
      {"flyer off an outer wall", true, "MapOutWall", true},
      {"flyer over a stone", true, "Stone", false},
      {"flyer over water", true, "Waters", false},
  };
  for (const auto& c : cases) {
    SetUp();
    Walker w = MakeWalker({0, 0, 0});
    w.entity->bFlyStone = c.fly;
    auto m = std::make_shared<AIMove1318>(w.entity);
    list.Add(m);
    Frames(2);
    ASSERT_NE(m->mCollision.Get(), nullptr) << c.name;
    // A wall across z ahead (a face across z): the heading 315 becomes 180 - 315.
    engine::GameObject* wall = Box({0, 0, 1.5f}, {20, 2, 1}, c.layer);
    // The body faces the walk (the view turns it; here it has none).
    w.entity->SetEulerAngles({0, 315, 0});
    engine::Collision hit;
    hit.collider = wall->GetComponent<engine::BoxCollider>();
    m->CollisionEnter(hit);
    Frames(1);
    const Vector3 dir = m->m_MoveData.direction;
    if (c.rebounds) {
      // Heading 180 - 315 = -135: a unit diagonal from now on.
      EXPECT_NEAR(dir.x, -std::sqrt(0.5f), 1e-4f) << c.name;
      EXPECT_NEAR(dir.z, -std::sqrt(0.5f), 1e-4f) << c.name;
      // The same wall again does not turn it twice.
      w.entity->SetEulerAngles({0, 225, 0});
      m->CollisionEnter(hit);
      EXPECT_NEAR(m->m_MoveData.direction.z, -std::sqrt(0.5f), 1e-4f) << c.name;
    } else {
      EXPECT_EQ(dir, Vector3(-1, 0, 1)) << c.name;
    }
    TearDown();
  }
}

TEST_F(MovesTest, TheBounceReboundsOffTheRoomsWallsThroughItsContactObject) {
  // A closed room of outer walls whose inner faces lie at x and z of +-3,
  // and a stone across the room's middle (z 1.3 to 1.7, x -2.5 to 2.5).
  struct Rebound {
    int heading;
    Vector3 at;
  };
  const struct {
    const char* name;
    bool fly;
    std::vector<Rebound> first;  // the first rebounds: the new heading and where
  } cases[] = {
      // From (0.7, 0) heading 315 (toward -x, +z): the walker meets the
      // stone's face, the flyer passes over it to the outer wall; each
      // rebound off a face across z turns h into 180 - h, off a face across
      // x into 360 - h.
      {"walker", false, {{225, {-0.15f, 0, 0.85f}}, {135, {-2.55f, 0, -1.55f}}, {45, {-1.5f, 0, -2.55f}}}},
      {"flyer", true, {{225, {-1.9f, 0, 2.55f}}, {135, {-2.55f, 0, 1.85f}}, {45, {1.9f, 0, -2.55f}}}},
  };
  for (const auto& c : cases) {
    SetUp();
    for (const auto& [at, size] : {std::pair{Vector3(0, 0, 3.5f), Vector3(8, 2, 1)},
                                   {Vector3(0, 0, -3.5f), Vector3(8, 2, 1)},
                                   {Vector3(3.5f, 0, 0), Vector3(1, 2, 8)},
                                   {Vector3(-3.5f, 0, 0), Vector3(1, 2, 8)}})
      Box(at, size, "MapOutWall");
    Box({0, 0, 1.5f}, {5, 2, 0.4f}, "Stone");
    Walker w = MakeWalker({0.7f, 0, 0}, 300);
    w.entity->SetFlying(c.fly);
    // A model for the aim to turn: the rebound reads the entity's yaw from it.
    engine::GameObject* model = engine::GameObject::Create("model").Get();
    model->transform()->SetParent(w.entity->transform(), false);
    w.entity->child = model;
    w.aim->Init(w.entity);
    auto m = std::make_shared<AIMove1318>(w.entity);
    list.Add(m);
    std::vector<Rebound> rebounds;
    int last = 315;
    for (int i = 0; i < 900; ++i) {
      Frame();
      const Vector3 p = w.entity->position();
      ASSERT_LE(std::abs(p.x), 3 - 0.4f + 1e-3f) << c.name << " frame " << i;
      ASSERT_LE(std::abs(p.z), 3 - 0.4f + 1e-3f) << c.name << " frame " << i;
      const int heading = static_cast<int>(std::lround(m->m_MoveData.angle)) % 360;
      if (heading == last) continue;
      EXPECT_TRUE(heading == (540 - last) % 360 || heading == 360 - last)
          << c.name << ": " << last << " became " << heading << " at frame " << i;
      rebounds.push_back({heading, p});
      last = heading;
    }
    EXPECT_EQ(list.Ends(m), 0) << c.name;
    ASSERT_GE(rebounds.size(), 6u) << c.name << ": it keeps bouncing";
    for (size_t k = 0; k < c.first.size(); ++k) {
      EXPECT_EQ(rebounds[k].heading, c.first[k].heading) << c.name << " rebound " << k;
      EXPECT_NEAR(rebounds[k].at.x, c.first[k].at.x, 0.1f) << c.name << " rebound " << k;
      EXPECT_NEAR(rebounds[k].at.z, c.first[k].at.z, 0.1f) << c.name << " rebound " << k;
    }
    TearDown();
  }
}

TEST_F(MovesTest, TheBounceEndsOnlyFromOutsideAndTakesItsContactObjectAway) {
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto m = std::make_shared<AIMove1318>(w.entity);
  list.Add(m);
  Frames(300);
  EXPECT_EQ(list.Ends(m), 0);
  engine::Ref<engine::GameObject> contact = m->mCollision;
  ASSERT_NE(contact.Get(), nullptr);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_FALSE(w.move->bMoveing);
  Frames(1);
  EXPECT_EQ(contact.Get(), nullptr);
  // The list starts the move again: one new contact object, walking again.
  Frames(1);
  ASSERT_NE(m->mCollision.Get(), nullptr);
  int contacts = 0;
  for (size_t i = 0; i < w.entity->transform()->childCount(); ++i)
    if (w.entity->transform()->GetChild(i)->gameObject()->name() == "CollisionCtrl1007") ++contacts;
  EXPECT_EQ(contacts, 1);
  EXPECT_TRUE(w.move->bMoveing);
}

}  // namespace
