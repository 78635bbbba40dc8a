// Routes on the room's path grid: the A* pick rule and its exchanged result
// nodes, the corner rules of the two searches, walled-off goals, the flood
// around a position, the straight walks, bad positions and the reload at a
// new room.
#include <algorithm>
#include <random>
#include <set>

#include "MapsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/SideModeLink.h"
#include "maps/FindPath.h"

using engine::Vector3;
using Node = Grid::NodeItem;

namespace {

// A room grid drawn as rows ('#' a wall), row 0 first.
RoomGrid<int> Draw(const std::vector<std::string>& rows) {
  RoomGrid<int> g(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0);
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x)
      if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') g.At(x, y) = 1001;
  return g;
}

// The grid cells a route passes, taken back from its exchanged nodes.
std::vector<Cell> Cells(const std::vector<Node>& route) {
  std::vector<Cell> out;
  for (const Node& n : route) out.push_back({n.y, n.x});
  return out;
}

}  // namespace

class FindPathTest : public MapsTest {
 protected:
  // A hand-made room of the given rows in the run's map builder, centred on
  // its goods offset, and a path finder of the run.
  FindPath& Make(const std::vector<std::string>& rows) {
    run = &Run().MapCreatorCtrl();
    SetRows(rows);
    path = std::make_unique<FindPath>();
    return *path;
  }
  void SetRows(const std::vector<std::string>& rows) {
    run->findpathRect = Draw(rows);
    run->width = run->findpathRect.width();
    run->height = run->findpathRect.height();
    run->CombineOffset = {-(run->width - 1) / 2.0f, (run->height - 1) / 2.0f};
  }
  // A world position whose search cell is grid cell (x, y).
  Vector3 Pos(int x, int y) const { return run->GetReverseWorldPosition(y, x); }

  void TearDown() override {
    path.reset();
    MapsTest::TearDown();
  }

  std::unique_ptr<FindPath> path;
  MapCreator* run = nullptr;  // the run's map builder
};

TEST_F(FindPathTest, RouteRunsFromTheFirstStepToTheEndWithIndicesExchanged) {
  FindPath& fp = Make({"....", "...."});
  // Worked by hand through the pick rule: a later node replaces the pick
  // only with an f not greater and an h strictly smaller.
  const auto route = fp.FindingPath(Pos(0, 0), Pos(3, 0));
  ASSERT_EQ(route.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(route[static_cast<std::size_t>(i)].x, 0) << i;  // the grid's second index
    EXPECT_EQ(route[static_cast<std::size_t>(i)].y, i + 1) << i;
    EXPECT_EQ(route[static_cast<std::size_t>(i)].parent, nullptr);
  }
  // On an open square the diagonal comes first (same f, smaller h).
  FindPath& sq = Make({"...", "...", "..."});
  EXPECT_EQ(Cells(sq.FindingPath(Pos(0, 0), Pos(2, 2))), (std::vector<Cell>{{1, 1}, {2, 2}}));
  // The same search twice gives the same route, old costs notwithstanding.
  EXPECT_EQ(Cells(sq.FindingPath(Pos(0, 0), Pos(2, 2))), (std::vector<Cell>{{1, 1}, {2, 2}}));
}

TEST_F(FindPathTest, RoutesGoAroundWallsAndEveryStepIsANeighbour) {
  FindPath& fp = Make({
      "..........",
      ".#######..",
      ".......#..",
      "######.#..",
      "..........",
  });
  const auto cells = Cells(fp.FindingPath(Pos(0, 4), Pos(9, 0)));
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.back(), (Cell{9, 0}));
  Cell prev{0, 4};
  for (const Cell& c : cells) {
    EXPECT_LE(std::abs(c.x - prev.x), 1);
    EXPECT_LE(std::abs(c.y - prev.y), 1);
    EXPECT_EQ(run->findpathRect.At(c.x, c.y), 0) << c.x << "," << c.y;
    prev = c;
  }
  // In a room narrower than 40 cells the route's nodes turned into world
  // points and looked up again give the grid cells of the route.
  for (const Node& n : fp.FindingPath(Pos(0, 4), Pos(9, 0))) {
    Node* back = fp.GetItemByReverseXY(run->GetReverseWorldPosition(n.x, n.y), true);
    EXPECT_EQ(back, &fp.GetGrid().At(n.y, n.x));
  }
}

TEST_F(FindPathTest, CornerRulesOfTheTwoSearches) {
  // Two walls touching at a corner: the route search squeezes between them,
  // the automatic pilot does not (and here has no other way).
  FindPath& fp = Make({".#.", "#..", "..."});
  EXPECT_EQ(Cells(fp.FindingPath(Pos(0, 0), Pos(2, 2))), (std::vector<Cell>{{1, 1}, {2, 2}}));
  EXPECT_TRUE(fp.FindingPathForAuto(Pos(0, 0), Pos(2, 2)).empty());
  // Past a single wall both step diagonally.
  FindPath& one = Make({".#.", "...", "..."});
  EXPECT_EQ(Cells(one.FindingPath(Pos(0, 0), Pos(1, 1))), (std::vector<Cell>{{1, 1}}));
  EXPECT_EQ(Cells(one.FindingPathForAuto(Pos(0, 0), Pos(1, 1))), (std::vector<Cell>{{1, 1}}));
}

TEST_F(FindPathTest, NoRouteGivesAnEmptyList) {
  FindPath& fp = Make({
      ".....",
      ".###.",
      ".#.#.",
      ".###.",
      ".....",
  });
  // A walled-off end, a wall as the end, and start equal to end.
  EXPECT_TRUE(fp.FindingPath(Pos(0, 0), Pos(2, 2)).empty());
  EXPECT_TRUE(fp.FindingPathForAuto(Pos(0, 0), Pos(2, 2)).empty());
  EXPECT_TRUE(fp.FindingPath(Pos(0, 0), Pos(1, 1)).empty());
  EXPECT_TRUE(fp.FindingPath(Pos(4, 4), Pos(4, 4)).empty());
  EXPECT_TRUE(fp.FindingPathForAuto(Pos(4, 4), Pos(4, 4)).empty());
  // From the island outward there is no way either.
  EXPECT_TRUE(fp.FindingPath(Pos(2, 2), Pos(0, 0)).empty());
}

TEST_F(FindPathTest, BadPositionsNeverFail) {
  FindPath& fp = Make({".....", ".....", "....."});
  // Far outside: clamped to the border cell of the room.
  const auto far = Cells(fp.FindingPath(Vector3{500, 0, -500}, Pos(2, 1)));
  EXPECT_FALSE(far.empty());
  EXPECT_EQ(far.back(), (Cell{2, 1}));
  // A start on a wall still leaves it; an end on a wall is never reached.
  FindPath& walled = Make({"#....", ".....", "....#"});
  EXPECT_EQ(Cells(walled.FindingPath(Pos(0, 0), Pos(1, 1))), (std::vector<Cell>{{1, 1}}));
  EXPECT_TRUE(walled.FindingPath(Pos(1, 1), Pos(4, 2)).empty());
  // Outside a run (no holder, so no map builder) the grid is empty: every
  // lookup falls back to an open node outside the grid and no route is found.
  GameLogic::SetRelease(nullptr);
  FindPath alone;
  EXPECT_EQ(alone.GetGrid().w, 0);
  EXPECT_TRUE(alone.FindingPath(Pos(0, 0), Pos(1, 1)).empty());
  EXPECT_TRUE(alone.FindingPathForAutoIsland(Pos(0, 0)).empty());
  EXPECT_TRUE(alone.FindTargetLinePath(Pos(0, 0), Pos(3, 0), 2, true).empty());
  Node* n = alone.GetNodeItem(Vector3{1, 0, 1});
  EXPECT_FALSE(n->isWall);
  EXPECT_EQ(n->x, 5);
  EXPECT_EQ(n->y, 0);
  // With a grid but no builder a position means grid cell (5, 0).
  alone.Init(Draw({"......", "......"}));
  EXPECT_EQ(alone.GetNodeItem(Vector3{-40, 0, 90}), &alone.GetGrid().At(5, 0));
}

TEST_F(FindPathTest, IslandListsTheNearestOpenCells) {
  // 7 x 7: the 37 cells within four side steps of the middle, less walls.
  FindPath& fp = Make({
      ".......",
      ".......",
      "...#...",
      ".......",
      ".#.....",
      ".......",
      ".......",
  });
  const auto nodes = fp.FindingPathForAutoIsland(Pos(3, 3));
  std::set<Cell> got;
  for (const Node* n : nodes) {
    EXPECT_EQ(n, &fp.GetGrid().At(n->x, n->y));  // the grid's own nodes
    got.insert({n->x, n->y});
  }
  std::set<Cell> want;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      if (std::abs(x - 3) + std::abs(y - 3) <= 4 && run->findpathRect.At(x, y) == 0) want.insert({x, y});
  EXPECT_EQ(nodes.size(), 35u);
  EXPECT_EQ(got, want);
  // The list is kept and refilled: another search from elsewhere answers its
  // own cells only, and the first search again gives the first answer.
  const auto corner = fp.FindingPathForAutoIsland(Pos(0, 0));
  EXPECT_FALSE(corner.empty());
  EXPECT_LT(corner.size(), 49u);
  for (const Node* n : corner) EXPECT_FALSE(n->isWall);
  EXPECT_EQ(fp.FindingPathForAutoIsland(Pos(3, 3)), nodes);
  // Fewer than 37 cells in the grid: nothing.
  FindPath& small = Make({"......", "......", "......", "......", "......", "......"});
  EXPECT_TRUE(small.FindingPathForAutoIsland(Pos(2, 2)).empty());
}

TEST_F(FindPathTest, StraightWalks) {
  FindPath& fp = Make({".....", ".....", ".....", ".....", "....."});
  Grid& g = fp.GetGrid();
  auto walk = [&](Cell a, Cell b, bool onlyTarget, int status) {
    return Cells(fp.generateLinePath(g.At(a.x, a.y), g.At(b.x, b.y), onlyTarget, status));
  };
  const std::vector<Cell> row{{1, 2}, {2, 2}, {3, 2}, {4, 2}};
  EXPECT_TRUE(walk({2, 2}, {2, 2}, false, 0).empty());  // start = end
  EXPECT_EQ(walk({0, 2}, {4, 2}, false, 0), row);
  EXPECT_EQ(walk({2, 0}, {2, 4}, false, 0), (std::vector<Cell>{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
  EXPECT_EQ(walk({0, 0}, {4, 4}, false, 0), (std::vector<Cell>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  EXPECT_EQ(walk({0, 2}, {4, 2}, true, 0), (std::vector<Cell>{{4, 2}}));
  // A wall on the way: status 0 gives nothing, 1 keeps what was walked,
  // 2 and above walk through.
  run->findpathRect.At(3, 2) = 1001;
  fp.Init(run->findpathRect);
  EXPECT_TRUE(walk({0, 2}, {4, 2}, false, 0).empty());
  EXPECT_EQ(walk({0, 2}, {4, 2}, false, 1), (std::vector<Cell>{{1, 2}, {2, 2}}));
  EXPECT_EQ(walk({0, 2}, {4, 2}, true, 1), (std::vector<Cell>{{2, 2}}));
  EXPECT_EQ(walk({0, 2}, {4, 2}, false, 12), row);
  // A diagonal step past a wall beside it is blocked.
  run->findpathRect.At(1, 0) = 1001;
  fp.Init(run->findpathRect);
  EXPECT_TRUE(walk({0, 0}, {4, 4}, false, 0).empty());
}

TEST_F(FindPathTest, RandomAndTargetLines) {
  FindPath& fp = Make({
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
      "...........",
  });
  // stepLen 0: the start is the only candidate and gives nothing.
  EXPECT_TRUE(fp.FindRandomLinePath(Pos(5, 5), 0, false).empty());
  for (int i = 0; i < 20; ++i) {
    const auto end = Cells(fp.FindRandomLinePath(Pos(5, 5), 3, true));
    ASSERT_EQ(end.size(), 1u);
    const double d = std::hypot(end[0].x - 5, end[0].y - 5);
    EXPECT_GT(d, 2.5);
    EXPECT_LT(d, 3.5);
  }
  // Target 8 cells (9.84 units) away: stepLen 5 ends 5 units along (short
  // of the target), stepLen 9 ends 1 unit beyond it.
  EXPECT_EQ(Cells(fp.FindTargetLinePath(Pos(1, 4), Pos(9, 4), 5, true)), (std::vector<Cell>{{5, 4}}));
  EXPECT_EQ(Cells(fp.FindTargetLinePath(Pos(1, 4), Pos(9, 4), 9, true)), (std::vector<Cell>{{10, 4}}));
  EXPECT_EQ(Cells(fp.FindTargetLinePath(Pos(1, 4), Pos(9, 4), 5, false)), (std::vector<Cell>{{9, 4}}));
  // Start and target in one cell: no direction, nothing to walk.
  EXPECT_TRUE(fp.FindTargetLinePath(Pos(3, 3), Pos(3, 3), 4, true).empty());
  const Vector3 p = FindPath::getVecTagetPos({3, 0, 4}, {0, 0, 0}, 5);
  EXPECT_FLOAT_EQ(p.x, 6);
  EXPECT_FLOAT_EQ(p.y, 0);
  EXPECT_FLOAT_EQ(p.z, 8);
}

TEST_F(FindPathTest, ParkourShiftsTheRouteSearchOnly) {
  FindPath& fp = Make({"......", "......", "......"});
  const auto plain = Cells(fp.FindingPath(Pos(0, 0), Pos(5, 2)));
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  SideModeLink::Get().ParkourRoomStartX = [] { return 30.0f; };
  const Vector3 shift{30, 0, 0};
  EXPECT_EQ(Cells(fp.FindingPath(Pos(0, 0) + shift, Pos(5, 2) + shift)), plain);
  EXPECT_EQ(Cells(fp.FindingPathForAuto(Pos(0, 0), Pos(5, 2))), plain);
}

TEST_F(FindPathTest, NewRoomReloadsTheGridAndTearDownUnsubscribes) {
  FindPath& fp = Make({"...", "...", "..."});
  SetRows({".#..", ".#..", "...."});
  EXPECT_EQ(fp.GetGrid().w, 3);
  Run().Mode().OnGotoNextRoom(RoomGenerateBase::Room{});  // the sequencer's new-room event
  EXPECT_EQ(fp.GetGrid().w, 4);
  EXPECT_TRUE(fp.GetGrid().At(1, 0).isWall);
  fp.DeInit();
  SetRows({"..", ".."});
  Run().Mode().OnGotoNextRoom(RoomGenerateBase::Room{});
  EXPECT_EQ(fp.GetGrid().w, 4);  // no longer listening
}

TEST_F(FindPathTest, TheRoomBuildsPathGridIsTheOneSearched) {
  // Wall goods of a real layout block the route; other goods do not.
  WriteLayout("walls", Room(5, 3, {{1, 0, kWall}, {1, 1, kWall}, {3, 1, kGoods2010}}));
  MapCreator& m = BuildRun("walls");
  FindPath fp;
  EXPECT_TRUE(fp.GetGrid().At(1, 0).isWall);
  EXPECT_TRUE(fp.GetGrid().At(1, 1).isWall);
  EXPECT_FALSE(fp.GetGrid().At(3, 1).isWall);
  const auto route = fp.FindingPath(m.GetReverseWorldPosition(0, 0), m.GetReverseWorldPosition(0, 4));
  ASSERT_FALSE(route.empty());
  for (const Node& n : route) EXPECT_FALSE(fp.GetGrid().At(n.y, n.x).isWall);
  EXPECT_EQ(Cells(route).front(), (Cell{0, 1}));
}

TEST(FindPathPick, LaterNodeWinsOnlyWithNoGreaterFAndSmallerH) {
  auto node = [](int g, int h) {
    Node n(false, 0, 0);
    n.gCost = g;
    n.hCost = h;
    return n;
  };
  struct Case {
    std::vector<std::pair<int, int>> fh;  // f, h in open-list order
    std::size_t pick;
  };
  const std::vector<Case> cases{
      {{{60, 40}, {50, 40}}, 0},            // same h: the first stays, its f notwithstanding
      {{{60, 40}, {60, 30}}, 1},            // same f, smaller h
      {{{50, 40}, {60, 10}}, 0},            // smaller h but greater f
      {{{60, 40}, {50, 30}, {50, 20}}, 2},  // the walk goes on from the new pick
      {{{60, 40}, {40, 30}, {50, 20}}, 1},  // the new pick's f bars the last
      {{{70, 50}}, 0},
  };
  for (const Case& c : cases) {
    std::vector<Node> nodes;
    for (auto [f, h] : c.fh) nodes.push_back(node(f - h, h));
    std::vector<Node*> open;
    for (Node& n : nodes) open.push_back(&n);
    EXPECT_EQ(FindPath::PickOpen(open), c.pick) << c.fh.size() << " " << c.fh[0].first;
  }
}

namespace {

// The route search as a plain scan of its open list with PickOpen, on a grid
// of its own; fed the same searches in the same order, its nodes keep the
// same costs from search to search as the path finder's.
class ScanSearch {
 public:
  explicit ScanSearch(const RoomGrid<int>& rects) { grid_.Init(rects); }

  std::vector<Cell> Route(Cell from, Cell to, bool noCornerSqueeze) {
    std::vector<char> open(grid_.grid.size(), 0), closed(grid_.grid.size(), 0);
    Node* start = &grid_.At(from.x, from.y);
    Node* end = &grid_.At(to.x, to.y);
    std::vector<Node*> list{start};
    open[static_cast<std::size_t>(start->index)] = 1;
    const Node* found = nullptr;
    while (!list.empty()) {
      const std::size_t at = FindPath::PickOpen(list);
      Node* pick = list[at];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
      open[static_cast<std::size_t>(pick->index)] = 0;
      closed[static_cast<std::size_t>(pick->index)] = 1;
      if (pick == end) {
        found = end;
        break;
      }
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx == 0 && dy == 0) continue;
          const int cx = pick->x + dx, cy = pick->y + dy;
          if (!grid_.Inside(cx, cy)) continue;
          Node* cell = &grid_.At(cx, cy);
          if (cell->isWall || closed[static_cast<std::size_t>(cell->index)]) continue;
          if (noCornerSqueeze && dx != 0 && dy != 0 && grid_.At(pick->x, cy).isWall && grid_.At(cx, pick->y).isWall)
            continue;
          const int g = pick->gCost + FindPath::getDistanceNodes(*pick, *cell);
          const bool inOpen = open[static_cast<std::size_t>(cell->index)] != 0;
          if (g < cell->gCost || !inOpen) {
            cell->gCost = g;
            cell->hCost = FindPath::getDistanceNodes(*cell, *end);
            cell->parent = pick;
            if (!inOpen) {
              list.push_back(cell);
              open[static_cast<std::size_t>(cell->index)] = 1;
            }
          }
        }
      }
    }
    std::vector<Cell> route;
    for (const Node* n = found; n != nullptr && n != start; n = n->parent) route.push_back({n->x, n->y});
    std::reverse(route.begin(), route.end());
    return route;
  }

 private:
  Grid grid_;
};

}  // namespace

TEST_F(FindPathTest, RoutesMatchAPlainScanOfTheOpenList) {
  struct Case {
    int w, h, wallPercent;
  };
  // Open rooms (many equal costs), walled rooms (many shorter ways found to
  // open cells) and mazes where goals are often walled off.
  const std::vector<Case> cases{{11, 19, 0}, {11, 19, 25}, {39, 60, 10}, {39, 60, 25}, {30, 30, 40}, {7, 5, 30}};
  std::mt19937 rng(7);
  int routed = 0;
  for (const Case& c : cases) {
    for (int room = 0; room < 6; ++room) {
      std::vector<std::string> rows(static_cast<std::size_t>(c.h), std::string(static_cast<std::size_t>(c.w), '.'));
      for (auto& row : rows)
        for (char& ch : row)
          if (std::uniform_int_distribution<int>(0, 99)(rng) < c.wallPercent) ch = '#';
      FindPath& fp = Make(rows);
      ScanSearch scan(run->findpathRect);
      // One room's searches in a row: the costs a search leaves behind are
      // where the next one starts from.
      for (int search = 0; search < 20; ++search) {
        const Cell from{std::uniform_int_distribution<int>(0, c.w - 1)(rng),
                        std::uniform_int_distribution<int>(0, c.h - 1)(rng)};
        const Cell to{std::uniform_int_distribution<int>(0, c.w - 1)(rng),
                      std::uniform_int_distribution<int>(0, c.h - 1)(rng)};
        const bool forAuto = search % 3 == 2;
        const auto got = Cells(forAuto ? fp.FindingPathForAuto(Pos(from.x, from.y), Pos(to.x, to.y))
                                       : fp.FindingPath(Pos(from.x, from.y), Pos(to.x, to.y)));
        ASSERT_EQ(got, scan.Route(from, to, forAuto))
            << c.w << "x" << c.h << " walls " << c.wallPercent << "% room " << room << " search " << search;
        routed += got.empty() ? 0 : 1;
      }
    }
  }
  EXPECT_GT(routed, 300);
}
