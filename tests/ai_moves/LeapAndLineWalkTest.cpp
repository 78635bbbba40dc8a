// The leap beside the hatred target (its take-off delay, the arc's peak at
// half time, the landing bullet) and the line walk to a cell a few cells
// away, with and without the walk back; and the auto-pilot's path move: its
// way to a walled-in target through the cells around it, its ends (stuck,
// more enemies, a flyer's point it never counts as near) and its letting go
// of the stick when it is ended from outside.
#include <string>

#include "entities/EntityManager.h"

#include "ShotsFixture.h"
#include "ai/hero/AIMove3046.h"
#include "ai_moves/AIMove1082.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class LeapAndLineWalkTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    LoadGrid();
  }
};

TEST_F(LeapAndLineWalkTest, TheLeapPeaksTenUpAtHalfTimeAndLandsBesideItsTargetWithABullet) {
  hero->SetPosition(Map().GetWorldPosition(8, 8));
  Walker w = MakeWalker(Map().GetWorldPosition(2, 2), 300);
  auto m = std::make_shared<AIMove1082>(w.entity);
  list.Add(m);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  Frame();
  const float start = Now() - kDt;
  const Vector3 from = w.entity->position();
  float peak = 0;
  while (list.Ends(m) == 0 && Now() - start < 3) {
    Frame();
    peak = std::max(peak, w.entity->position().y);
    if (Now() - start < 0.299f - kDt) {
      EXPECT_NEAR(Ground(w.entity->position(), from), 0, 1e-4f);
    }
  }
  EXPECT_NEAR(Now() - start, 0.299f + 1.3f, 2 * kDt);
  EXPECT_NEAR(peak, 10, 0.05f);
  EXPECT_EQ(w.entity->position().y, 0);
  EXPECT_LT(Ground(w.entity->position(), hero->position()), 2.5f);
  ASSERT_EQ(Count(1219), 1);
  EXPECT_NEAR(Ground(shots[0].at, w.entity->position()), 0, 1e-3f);
}

TEST_F(LeapAndLineWalkTest, TheLineWalkGoesStraightOutAndBackAsItsStatusSays) {
  const struct {
    int32_t status;
    bool back;
  } cases[] = {{10, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SetUp();
    Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
    auto m =
        std::dynamic_pointer_cast<AIMove1085>(AIMoveRegistry::Instance().Create(w.entity, "AIMove1085", {4, c.status}));
    ASSERT_NE(m, nullptr);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    const Vector3 start = w.entity->position();
    Frame();
    const Vector3 far = m->targetPos;
    // About four cells away.
    const float out = Ground(far, start);
    EXPECT_GT(out, 3);
    EXPECT_LT(out, 6);
    ASSERT_GT(FramesUntilEnd(m, 600), 0);
    EXPECT_NEAR(Ground(w.entity->position(), c.back ? start : far), 0, 0.55f);
    EXPECT_FALSE(w.move->bMoveing);
    EXPECT_EQ(w.entity->move_target, Vector3());
    TearDown();
  }
}

TEST_F(LeapAndLineWalkTest, TheAutoPilotsPathMoveEndedFromOutsideLetsGoOfTheStick) {
  Walker pilot = MakeWalker(Map().GetWorldPosition(1, 1), 300);
  pilot.entity->m_Type = EntityType::Hero;
  SetHero(pilot.entity);
  auto m = std::make_shared<AIMove3046>(pilot.entity, 1.0f, Map().GetWorldPosition(9, 9), false);
  list.Add(m);
  Frames(5);
  ASSERT_TRUE(pilot.move->bTouchMove);
  m->ForceEnd();
  EXPECT_FALSE(pilot.move->bTouchMove);
}

TEST_F(LeapAndLineWalkTest, TheAutoPilotsPathMoveReachesAWalledInTargetThroughTheCellsAroundIt) {
  // The target stands in a ring of stones: no path leads to its own cell,
  // so the move walks to the reachable cells around it. Off the grid's
  // diagonal, a cell taken with its two indices the wrong way round lies
  // across the room from the target, and the hero would walk there instead.
  const struct {
    const char* name;
    int x, y;  // the path grid cell of the target
  } cases[] = {
      {"on the diagonal", 9, 9},
      {"below the diagonal", 8, 3},
      {"above the diagonal", 3, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (int x = c.x - 1; x <= c.x + 1; ++x)
      for (int y = c.y - 1; y <= c.y + 1; ++y)
        if (x != c.x || y != c.y) Stone(x, y);
    LoadGrid();
    EntityBase* enemy = MakeEntity(EntityType::Soldier, Map().GetReverseWorldPosition(c.y, c.x), 0);
    Walker pilot = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    pilot.entity->m_Type = EntityType::Hero;
    SetHero(pilot.entity);
    ASSERT_TRUE(release->Path().FindingPathForAuto(pilot.entity->position(), enemy->position()).empty());
    auto m = std::make_shared<AIMove3046>(pilot.entity, 1.0f, enemy, false);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    EXPECT_FALSE(m->findpath.empty());
    // It ends next to the ring: at most two cells from the target along
    // each axis (1 apart along x, 1.23 along z), so within 3.2.
    for (int i = 0; i < 300 && list.Ends(m) == 0; ++i) Frame();
    EXPECT_EQ(list.Ends(m), 1);
    EXPECT_LT((enemy->position() - pilot.entity->position()).Magnitude(), 3.2f);
  }
}

TEST_F(LeapAndLineWalkTest, TheAutoPilotsPathMoveEndsWhenStuckOrWhenMoreEnemiesCome) {
  const struct {
    const char* name;
    int64_t speed;
    bool fly;
    int point;             // the cell of the point it walks to
    float enemyAt;         // seconds in when one more enemy joins the list; < 0: none
    float endMin, endMax;  // seconds from the start to its end
  } cases[] = {
      // Unable to move: ended once it has stood for more than 0.5 s.
      {"stuck", 0, false, 9, -1, 0.5f, 0.55f},
      // A new enemy stops it, and it ends 0.2 s later.
      {"more enemies", 300, false, 9, 0.3f, 0.5f, 0.55f},
      // A flyer is never near a point: on it, it stands until stuck.
      {"flyer on its point", 300, true, 2, -1, 0.5f, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Walker pilot = MakeWalker(Map().GetWorldPosition(1, 1), c.speed);
    pilot.entity->m_Type = EntityType::Hero;
    SetHero(pilot.entity);
    auto m = std::make_shared<AIMove3046>(pilot.entity, 1.0f, Map().GetWorldPosition(c.point, c.point), c.fly);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    const float start = Now();
    bool joined = false, near = false;
    float end = -1;
    while (end < 0 && Now() - start < 4) {
      if (c.enemyAt >= 0 && !joined && Now() - start >= c.enemyAt) {
        release->Entity().Add(MakeEntity(EntityType::Soldier, Map().GetWorldPosition(5, 9), 0));
        joined = true;
      }
      Frame();
      near = near || m->bNear;
      if (list.Ends(m) > 0) end = Now() - start;
    }
    EXPECT_GE(end, c.endMin);
    EXPECT_LE(end, c.endMax);
    EXPECT_EQ(near, c.enemyAt >= 0);
    EXPECT_FALSE(pilot.move->bTouchMove);
  }
}

}  // namespace
