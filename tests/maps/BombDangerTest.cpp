// The bomb-laying challenge's grids: blast crosses cut at the border and
// cleared with their bomb, permanent blocks, the nearest safe cell and the
// route that keeps out of the blasts.
#include <set>

#include "MapsFixture.h"
#include "maps/FindPath.h"

using engine::Vector3;

class BombDangerTest : public MapsTest {
 protected:
  // A w x h room whose tile grid holds the given values, read afresh.
  MapCreator& Bombs(int w, int h, const std::vector<std::array<int, 3>>& tiles = {}) {
    map = std::make_unique<MapCreator>();
    return Fill(*map, w, h, tiles);
  }
  // The same in the run's map builder, the one whose cells the path finder's
  // positions stand for.
  MapCreator& RunBombs(int w, int h) { return Fill(Run().MapCreatorCtrl(), w, h, {}); }
  static MapCreator& Fill(MapCreator& m, int w, int h, const std::vector<std::array<int, 3>>& tiles) {
    m.width = w;
    m.height = h;
    m.CombineOffset = {-(w - 1) / 2.0f, (h - 1) / 2.0f};
    m.tiledata.Reset(w, h, 0);
    for (const auto& t : tiles) m.tiledata.At(t[0], t[1]) = t[2];
    m.Bomberman_Init();
    return m;
  }
  std::set<Cell> Danger() const {
    std::set<Cell> out;
    const auto& d = map->Bomberman_GetDanger();
    for (int x = 0; x < d.width(); ++x)
      for (int y = 0; y < d.height(); ++y)
        if (d.At(x, y) > 0) out.insert({x, y});
    return out;
  }
  static std::set<Cell> Cross(int x, int y, int len, int w, int h) {
    std::set<Cell> out;
    for (int i = x - len; i <= x + len; ++i)
      if (i >= 0 && i < w) out.insert({i, y});
    for (int j = y - len; j <= y + len; ++j)
      if (j >= 0 && j < h) out.insert({x, j});
    return out;
  }
};

TEST_F(BombDangerTest, CrossesAreCutAtTheBorderAndGoWithTheirBomb) {
  MapCreator& m = Bombs(13, 13);
  EXPECT_TRUE(Danger().empty());
  EXPECT_TRUE(m.Bomberman_is_empty(m.GetWorldPosition(6, 6)));
  m.Bomberman_Use(m.GetWorldPosition(6, 6), 5);
  EXPECT_FALSE(m.Bomberman_is_empty(m.GetWorldPosition(6, 6)));
  EXPECT_TRUE(m.Bomberman_is_danger(1, 6));
  EXPECT_TRUE(m.Bomberman_is_danger(Cell{6, 11}));
  EXPECT_FALSE(m.Bomberman_is_danger(0, 6));
  EXPECT_FALSE(m.Bomberman_is_danger(Grid::NodeItem(false, 7, 7)));
  EXPECT_FALSE(m.Bomberman_is_danger(-1, 6));  // outside the grid
  const std::set<Cell> cross = Cross(6, 6, 5, 13, 13);
  EXPECT_EQ(cross.size(), 21u);
  EXPECT_EQ(Danger(), cross);
  // At (1, 6) the cross is cut at column 0; a second bomb adds its cross.
  m.Bomberman_Cache(m.GetWorldPosition(6, 6));
  m.Bomberman_Use(m.GetWorldPosition(1, 6), 5);
  m.Bomberman_Use(m.GetWorldPosition(10, 1), 1);
  m.Bomberman_update_danger();
  std::set<Cell> both = Cross(1, 6, 5, 13, 13);
  for (const Cell& c : Cross(10, 1, 1, 13, 13)) both.insert(c);
  EXPECT_EQ(Danger(), both);
  m.Bomberman_Cache(m.GetWorldPosition(1, 6));
  m.Bomberman_Cache(m.GetWorldPosition(10, 1));
  m.Bomberman_update_danger();
  EXPECT_TRUE(Danger().empty());
}

TEST_F(BombDangerTest, TheLayoutsTilesAreNoBombs) {
  // Tile values stand for goods, not blast lengths: a fresh room holds no
  // bomb, and only values above 10 stay as permanent blocks.
  MapCreator& m = Bombs(9, 9, {{2, 2, 7}, {4, 4, 10}, {6, 6, 50}});
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) EXPECT_EQ(m.Bomberman_GetRect().At(x, y), 0);
  EXPECT_EQ(Danger(), (std::set<Cell>{{6, 6}}));
  EXPECT_TRUE(m.Bomberman_is_danger(6, 6));
  EXPECT_EQ(m.Bomberman_GetDanger().At(6, 6), 50);
  // Inside a blast cross the block becomes plain danger, and after the bomb
  // has gone it is plain safe ground.
  m.Bomberman_Use(m.GetWorldPosition(6, 3), 4);
  EXPECT_TRUE(m.Bomberman_is_danger(6, 6));
  EXPECT_EQ(m.Bomberman_GetDanger().At(6, 6), 1);
  m.Bomberman_Cache(m.GetWorldPosition(6, 3));
  EXPECT_FALSE(m.Bomberman_is_danger(6, 6));
  EXPECT_EQ(m.Bomberman_GetDanger().At(6, 6), 0);
}

TEST_F(BombDangerTest, SafeCellIsOneOfTheThreeNearest) {
  struct Case {
    int w, h;
    std::vector<std::array<int, 3>> bombs;  // x, y, length
    std::set<Cell> allowed;
  };
  const std::vector<Case> cases{
      {3, 3, {{0, 0, 2}, {1, 1, 2}}, {{2, 2}}},        // one safe cell
      {4, 1, {{0, 0, 1}}, {{2, 0}, {3, 0}}},           // two
      {12, 1, {{0, 0, 1}}, {{2, 0}, {3, 0}, {4, 0}}},  // ten: the three nearest
  };
  for (const Case& c : cases) {
    MapCreator& m = Bombs(c.w, c.h);
    for (const auto& b : c.bombs) m.Bomberman_Use(m.GetWorldPosition(b[0], b[1]), b[2]);
    std::set<Cell> seen;
    for (int i = 0; i < 40; ++i) {
      const Cell got = m.Bomberman_get_safe_near(m.GetWorldPosition(0, 0));
      EXPECT_TRUE(c.allowed.count(got)) << c.w << ": " << got.x << "," << got.y;
      seen.insert(got);
    }
    EXPECT_EQ(seen, c.allowed) << c.w;
  }
  // No safe cell: any cell of the grid.
  MapCreator& m = Bombs(3, 3);
  m.Bomberman_Use(m.GetWorldPosition(0, 0), 2);
  m.Bomberman_Use(m.GetWorldPosition(1, 1), 2);
  m.Bomberman_Use(m.GetWorldPosition(2, 2), 2);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(m.IsValid(m.Bomberman_get_safe_near(m.GetWorldPosition(1, 1))));
}

TEST_F(BombDangerTest, RouteKeepsOutOfTheBlasts) {
  MapCreator& m = RunBombs(7, 7);
  m.Bomberman_Use(m.GetWorldPosition(3, 3), 2);
  m.Bomberman_update_danger();
  const FindPath* fp = m.Bomberman_Path();
  ASSERT_NE(fp, nullptr);
  // From one corner to the opposite one around the cross.
  const auto route = m.Bomberman_find_path(m.GetReverseWorldPosition(0, 0), m.GetReverseWorldPosition(6, 6));
  ASSERT_FALSE(route.empty());
  for (const auto& n : route) EXPECT_EQ(m.Bomberman_GetDanger().At(n.y, n.x), 0) << n.y << "," << n.x;
  EXPECT_EQ(route.back().x, 6);
  EXPECT_EQ(route.back().y, 6);
  // Into the blast there is no route.
  EXPECT_TRUE(m.Bomberman_find_path(m.GetReverseWorldPosition(0, 0), m.GetReverseWorldPosition(3, 4)).empty());
}
