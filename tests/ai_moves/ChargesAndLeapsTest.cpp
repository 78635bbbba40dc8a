// The charge, the blink, the leaps, the low hop and the near-cell walk in
// the fixture room: where each one ends and when, what it fires on its way
// out, and what it gives back (move target, body-hit rate, obstacle flags)
// however it ends.
#include <cmath>
#include <string>
#include <vector>

#include "BulletWatch.h"
#include "MovesFixture.h"
#include "ai_moves/AIMove1019.h"
#include "ai_moves/AIMove1023.h"
#include "ai_moves/AIMove1024.h"
#include "ai_moves/AIMove1061.h"
#include "ai_moves/AIMove1070.h"

namespace {

using engine::Vector3;

class ChargesAndLeapsTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    shots = movestest::BulletWatch();
  }
  static float Ground(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  movestest::BulletWatch shots;
};

TEST_F(ChargesAndLeapsTest, TheChargeStopsOnTheHerosStartPointAndEndsWhenItsBudgetIsSpent) {
  hero->SetPosition(Vector3(2, 0, 0));
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto charge = std::make_shared<AIMove1061>(w.entity, 5, 2.0f);
  list.Add(charge);
  Frames(30);  // wind-up: it stands
  EXPECT_NEAR(w.entity->position().x, 0, 1e-4f);
  EXPECT_FALSE(w.entity->m_EntityData->enableBodyHitRate);
  Frames(10);
  EXPECT_TRUE(w.entity->m_EntityData->enableBodyHitRate);
  hero->SetPosition(Vector3(-3, 0, 0));  // the point charged at was taken at the start
  // 0.6 s wind-up, then 5 units at 3 x 2 a second: about 86 frames in all.
  const int frames = 40 + FramesUntilEnd(charge);
  EXPECT_NEAR(frames, 86, 2);
  EXPECT_NEAR(w.entity->position().x, 2, 1e-3f);
  EXPECT_NEAR(w.entity->position().z, 0, 1e-3f);
  EXPECT_FALSE(w.entity->m_EntityData->enableBodyHitRate);
  EXPECT_EQ(w.entity->move_target, Vector3());
}

TEST_F(ChargesAndLeapsTest, AWallAheadShortensTheCharge) {
  hero->SetPosition(Vector3(5, 0, 0));
  Box({3, 0, 0}, {1, 2, 4}, "Stone");  // its face at x 2.5
  Walker w = MakeWalker({0, 0, 0}, 300);
  const float r = w.entity->GetCollidersSize();
  auto charge = std::make_shared<AIMove1061>(w.entity, 5, 2.0f);
  list.Add(charge);
  const int frames = FramesUntilEnd(charge);
  ASSERT_GT(frames, 0);
  // It stops with its body against the face, 2.5 less its radius and the
  // skin its walls keep.
  EXPECT_NEAR(w.entity->position().x, 2.5f - r - engine::Physics::kSlideSkin, 0.002f);
  EXPECT_NEAR(frames, 36 + 60 * (2.5f - 0.999f * r) / 6, 2);
}

TEST_F(ChargesAndLeapsTest, TheBlinkLandsBesideTheTargetOnItsFirstTick) {
  hero->SetPosition(Vector3(3, 0, 3));
  Walker w = MakeWalker({-3, 0, -3}, 300);
  w.entity->SetPosition(Vector3(-3, 2, -3));
  auto blink = std::make_shared<AIMove1071>(w.entity, 2, 1.0f);
  list.Add(blink);
  EXPECT_EQ(FramesUntilEnd(blink), 1);
  const Vector3 p = w.entity->position();
  EXPECT_EQ(p.y, 0);
  EXPECT_LE(Ground(p, hero->position()), 2 * std::sqrt(2.0f) + 1);  // two cells, from the hero's cell
  EXPECT_GT(Ground(p, Vector3(-3, 0, -3)), 3);
  EXPECT_FALSE(w.entity->m_EntityData->enableBodyHitRate);
}

TEST_F(ChargesAndLeapsTest, TheHighLeapLandsOnTheHeroAndFiresOnEveryEnd) {
  hero->SetPosition(Vector3(3, 0, 0));
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto leap = std::make_shared<AIMove1070>(w.entity);
  list.Add(leap);
  float peak = 0;
  int frames = 0;
  for (; frames < 200 && list.Ends(leap) == 0; ++frames) {
    Frame();
    peak = std::max(peak, w.entity->position().y);
  }
  // 0.207 s on the ground, 0.9 s in the air.
  EXPECT_NEAR(frames, 67, 1);
  EXPECT_NEAR(peak, 8, 0.05f);
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_NEAR(w.entity->position().x, 3, 0.2f);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].id, 1204);
  // A stun in the air ends it there, and the bullet still comes.
  Frames(30);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_GT(w.entity->position().y, 0);
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(ChargesAndLeapsTest, TheLeapsStandWhileTheClockStands) {
  Walker w = MakeWalker({0, 0, 0}, 300);
  hero->SetPosition(Vector3(3, 0, 0));
  auto leap = std::make_shared<AIMove1070>(w.entity);
  list.Add(leap);
  Frames(30);
  const Vector3 before = w.entity->position();
  engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_EQ(w.entity->position(), before);
  EXPECT_EQ(list.Ends(leap), 0);
  engine::Time::SetTimeScale(1);
}

TEST_F(ChargesAndLeapsTest, TheAnnouncedLeapTakesItsLandingXAndZFromTwoSeparateDraws) {
  hero->SetPosition(Vector3(1, 0, 1));
  Walker w = MakeWalker({-3, 0, -3}, 300);
  for (uint64_t seed : {3u, 17u, 40u}) {
    GameLogic::SetRandomSeed(seed);
    const Vector3 first = Map().GetRandomPositionInsideRoom(hero->position(), 4, 0, true);
    const Vector3 second = Map().GetRandomPositionInsideRoom(hero->position(), 4, 0, true);
    ASSERT_NE(first.z, second.z);
    GameLogic::SetRandomSeed(seed);
    auto leap = std::make_shared<AIMove1019>(w.entity);
    leap->Init();
    EXPECT_EQ(leap->endx, first.x) << seed;
    EXPECT_EQ(leap->endz, second.z) << seed;
    leap->End();
  }
}

TEST_F(ChargesAndLeapsTest, TheAnnouncedLeapWarnsWhereItLandsAndFiresOnlyWhileAlive) {
  hero->SetPosition(Vector3(1, 0, 1));
  Walker w = MakeWalker({-3, 0, -3}, 300);
  auto leap = std::make_shared<AIMove1019>(w.entity);
  list.Add(leap);
  Frame();
  const std::vector<movestest::Circle>& circles = shots.Circles();
  ASSERT_EQ(circles.size(), 1u);
  const Vector3 landing(circles[0].at.x, 0, circles[0].at.z);
  EXPECT_EQ(circles[0].at.y, 0);
  EXPECT_FLOAT_EQ(circles[0].radius, 2);
  EXPECT_LE(std::fabs(landing.x - 1), 4);
  EXPECT_LE(std::fabs(landing.z - 1), 4);
  // Take-off after 0.299 s of added-up frames.
  Frames(16);
  EXPECT_EQ(w.entity->position().y, 0);
  Frames(3);
  EXPECT_GT(w.entity->position().y, 0);
  const int frames = 20 + FramesUntilEnd(leap);
  EXPECT_NEAR(frames, 96, 2);  // 0.299 + 1.3 s
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_LT(Ground(w.entity->position(), landing), 0.3f);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].id, 1219);
  // Ended while dead: no landing bullet.
  Frames(20);
  w.entity->m_EntityData->CurrentHP = 0;
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(ChargesAndLeapsTest, TheLowHopEndsAfterItsStandAndGivesTheObstaclesBack) {
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto hop = std::make_shared<AIMove1024>(w.entity, 2);
  list.Add(hop);
  Frame();
  EXPECT_TRUE(w.entity->GetFlying());
  const int frames = 1 + FramesUntilEnd(hop);
  EXPECT_NEAR(frames, 78, 2);  // 0.15 + 0.35 + 0.8 s
  EXPECT_FALSE(w.entity->GetFlying());
  EXPECT_GT(Ground(w.entity->position(), Vector3()), 0.5f);

  // Without a hero it ends at once and still gives the obstacles back.
  EntityBase* gone = hero;
  SetHero(nullptr);
  auto alone = std::make_shared<AIMove1024>(w.entity, 2);
  list.Add(alone);
  while (list.index != 1) Frame();
  EXPECT_EQ(FramesUntilEnd(alone), 1);
  EXPECT_FALSE(w.entity->GetFlying());
  SetHero(gone);
}

TEST_F(ChargesAndLeapsTest, TheNearCellWalkFollowsItsPathAndEndsThere) {
  LoadGrid();
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto walk = std::make_shared<AIMove1023>(w.entity, 3);
  list.Add(walk);
  const int frames = FramesUntilEnd(walk);
  ASSERT_GT(frames, 1);
  EXPECT_LT(frames, 300);
  EXPECT_LT(Ground(w.entity->position(), walk->endpos), 0.6f);
  EXPECT_FALSE(w.move->bMoveing);

  SetHero(nullptr);  // no hero: it ends at once
  auto alone = std::make_shared<AIMove1023>(w.entity, 3);
  LoopList single;
  single.Add(alone);
  single.Tick();
  EXPECT_EQ(single.Ends(alone), 1);
}

}  // namespace
