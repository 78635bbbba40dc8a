// The grid-line walks and the straight run in the fixture room: line
// lengths drawn from the status digits, the walk back, the arrival distance
// of each member, the end facing, the zigzag's alternating rows, and the
// straight run's speed, time and super armour.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MovesFixture.h"
#include "ai_moves/AIMove1048.h"
#include "ai_moves/AIMove1059.h"
#include "ai_moves/AIMove1060.h"
#include "ai_moves/AIMove1075.h"
#include "ai_moves/AIMove1076.h"
#include "framework/util/Utils.h"

namespace {

using engine::Vector3;

class GridLineMovesTest : public MovesTest {
 protected:
  static float Ground(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  // The heading from a to b, in the controller's degrees.
  static float Heading(Vector3 a, Vector3 b) { return Zek::Util::Utils::getAngle(b.x - a.x, b.z - a.z); }
  // Runs the move alone until it ends; the farthest point from the start.
  // `started` runs after the first frame.
  float RunAlone(const std::shared_ptr<ActionBasic::ActionBase>& move, EntityBase* e, int limit = 1200,
                 const std::function<void()>& started = {}) {
    list = LoopList();
    list.Add(move);
    const Vector3 start = e->position();
    float farthest = 0;
    for (int i = 0; i < limit && list.Ends(move) == 0; ++i) {
      Frame();
      if (i == 0 && started) started();
      farthest = std::max(farthest, Ground(e->position(), start));
    }
    EXPECT_EQ(list.Ends(move), 1);
    return farthest;
  }
};

TEST_F(GridLineMovesTest, TheStatusDigitsChooseTheLengthAndTheWalkBack) {
  const struct {
    int32_t steplen, status;
    std::set<int32_t> lengths;  // the line lengths its runs draw
    bool back;
  } cases[] = {
      {3, 0, {3}, false},       {3, 10, {3}, true},        {4, 1, {1, 2, 3}, false},
      {4, 11, {1, 2, 3}, true}, {4, 111, {1, 2, 3}, true},  // only the ones and the tens count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SetUp();
    LoadGrid();
    Walker w = MakeWalker({0, 0, 0}, 600);
    auto walk = std::make_shared<AIMove1059>(w.entity, c.steplen, c.status);
    EXPECT_EQ(walk->initNeedBack, c.back);
    std::set<int32_t> drawn;
    for (int run = 0; run < 12; ++run) {
      const Vector3 start = w.entity->position();
      Vector3 lineEnd;
      const float farthest = RunAlone(walk, w.entity, 1200, [&] { lineEnd = walk->targetPos; });
      drawn.insert(walk->stepLen);
      const Vector3 end = w.entity->position();
      // A line of n cells lies n cells from the start, along a row, a column
      // or a diagonal; the walk stops within 0.5 of its end.
      EXPECT_GE(farthest, static_cast<float>(walk->stepLen) - 0.5f - 0.01f);
      if (c.back) {
        EXPECT_LE(Ground(end, start), 0.5f + 1e-3f);
      } else {
        EXPECT_LE(Ground(end, lineEnd), 0.5f + 1e-3f);
        EXPECT_EQ(walk->targetPos, start);  // left aimed at its start point
      }
      // Whether it came home or not it ends facing its start point.
      if (Ground(end, start) > 0.1f) {
        EXPECT_NEAR(w.aim->GetHeroRotate(), Heading(end, start), 0.5f);
      }
      EXPECT_EQ(w.entity->move_target, Vector3());
      EXPECT_FALSE(w.move->bMoveing);
      // Home again for the next draw, to stay clear of the room's edge.
      w.entity->SetPosition(Vector3());
    }
    EXPECT_EQ(drawn, c.lengths);
    TearDown();
  }
  SetUp();
}

TEST_F(GridLineMovesTest, EachMemberCountsAsArrivedWithinItsOwnDistance) {
  LoadGrid();
  const struct {
    const char* name;
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)> make;
    float arrival;
  } cases[] = {
      {"AIMove1059", [](EntityBase* e) { return std::make_shared<AIMove1059>(e, 4, 0); }, 0.5f},
      {"AIMove1075", [](EntityBase* e) { return std::make_shared<AIMove1075>(e, 4, 0); }, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < 6; ++run) {
      Walker w = MakeWalker({0, 0, 0}, 300);
      auto move = c.make(w.entity);
      const auto* line = static_cast<AIMove1059*>(move.get());
      Vector3 lineEnd;
      RunAlone(move, w.entity, 1200, [&] { lineEnd = line->targetPos; });
      const float left = Ground(w.entity->position(), lineEnd);
      EXPECT_LE(left, c.arrival + 1e-3f);
      // It stops at the first tick within the distance: one walk step short at most.
      EXPECT_GT(left, c.arrival - 3.0f / 60 - 1e-3f);
      w.entity->gameObject()->SetActive(false);
    }
  }
}

TEST_F(GridLineMovesTest, TheWideArrivalEndsFacingThePointItReached) {
  LoadGrid();
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto walk = std::make_shared<AIMove1075>(w.entity, 4, 0);
  RunAlone(walk, w.entity);
  const Vector3 end = w.entity->position();
  EXPECT_NEAR(Ground(end, walk->targetPos), 2, 0.06f);
  EXPECT_NEAR(w.aim->GetHeroRotate(), Heading(end, walk->targetPos), 0.5f);
}

TEST_F(GridLineMovesTest, WithoutAFreeLineTheWalkEndsInItsStartWithoutMoving) {
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y)
      if (x != 5 || y != 5) Map().findpathRect.At(x, y) = 1;
  LoadGrid();
  Walker w = MakeWalker({0, 0, 0}, 300);
  for (bool wide : {false, true}) {
    std::shared_ptr<AIMove1059> walk =
        wide ? std::make_shared<AIMove1075>(w.entity, 3, 10) : std::make_shared<AIMove1059>(w.entity, 3, 10);
    list = LoopList();
    list.Add(walk);
    Frame();
    EXPECT_EQ(list.Ends(walk), 1);
    EXPECT_FALSE(walk->needBack);
    EXPECT_EQ(w.entity->position(), Vector3());
    EXPECT_FALSE(w.move->bMoveing);
  }
}

TEST_F(GridLineMovesTest, TheLineTowardTheHeroPutsItOnTheLinesEnd) {
  LoadGrid();
  hero->SetPosition(Vector3(0, 0, -3));
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto walk = std::make_shared<AIMove1060>(w.entity, 3, false);
  RunAlone(walk, w.entity);
  const Vector3 end = w.entity->position();
  // On the hero's column, toward it, and the aim back at the start.
  EXPECT_NEAR(end.x, 0, 1e-3f);
  EXPECT_LT(end.z, -0.5f);
  EXPECT_GE(end.z, -3 - 1e-3f);
  EXPECT_EQ(walk->targetPos, walk->startPos);
  EXPECT_NEAR(w.aim->GetHeroRotate(), Heading(end, walk->startPos), 0.5f);
  EXPECT_EQ(w.entity->move_target, Vector3());

  // With nothing to walk to it ends on its first tick, put at height 0.
  SetHero(nullptr);
  auto alone = std::make_shared<AIMove1060>(w.entity, 3, false);
  w.entity->SetPosition(Vector3(1, 0.05f, 1));
  list = LoopList();
  list.Add(alone);
  Frame();
  EXPECT_EQ(list.Ends(alone), 1);
  EXPECT_EQ(w.entity->position(), Vector3(1, 0, 1));
}

TEST_F(GridLineMovesTest, TheZigzagAlternatesRowsAndArrivesWithinItsDistance) {
  Walker w = MakeWalker({0, 0, 0}, 600);
  auto zig = std::make_shared<AIMove1076>(w.entity, 3, false);
  std::set<float> columns;
  for (int run = 1; run <= 6; ++run) {
    list = LoopList();
    list.Add(zig);
    Frame();
    const Vector3 goal = zig->targetPos;
    EXPECT_EQ(goal.z, run % 2 == 1 ? -6 : 6) << run;
    EXPECT_EQ(goal.x, std::floor(goal.x));
    EXPECT_GE(goal.x, -7);
    EXPECT_LE(goal.x, 6);
    columns.insert(goal.x);
    for (int i = 0; i < 1200 && list.Ends(zig) == 0; ++i) Frame();
    ASSERT_EQ(list.Ends(zig), 1);
    EXPECT_LT((w.entity->position() - goal).Magnitude(), 0.3f);
    EXPECT_EQ(zig->targetPos, Vector3());
    EXPECT_EQ(w.entity->move_target, Vector3());
  }
  EXPECT_EQ(zig->index, 6);
  EXPECT_GT(columns.size(), 1u);
}

TEST_F(GridLineMovesTest, TheStraightRunGoesAlongItsFacingAtSixTimesItsSpeedInSuperArmour) {
  Walker w = MakeWalker({-4, 0, 0}, 100);
  w.aim->SetRotate(90);  // facing +x
  Frame();
  auto run = std::make_shared<AIMove1048>(w.entity, 1500);
  list.Add(run);
  Frame();
  EXPECT_TRUE(w.entity->GetSuperArmor());
  EXPECT_EQ(run->m_MoveData.action, "Skill");
  hero->SetPosition(Vector3(0, 0, 4));  // the hero plays no part
  const int frames = 1 + FramesUntilEnd(run);
  EXPECT_NEAR(frames, 91, 1);  // the first tick after 1.5 s
  // 1.5 s at 6 x 1 a second along +x.
  EXPECT_NEAR(w.entity->position().x, -4 + 9, 0.15f);
  EXPECT_NEAR(w.entity->position().z, 0, 1e-3f);
  EXPECT_FALSE(w.entity->GetSuperArmor());
  EXPECT_FALSE(w.move->bMoveing);

  // A stun ends it and drops the armour once.
  list = LoopList();
  list.Add(run);
  Frames(10);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_FALSE(w.entity->GetSuperArmor());
  run->ForceEnd();
  w.entity->SetSuperArmor(true);
  EXPECT_TRUE(w.entity->GetSuperArmor());  // the counter was not driven below zero
}

// A walk ended from outside clears the move target and stops the
// controller: the entity stands, and a later offset is not cut at the
// line's end.
TEST_F(GridLineMovesTest, AWalkStunnedOnItsWayStopsAndLetsGoOfItsEnd) {
  LoadGrid();
  hero->SetPosition(Vector3(0, 0, -4));
  const struct {
    const char* name;
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)> make;
  } cases[] = {
      {"AIMove1059", [](EntityBase* e) { return std::make_shared<AIMove1059>(e, 4, 0); }},
      {"AIMove1075", [](EntityBase* e) { return std::make_shared<AIMove1075>(e, 4, 0); }},
      {"AIMove1060", [](EntityBase* e) { return std::make_shared<AIMove1060>(e, 4, false); }},
      {"AIMove1076", [](EntityBase* e) { return std::make_shared<AIMove1076>(e, 3, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Walker w = MakeWalker({0, 0, 0}, 300);
    auto walk = c.make(w.entity);
    list = LoopList();
    list.Add(walk);
    Frames(10);
    ASSERT_TRUE(w.move->bMoveing);
    ASSERT_NE(w.entity->move_target, Vector3());
    w.entity->OnDizzy.Invoke(true);
    EXPECT_EQ(list.actions[0]->IsEnd(), true);
    EXPECT_EQ(w.entity->move_target, Vector3());
    EXPECT_FALSE(w.move->bMoveing);
    w.entity->gameObject()->SetActive(false);
  }
}

}  // namespace
