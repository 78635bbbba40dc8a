// The cell questions: free cells at the edges of the grid, nearest free
// cells, rings, lines, random picks with their fallbacks, the summon grid
// and directions along a row or column.
#include "MapsFixture.h"

using engine::Vector3;

namespace {

// Places a new object at the world position of cell (x, y), for the queries that start from a game
// object instead of a cell.
engine::GameObject* At(const MapCreator& m, int x, int y, const char* name = "mover") {
  auto o = engine::GameObject::Create(name);
  o->transform()->SetPosition(m.GetWorldPosition(x, y));
  return o.Get();
}

}  // namespace

TEST_F(MapsTest, FreeCellTestsAtTheEdges) {
  WriteLayout("edges", Room(6, 5, {{1, 1, kWall}, {2, 1, kWater}}));
  MapCreator& m = Build("edges");
  // One cell beyond each side. The 6x5 room has columns 0 to 5 and rows 0 to 4, so an index equal
  // to the width or height is already outside.
  for (auto [x, y] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 5}}) {
    EXPECT_FALSE(m.IsEmpty(x, y)) << x << "," << y;
    EXPECT_FALSE(m.IsValid(x, y));
    // The two flags excuse walls and water, not the border: an outside cell stays not free even
    // with both set.
    EXPECT_FALSE(m.IsEmpty(true, true, x, y));
  }
  EXPECT_TRUE(m.IsValid(5, 4));
  // The first flag lets a wall count as free, the second does the same for water. The eight checks
  // try each flag pair on the wall (1, 1) and the water (2, 1), so swapped flags would show.
  EXPECT_TRUE(m.IsEmpty(true, true, 1, 1));
  EXPECT_TRUE(m.IsEmpty(true, true, 2, 1));
  EXPECT_FALSE(m.IsEmpty(false, false, 1, 1));
  EXPECT_FALSE(m.IsEmpty(false, false, 2, 1));
  EXPECT_TRUE(m.IsEmpty(true, false, 1, 1));
  EXPECT_FALSE(m.IsEmpty(true, false, 2, 1));
  EXPECT_FALSE(m.IsEmpty(false, true, 1, 1));
  EXPECT_TRUE(m.IsEmpty(false, true, 2, 1));
  // With six columns the centre lies between 2 and 3, and column 2 is accepted as the middle; with
  // five rows, row 2 is the exact middle.
  EXPECT_TRUE(m.IsXMiddle(2));
  EXPECT_TRUE(m.IsYMiddle(2));
}

TEST_F(MapsTest, NearestFreeCell) {
  // Walls around (3, 3) except the diagonal (4, 4) and the side (3, 2).
  std::vector<std::array<int, 3>> cells;
  for (auto [x, y] : {std::pair{3, 3}, {2, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}}) cells.push_back({x, y, kWall});
  WriteLayout("near", Room(7, 7, cells));
  MapCreator& m = Build("near");
  Cell v;
  EXPECT_TRUE(m.GetNearestEmpty({0, 0}, 0, v));
  EXPECT_EQ(v, (Cell{0, 0}));
  // Radius 0 looks at the asked cell alone. On failure the output is still written: v changes from
  // (0, 0) to the asked cell (3, 3).
  EXPECT_FALSE(m.GetNearestEmpty({3, 3}, 0, v));
  EXPECT_EQ(v, (Cell{3, 3}));
  ASSERT_TRUE(m.GetNearestEmpty({3, 3}, 1, v));
  EXPECT_EQ(v, (Cell{3, 2}));  // Manhattan 1 before the diagonal (4, 4)
  // Column 7 is the first one past the edge of a 7-wide room.
  EXPECT_FALSE(m.GetNearestEmpty({7, 3}, 0, v));
  EXPECT_EQ(m.GetNearestEmpty(Cell{3, 3}), (Cell{3, 2}));
  // A lower bound past the far edge fails at once.
  EXPECT_FALSE(m.GetNearestEmpty({20, 20}, 2, v));
}

TEST_F(MapsTest, NearEmptyListAroundABlockedCell) {
  std::vector<std::array<int, 3>> cells;
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) cells.push_back({x, y, kWall});
  WriteLayout("nearlist", Room(9, 9, cells));
  MapCreator& m = Build("nearlist");
  Cell centre;
  // The asked cell lies in the middle of a 3x3 block of walls, so the centre handed back is the
  // nearest free cell instead, and at radius 0 it is the whole list.
  auto list = m.GetNearEmptyList(m.GetWorldPosition(3, 3), centre, 0, false);
  EXPECT_EQ(centre, m.GetNearestEmpty(Cell{3, 3}));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], centre);
  list = m.GetNearEmptyList(m.GetWorldPosition(3, 3), centre, 0, true);
  // The blocked centre has no free cell at radius 0: the next pass is
  // centred on the nearest free cell with radius 1.
  EXPECT_EQ(centre, m.GetNearestEmpty(Cell{3, 3}));
  // Needed before the loop, which would pass on an empty list without checking a cell.
  EXPECT_FALSE(list.empty());
  for (const Cell& c : list) EXPECT_TRUE(m.IsEmpty(c));
}

TEST_F(MapsTest, RingsAndLines) {
  WriteLayout("rings", Room(22, 15, {{5, 4, kWall}, {9, 7, kWall}}));
  MapCreator& m = Build("rings");
  const Vector3 p = m.GetWorldPosition(5, 5);
  const auto& ring = m.GetRoundSideEmpty(m.GetFindPathRect(), p, 1);
  EXPECT_EQ(ring.size(), 7u);  // eight neighbours, one a wall
  // The larger of the two axis distances is 1 for diagonal neighbours as well, so this holds for
  // the whole square ring.
  for (const Cell& c : ring) EXPECT_EQ(std::max(std::abs(c.x - 5), std::abs(c.y - 5)), 1);
  EXPECT_LE(m.GetVerticalEmpty(At(m, 3, 3)).size(), 15u);
  // Row 7 has 22 cells and one wall at (9, 7), which leaves 21.
  EXPECT_EQ(m.GetHorizontalEmpty(At(m, 0, 7)).size(), 21u);
  float x = 0, z = 0;
  // No column of a 22-wide room is 30 to 40 cells away from column 0, so there is nothing to pick.
  EXPECT_FALSE(m.RandomItemLine(At(m, 0, 7), true, 30, 40, x, z));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
  // A range of 3 to 3 makes the random pick certain: from column 0 only column 3 is inside the
  // room, as column -3 is not.
  EXPECT_TRUE(m.RandomItemLine(At(m, 0, 7), true, 3, 3, x, z));
  EXPECT_EQ(m.GetRoomXY(Vector3{x, 0, z}), (Cell{3, 7}));
}

TEST_F(MapsTest, RandomItemTriesElevenSizesBeforeTheStartPosition) {
  // A 1-wide corridor of walls: nothing is free within 11 cells of (0, 0).
  std::vector<std::array<int, 3>> cells;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 3; ++y) cells.push_back({x, y, kWall});
  WriteLayout("blocked", Room(30, 3, cells));
  MapCreator& m = Build("blocked");
  // Both coordinates differ from the zeros in x and z, so the checks below prove that the start
  // position was written.
  const Vector3 p{1.5f, 0, 2.5f};
  float x = 0, z = 0;
  m.RandomItem(p, 1, x, z);
  EXPECT_EQ(x, p.x);
  EXPECT_EQ(z, p.z);
}

TEST_F(MapsTest, RandomItemSidesPicksFromTheLastEntityOnly) {
  WriteLayout("sides", Room(22, 15, {}));
  MapCreator& m = Build("sides");
  float x = 0, z = 0;
  // Fills whatever the query keeps between calls. Cells within 2 of (3, 3) reach (5, 5) at most,
  // 10 columns from (15, 10), so a leftover candidate would fail the distance check below.
  m.RandomItemSides(At(m, 3, 3), 1, 2, x, z);
  for (int i = 0; i < 20; ++i) {
    m.RandomItemSides(At(m, 15, 10), 1, 2, x, z);
    const Cell c = m.GetRoomXY(Vector3{x, 0, z});
    const int d = std::max(std::abs(c.x - 15), std::abs(c.y - 10));
    EXPECT_TRUE(d == 1 || d == 2) << c.x << "," << c.y;
  }
}

TEST_F(MapsTest, RandomPicksAndTheirBounds) {
  WriteLayout("picks", Room(11, 9, {}));
  MapCreator& m = Build("picks");
  // The argument does not set the size of the list: 3 gives seven positions here.
  EXPECT_EQ(m.RandomOutPositions(3).size(), 7u);
  for (int i = 0; i < 50; ++i) {
    const Cell c = m.GetRoomXY(m.RandomOutPosition());
    EXPECT_TRUE(c.x == 0 || c.x == 10 || c.y == 0 || c.y == 8);
    const Cell q = m.GetRoomXY(m.RandomPosition(3));
    // In an 11x9 room, 11 / 2 = 5 and 9 / 2 = 4: the picks stay in the quarter of high columns and
    // rows, middle lines included.
    EXPECT_GE(q.x, 5);
    EXPECT_GE(q.y, 4);
    const Cell r = m.RandomRoomXY();
    EXPECT_TRUE(m.IsValid(r));
    const Cell s = m.GetRoomXY(m.RandomPositionRange(At(m, 0, 0), 5));
    EXPECT_GE(s.x, 2);
    EXPECT_GE(s.y, 2);
  }
  EXPECT_EQ(m.RandomPositionRange(nullptr, 3), Vector3{});
  // Around the turned position of (5, 4): nine cells to pick from.
  const auto picks = m.GetRoundNotSame(m.GetReverseWorldPosition(4, 5), 1, 5);
  ASSERT_EQ(picks.size(), 5u);
  // Starting j after i compares each pair once, ten comparisons for five picks.
  for (std::size_t i = 0; i < picks.size(); ++i)
    for (std::size_t j = i + 1; j < picks.size(); ++j) EXPECT_FALSE(picks[i] == picks[j]);
}

TEST_F(MapsTest, ARoomWithNoFreeCellGivesAReportNotAHang) {
  std::vector<std::array<int, 3>> cells;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) cells.push_back({x, y, kWall});
  WriteLayout("full", Room(4, 4, cells));
  MapCreator& m = Build("full");
  const Vector3 p = m.RandomPosition();
  // With every cell a wall, the fallback is the cell at half the width and height, 4 / 2 = 2,
  // although it is blocked too.
  EXPECT_EQ(m.GetRoomXY(p), (Cell{2, 2}));
  EXPECT_TRUE(log->Contains("ErrName:MapCreator.RandomPosition Msg:Game/Map/Tiled/eLevel/Main1/full: no free cell"));
  float x = 1, z = 1;
  m.RandomItemSides(nullptr, 1, 2, x, z);  // falls back to RandomPosition
  // A 1x1 room has one edge cell, not seven.
  WriteLayout("tiny", Room(1, 1, {}));
  MapCreator& t = Build("tiny");
  EXPECT_EQ(t.RandomOutPositions(7).size(), 1u);
  EXPECT_TRUE(log->Contains("only 1 distinct edge cells"));
}

TEST_F(MapsTest, TheSummonGridHoldsAndGivesBackCells) {
  WriteLayout("call", Room(9, 9, {}));
  MapCreator& m = Build("call");
  auto* summoner = At(m, 4, 4, "summoner");
  EXPECT_TRUE(m.GetCanCall(summoner, 1, 1));
  float x = 0, z = 0;
  // Each success holds the cell it returns, so eight calls use up the eight neighbours of (4, 4)
  // and the next request at distance 1 is refused.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(m.RandomCallSide(summoner, 1, x, z));
  EXPECT_FALSE(m.GetCanCall(summoner, 1, 1));
  EXPECT_FALSE(m.RandomCallSide(summoner, 1, x, z));  // falls back to a free cell nearby
  // Cells are given back by world position; (3, 3) is a diagonal neighbour of the summoner, so
  // distance 1 has room again.
  m.CallPositionRecover(m.GetWorldPosition(3, 3));
  EXPECT_TRUE(m.GetCanCall(summoner, 1, 1));

  // Rings 1 to 3: the first with a free cell gives it.
  EXPECT_TRUE(m.RandomCallSide(summoner, 1, 3, x, z));
  EXPECT_EQ(m.mCallRect.At(m.GetRoomXY({x, 0, z}).x, m.GetRoomXY({x, 0, z}).y), 1);
  // A full summon grid: true with (0, 0).
  for (int cx = 0; cx < 9; ++cx)
    for (int cy = 0; cy < 9; ++cy) m.mCallRect.Set(cx, cy, 1);
  // Starting from 5 shows that the zeros checked below were written by the call.
  x = z = 5;
  EXPECT_TRUE(m.RandomCallSide(summoner, 1, 3, x, z));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
}

TEST_F(MapsTest, DirectionAlongARowOrColumn) {
  WriteLayout("dir", Room(6, 7, {{2, 4, kWall}}));
  MapCreator& m = Build("dir");
  Cell d;
  // The wall at (2, 4) lies between the two cells. With the last flag false it blocks the way and
  // the direction is zeroed; with true it is ignored.
  EXPECT_FALSE(m.ExcuteRelativeDirection({2, 2}, {2, 5}, d, false));
  EXPECT_EQ(d, (Cell{0, 0}));
  EXPECT_TRUE(m.ExcuteRelativeDirection({2, 2}, {2, 5}, d, true));
  // Rows are counted downwards while world z goes up, so moving from row 2 to row 5 gives -1.
  // Columns keep their sign, as the step from 4 to 1 shows.
  EXPECT_EQ(d, (Cell{0, -1}));
  EXPECT_TRUE(m.ExcuteRelativeDirection({4, 2}, {1, 2}, d, false));
  EXPECT_EQ(d, (Cell{-1, 0}));
  EXPECT_TRUE(m.ExcuteRelativeDirection({3, 3}, {3, 3}, d, false));
  // Two equal cells have no direction of their own; the call still succeeds, with (0, 1).
  EXPECT_EQ(d, (Cell{0, 1}));
  EXPECT_FALSE(m.ExcuteRelativeDirection({1, 1}, {2, 2}, d, false));
}

TEST_F(MapsTest, MiddleWaterOfStageThreeRooms) {
  WriteLayout("dry", Room(11, 5, {{1, 1, kWater}}));
  EXPECT_FALSE(Build("dry").GetStage3MiddleWater());
  // Column 6 is one beside the exact middle column 5 and still counts as middle water.
  WriteLayout("wet", Room(11, 5, {{6, 2, kWater}}));
  EXPECT_TRUE(Build("wet").GetStage3MiddleWater());
}
