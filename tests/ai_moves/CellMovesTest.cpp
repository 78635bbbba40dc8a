// The moves to a chosen cell in the fixture room: which cell each picks,
// the path or line it walks there, the bullets it leaves on the way, and
// when it ends, also when no cell or no path is to be had.
#include <cmath>
#include <cstdlib>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1016.h"
#include "ai_moves/AIMove1025.h"
#include "ai_moves/AIMove1029.h"
#include "ai_moves/AIMove1030.h"
#include "ai_moves/AIMove1034.h"
#include "ai_moves/AIMove1039.h"
#include "maps/TMXGoodsData.h"

namespace {

using engine::Vector3;

// Puts walkers on known cells of a small room, walls off chosen cells and checks where each move
// goes, what it fires and when it ends. Tests that need a path set their walls first, then call
// LoadGrid, make the walker and add the move to the list. Tests that loop over cases call SetUp
// and TearDown for each pass, so walls and bullets of one case do not carry over into the next.
class CellMovesTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    Map().TmxGoodsList.Reset(kSize, kSize, TMXGoodsData());
  }
  // A wall cell of the path grid and of the room's goods.
  void Block(int x, int y, bool blocked = true) {
    // Both grids change together, so that a cell is a wall to path finding and to a check of the
    // goods alike. Unblocking writes 0 and None, whatever the cell held before.
    Map().findpathRect.At(x, y) = blocked ? 1 : 0;
    Map().TmxGoodsList.At(x, y).ParentType = blocked ? TMXGoodsParentType::Obstacle_GroundUp : TMXGoodsParentType::None;
  }
  // Walls on the path grid on the square ring `range` cells around (cx, cy),
  // but for the cells kept.
  void BlockRing(int cx, int cy, int range, std::vector<Cell> keep = {}) {
    for (int x = cx - range; x <= cx + range; ++x)
      for (int y = cy - range; y <= cy + range; ++y) {
        // The larger of the two offsets is the ring number, so the ring is square: range 2 around
        // (5, 5) takes the 16 cells on the edge of columns and rows 3 to 7. Cells inside it stay
        // open, and those outside the room are skipped before Block indexes the grids.
        if (std::max(std::abs(x - cx), std::abs(y - cy)) != range || !Map().IsValid(x, y)) continue;
        bool kept = false;
        for (const Cell c : keep) kept = kept || (c.x == x && c.y == y);
        if (!kept) Block(x, y);
      }
  }
  // A speed of 300 is 3 units a second.
  Walker AtCell(int x, int y, int64_t speed = 300) { return MakeWalker(Map().GetWorldPosition(x, y), speed); }
};

TEST_F(CellMovesTest, TheAwayWalkGoesToTheOppositeQuarterThenAtTheHero) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(1, 1));
  Walker w = AtCell(5, 5);
  auto away = std::make_shared<AIMove1016>(w.entity);
  list.Add(away);
  Frame();
  ASSERT_FALSE(away->findpath.empty());
  const Grid::NodeItem last = away->findpath.back();
  // Path nodes are in the path grid's own coordinates, so they go through the world position to
  // become a room cell.
  const Cell goal = Map().GetRoomXY(Map().GetReverseWorldPosition(last.x, last.y));
  EXPECT_GE(goal.x, 6);
  EXPECT_GE(goal.y, 6);
  int frames = 0;
  while (!away->findpath.empty() && frames++ < 600) Frame();
  const Cell reached = Map().GetRoomXY(w.entity->position());
  EXPECT_GE(reached.x, 6);
  EXPECT_GE(reached.y, 6);
  // Measured where the away path ends. The next 60 frames at 3 units a second cover about 3 units,
  // so closing in by more than 2 leaves some slack.
  const float far = Ground(w.entity->position(), hero->position());
  Frames(60);
  EXPECT_LT(Ground(w.entity->position(), hero->position()), far - 2);
  EXPECT_EQ(list.Ends(away), 0);
}

TEST_F(CellMovesTest, TheSeedingWalkLeavesABulletAtEveryNodeAimedAtTheHero) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(5, 9));
  Walker w = AtCell(5, 5);
  const Vector3 start = w.entity->position();
  auto walk = std::make_shared<AIMove1025>(w.entity, 4);
  list.Add(walk);
  Frame();
  // The test plans the same path itself, from the position noted before the first frame, because
  // the walker may have moved since. It needs that frame to have run, as the move's endpos is read
  // here.
  const std::vector<Grid::NodeItem> path = release->Path().FindingPath(start, walk->endpos);
  ASSERT_GE(path.size(), 3u);
  ASSERT_GT(FramesUntilEnd(walk, 600), 0);
  ASSERT_EQ(shots.size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const Vector3 node = Map().GetReverseWorldPosition(path[i].x, path[i].y);
    EXPECT_EQ(shots[i].id, 5015);
    EXPECT_NEAR(shots[i].at.x, node.x, 1e-4f);
    EXPECT_NEAR(shots[i].at.y, node.y + 0.4f, 1e-4f);
    EXPECT_NEAR(shots[i].at.z, node.z, 1e-4f);
    EXPECT_EQ(shots[i].target, hero);
  }
}

TEST_F(CellMovesTest, TheRingWalksEndInTheirStartWhenNoPathIsToBeHad) {
  for (int seeding = 0; seeding < 2; ++seeding) {
    SCOPED_TRACE(seeding ? "AIMove1025" : "AIMove1039");
    SetUp();
    // The closed ring shuts the walker in, and its cells are the very ones at the walks' range of
    // 2.
    BlockRing(5, 5, 2);
    LoadGrid();
    Walker w = AtCell(5, 5);
    std::shared_ptr<ActionBasic::ActionBase> walk;
    if (seeding) {
      walk = std::make_shared<AIMove1025>(w.entity, 2);
    } else {
      walk = std::make_shared<AIMove1039>(w.entity, 2);
    }
    list.Add(walk);
    EXPECT_EQ(FramesUntilEnd(walk), 1);
    EXPECT_FALSE(w.move->bMoveing);
    EXPECT_TRUE(shots.empty());
    TearDown();
  }
}

TEST_F(CellMovesTest, TheStraightWalksArriveWithinAFifthOfTheirCell) {
  for (int ring = 0; ring < 2; ++ring) {
    SCOPED_TRACE(ring ? "AIMove1030" : "AIMove1029");
    SetUp();
    LoadGrid();
    Walker w = AtCell(5, 5);
    std::shared_ptr<AIMove1029> walk;
    if (ring) {
      walk = std::make_shared<AIMove1030>(w.entity, 3);
    } else {
      walk = std::make_shared<AIMove1029>(w.entity, 3);
    }
    list.Add(walk);
    const int frames = FramesUntilEnd(walk, 600);
    ASSERT_GT(frames, 0);
    EXPECT_LE((w.entity->position() - walk->endpos).Magnitude(), 0.2f);
    const Cell end = Map().GetRoomXY(walk->endpos);
    // Cells are counted as the larger offset, so a diagonal step counts as one: AIMove1030 must
    // end exactly on ring 3, AIMove1029 anywhere up to it.
    const int cells = std::max(std::abs(end.x - 5), std::abs(end.y - 5));
    if (ring) {
      EXPECT_EQ(cells, 3);
    } else {
      EXPECT_LE(cells, 3);
    }
    EXPECT_FALSE(w.move->bMoveing);
    TearDown();
  }
}

TEST_F(CellMovesTest, AStraightWalkWithNoFreeCellEndsOnItsFirstTickWithoutMoving) {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      if (x != 5 || y != 5) Block(x, y);
  LoadGrid();
  Walker w = AtCell(5, 5);
  const Vector3 start = w.entity->position();
  auto walk = std::make_shared<AIMove1029>(w.entity, 2);
  list.Add(walk);
  EXPECT_EQ(FramesUntilEnd(walk), 1);
  EXPECT_LT(Ground(w.entity->position(), start), 1e-4f);
}

// Each neighbour owns 45 degrees centred on its heading, with 0 toward lower y and 90 toward
// higher x. A border heading belongs to both sides: 22.5 gives (5, 4) while that is free and (6,
// 4) once it is blocked. Heading 0 lies in one range only, so blocking (5, 4) leaves nothing to
// pick.
TEST_F(CellMovesTest, TheGridStepPicksTheNeighbourWhoseHeadingRangeHoldsTheHero) {
  LoadGrid();
  struct Case {
    float heading;
    Cell blocked;  // (-1, -1): none
    bool found;
    Cell cell;
  } const cases[] = {
      {0, {-1, -1}, true, {5, 4}},   {360, {-1, -1}, true, {5, 4}}, {22.5f, {-1, -1}, true, {5, 4}},
      {22.5f, {5, 4}, true, {6, 4}}, {45, {-1, -1}, true, {6, 4}},  {90, {-1, -1}, true, {6, 5}},
      {135, {-1, -1}, true, {6, 6}}, {180, {-1, -1}, true, {5, 6}}, {225, {-1, -1}, true, {4, 6}},
      {270, {-1, -1}, true, {4, 5}}, {315, {-1, -1}, true, {4, 4}}, {337.5f, {4, 4}, true, {5, 4}},
      {0, {5, 4}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    if (c.blocked.x >= 0) Block(c.blocked.x, c.blocked.y);
    Cell out;
    const bool found = AIMove1034::CellTowardHeading(Map(), {5, 5}, c.heading, out);
    EXPECT_EQ(found, c.found) << c.heading;
    if (found) {
      EXPECT_EQ(out, c.cell) << c.heading;
    }
    // Opens the cell again, since all rows share one room.
    if (c.blocked.x >= 0) Block(c.blocked.x, c.blocked.y, false);
  }
}

TEST_F(CellMovesTest, TheGridStepEndsByDistanceOrWithItsFireBulletAfterThreeTenths) {
  struct Case {
    int64_t speed;
    bool fires;
    int frames;
  } const cases[] = {
      {500, true, 21},   // 3 cells at 5 a second: the fire bullet (0.3 s and the queue's steps) first
      {2000, false, 9},  // 3 cells at 20 a second: there before 0.3 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(5, 0));
    Walker w = AtCell(5, 5, c.speed);
    auto step = std::make_shared<AIMove1034>(w.entity);
    // The expected end rests on this setting: three cells from (5, 5) toward the hero in row 0 is
    // (5, 2).
    step->move2player = 100;
    list.Add(step);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));  // no second run
    EXPECT_NEAR(FramesUntilEnd(step), c.frames, 1);
    const Vector3 end = Map().GetWorldPosition(5, 2);
    EXPECT_NEAR(step->endpos.x, end.x, 1e-4f);
    EXPECT_NEAR(step->endpos.z, end.z, 1e-4f);
    EXPECT_EQ(Count(5065), c.fires ? 1 : 0);
    // The fast step ends near frame 9, before its bullet is due. Thirty more frames reach well
    // past 0.3 s, so a bullet still pending would show in the count.
    Frames(30);
    EXPECT_EQ(Count(5065), c.fires ? 1 : 0);  // no late bullet after the end
    TearDown();
  }
}

TEST_F(CellMovesTest, ABlockedLineStopsTheGridStepAndABlockedFirstCellFallsBackToAFreeNeighbour) {
  // The line toward the hero runs through (5, 4) and then meets this wall, so the step is cut to
  // one cell.
  Block(5, 3);
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(5, 0));
  Walker w = AtCell(5, 5, 500);
  auto step = std::make_shared<AIMove1034>(w.entity);
  step->move2player = 100;
  list.Add(step);
  Frame();
  EXPECT_EQ(Map().GetRoomXY(step->endpos), (Cell{5, 4}));

  SetUp();
  Block(5, 4);
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(5, 0));
  Walker v = AtCell(5, 5, 500);
  auto other = std::make_shared<AIMove1034>(v.entity);
  other->move2player = 100;
  list.Add(other);
  Frame();
  const Cell end = Map().GetRoomXY(other->endpos);
  EXPECT_NE(end, (Cell{5, 4}));
  EXPECT_NE(end, (Cell{5, 5}));
  // Which free neighbour is taken is left open; the offsets must only name one of the eight around
  // the walker, not its own cell.
  EXPECT_TRUE(std::abs(other->offsetx) <= 1 && std::abs(other->offsety) <= 1);
  EXPECT_FALSE(other->offsetx == 0 && other->offsety == 0);
}

}  // namespace
