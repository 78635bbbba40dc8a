// Where a wave's special event puts its monsters: the ring around the hero
// walks the open arc sector by sector, the corner event comes from the
// other diagonal, the square's edges stay inside the room, and a hero
// boxed in on every side gets no edge point at all.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "side_modes/SurvivorPlacements.h"

namespace {

using engine::Vector3;
using SurvivorPlacementsTestRoom = SurvivorPlacements::Room;

struct Draws {
  std::mt19937 rng{3};
  SurvivorPlacements::Draw draw() {
    return
        [this](float a, float b) { return std::uniform_real_distribution<float>(std::min(a, b), std::max(a, b))(rng); };
  }
};

float AngleOf(Vector3 p, Vector3 hero) {
  float a = std::atan2(p.z - hero.z, p.x - hero.x) * 180.0f / 3.14159265f;
  return a < 0 ? a + 360 : a;
}

}  // namespace

TEST(SurvivorPlacements, SixOnTheRingTakeSixSectorsInTurn) {
  Draws d;
  const SurvivorPlacementsTestRoom room{-100, -100, 100, 100};
  const Vector3 hero{0, 0, 0};
  const auto points = SurvivorPlacements::Ring(6, 25, room, hero, d.draw());
  ASSERT_EQ(points.size(), 6u);
  for (size_t k = 0; k < points.size(); ++k) {
    const float dist = std::hypot(points[k].x, points[k].z);
    EXPECT_GE(dist, 24 - 1e-3f) << k;
    EXPECT_LE(dist, 26 + 1e-3f) << k;
    // Open all round: sector k spans 36 k to 36 (k + 1) degrees.
    const float a = AngleOf(points[k], hero);
    EXPECT_GE(a, 36.0f * static_cast<float>(k) - 1e-2f) << k;
    EXPECT_LE(a, 36.0f * static_cast<float>(k + 1) + 1e-2f) << k;
  }
}

TEST(SurvivorPlacements, TheArcOpensAwayFromNearWalls) {
  const SurvivorPlacementsTestRoom inner{-30, -30, 30, 30};
  struct Case {
    Vector3 hero;
    float from, to;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0}, 0, 360},      {{0, 0, 20}, 180, 360}, {{20, 0, 20}, 180, 270},
      {{-20, 0, 20}, 270, 360}, {{0, 0, -20}, 0, 180},  {{20, 0, -20}, 90, 180},
      {{-20, 0, -20}, 0, 90},   {{20, 0, 0}, 90, 270},  {{-20, 0, 0}, -90, 90},
  };
  for (const Case& c : cases) {
    float from = 0, to = 0;
    SurvivorPlacements::OpenArc(inner, c.hero, 25, from, to);
    EXPECT_EQ(from, c.from) << c.hero.x << "," << c.hero.z;
    EXPECT_EQ(to, c.to) << c.hero.x << "," << c.hero.z;
  }
}

TEST(SurvivorPlacements, CornerMonstersComeFromTheOtherDiagonal) {
  Draws d;
  const SurvivorPlacementsTestRoom room{-20, -20, 20, 20};
  // Nearest the (min, min) corner: the points lie near (min, max) or (max, min).
  for (const Vector3& p : SurvivorPlacements::OppositeCorners(20, room, {-15, 0, -15}, d.draw())) {
    const bool nearMinMax = p.x <= -10 && p.z >= 10;
    const bool nearMaxMin = p.x >= 10 && p.z <= -10;
    EXPECT_TRUE(nearMinMax || nearMaxMin) << p.x << "," << p.z;
  }
  // Nearest (min, max): the points lie near (min, min) or (max, max).
  for (const Vector3& p : SurvivorPlacements::OppositeCorners(20, room, {-15, 0, 15}, d.draw())) {
    const bool nearMinMin = p.x <= -10 && p.z <= -10;
    const bool nearMaxMax = p.x >= 10 && p.z >= 10;
    EXPECT_TRUE(nearMinMin || nearMaxMax) << p.x << "," << p.z;
  }
}

TEST(SurvivorPlacements, SquareEdgesStayInsideAndABoxedInHeroGetsNone) {
  Draws d;
  const SurvivorPlacementsTestRoom wide{-60, -60, 60, 60};
  for (const Vector3& p : SurvivorPlacements::SquareEdges(30, 25, wide, {0, 0, 0}, d.draw())) {
    const bool onEdge = std::abs(std::abs(p.x) - 25) < 1e-4f || std::abs(std::abs(p.z) - 25) < 1e-4f;
    EXPECT_TRUE(onEdge) << p.x << "," << p.z;
    EXPECT_LE(std::abs(p.x), 25 + 1e-4f);
    EXPECT_LE(std::abs(p.z), 25 + 1e-4f);
  }
  // A room narrower than the square on every side: no edge inside, no point.
  EXPECT_TRUE(SurvivorPlacements::SquareEdges(5, 25, SurvivorPlacementsTestRoom{-10, -10, 10, 10}, {0, 0, 0}, d.draw())
                  .empty());
}

// The material dungeon's wall bands: every point lies in one of the bands
// (never in a corner square or the middle) and none by the wall nearest the
// hero.
TEST(SurvivorPlacements, WallBandsKeepAwayFromTheHerosWall) {
  const SurvivorPlacementsTestRoom room{-20, -20, 20, 20};
  struct Case {
    Vector3 hero;
    int excludedSide;  // 0 left, 1 right, 2 top, 3 bottom
  };
  for (const Case& c : {Case{{-15, 0, 0}, 0}, Case{{15, 0, 2}, 1}, Case{{0, 0, 16}, 2}, Case{{1, 0, -16}, 3}}) {
    Draws d;
    const auto points = SurvivorPlacements::WallBands(200, 1.5f, 6, room, c.hero, d.draw());
    ASSERT_EQ(points.size(), 200u);
    int seen[4] = {0, 0, 0, 0};
    for (const Vector3& p : points) {
      const bool innerX = p.x >= -12.5f && p.x <= 12.5f, innerZ = p.z >= -12.5f && p.z <= 12.5f;
      int side = -1;
      if (p.x >= -18.5f && p.x <= -12.5f && innerZ) side = 0;
      if (p.x >= 12.5f && p.x <= 18.5f && innerZ) side = 1;
      if (p.z >= 12.5f && p.z <= 18.5f && innerX) side = 2;
      if (p.z >= -18.5f && p.z <= -12.5f && innerX) side = 3;
      ASSERT_GE(side, 0) << p.x << "," << p.z;
      ++seen[side];
    }
    for (int side = 0; side < 4; ++side) {
      if (side == c.excludedSide)
        EXPECT_EQ(seen[side], 0) << "hero side " << side;
      else
        EXPECT_GT(seen[side], 0) << "side " << side;
    }
  }
}

// The crystal dungeon's ring keeps 2 away from the map goods: goods along
// half the ring leave every point on the other half; goods all round leave
// none after the picker's 200 candidates.
TEST(SurvivorPlacements, TheRingKeepsAwayFromMapGoods) {
  const SurvivorPlacementsTestRoom room{-100, -100, 100, 100};
  const Vector3 hero{0, 0, 0};
  auto goodsOnArc = [](float from, float to) {
    std::vector<Vector3> goods;
    for (float a = from; a <= to; a += 1)
      for (float r : {24.0f, 25.0f, 26.0f})
        goods.push_back({r * std::cos(a * 3.14159265f / 180), 0, r * std::sin(a * 3.14159265f / 180)});
    return goods;
  };
  Draws d;
  const std::vector<Vector3> half = goodsOnArc(-10, 190);
  const auto points = SurvivorPlacements::Ring(5, 25, room, hero, d.draw(), &half);
  ASSERT_EQ(points.size(), 5u);
  for (const Vector3& p : points) {
    EXPECT_LT(p.z, 0) << p.x << "," << p.z;
    for (const Vector3& g : half) ASSERT_GE(std::hypot(p.x - g.x, p.z - g.z), 2) << p.x << "," << p.z;
  }
  const std::vector<Vector3> all = goodsOnArc(0, 360);
  EXPECT_TRUE(SurvivorPlacements::Ring(5, 25, room, hero, d.draw(), &all).empty());
}
