// Points in the room area (turned frame): corners, clamping into the room,
// spaced sets with their 100-candidate bound, rectangle, survivor-ring and
// ring points.
#include <cmath>

#include "MapsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"

using engine::Vector3;

class RoomPointsTest : public MapsTest {
 protected:
  void SetUp() override {
    MapsTest::SetUp();
    WriteLayout("area", Room(11, 15, {}));
    Build("area", 3);  // offset (-5, 10): x from -5 to 10, z from -7.38 to 6.15
  }
};

TEST_F(RoomPointsTest, Corners) {
  const auto [lo, hi] = map->GetCorners();
  EXPECT_NEAR(lo.x, -5, 1e-4f);
  EXPECT_NEAR(hi.x, 10, 1e-4f);
  EXPECT_NEAR(lo.z, -6 * 1.23f, 1e-4f);
  EXPECT_NEAR(hi.z, 5 * 1.23f, 1e-4f);
  const auto four = map->GetCorners4();
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[2], (Vector3{lo.x, 0, hi.z}));
  EXPECT_EQ(four[3], (Vector3{hi.x, 0, lo.z}));
}

TEST_F(RoomPointsTest, CheckPosInMapClampsToTheShrunkRoom) {
  const Vector3 inside{2, 0, 1};
  EXPECT_EQ(map->CheckPosInMap(inside, 1), inside);
  const Vector3 beyond = map->CheckPosInMap({10 - 1 + 3, 5, 1}, 1);
  EXPECT_NEAR(beyond.x, 9, 1e-4f);
  EXPECT_EQ(beyond.z, 1);
  EXPECT_EQ(beyond.y, 5);
}

TEST_F(RoomPointsTest, InsideRoomPoints) {
  const Vector3 centre{2, 0, 1};
  EXPECT_EQ(map->GetRandomPositionInsideRoom(centre, 0, 1, true), centre);
  const Vector3 out = map->GetRandomPositionInsideRoom({30, 0, 1}, 0, 1, true);
  EXPECT_NEAR(out.x, 9, 1e-4f);
  // Without the border rule a point outside is mirrored through the centre.
  const Vector3 mirrored = map->GetRandomPositionInsideRoom({30, 0, 1}, 0, 1, false);
  EXPECT_NEAR(mirrored.x, 30, 1e-4f);
  for (int i = 0; i < 50; ++i) {
    const Vector3 p = map->GetRandomPositionInsideRoom(centre, 5, 1, true);
    EXPECT_GE(p.x, -4);
    EXPECT_LE(p.x, 9);
    EXPECT_LE(std::abs(p.z - centre.z), 5.0001f);
  }
  // A distance larger than the room: the first point is inside the box, the
  // other two are the last of their 100 candidates, unclamped.
  const auto three = map->GetRandomPositionsInsideRoom({8, 0, 1}, 3, 100, 6, 1, true);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_LE(three[0].x, 9);
  EXPECT_GE(three[0].x, -4);
  for (const auto& p : map->GetRandomPositionsInsideRoom(20)) {
    EXPECT_GE(p.x, -5);
    EXPECT_LE(p.x, 10);
  }
}

TEST_F(RoomPointsTest, SpacedPointsStopAfterOneHundredCandidates) {
  // A 1 x 1 square holds at most two points 1.3 apart.
  const auto pts = MapCreator::RandomPointsWithDistance(5, 0, 1, 0, 1, 1.3f);
  ASSERT_EQ(pts.size(), 5u);
  int zeros = 0;
  for (const auto& p : pts) zeros += p == Vector3{};
  EXPECT_GE(zeros, 3);
  for (std::size_t i = 0; i < pts.size(); ++i)
    for (std::size_t j = i + 1; j < pts.size(); ++j)
      if (!(pts[i] == Vector3{}) && !(pts[j] == Vector3{})) {
        EXPECT_GE(Vector3::Distance(pts[i], pts[j]), 1.3f);
      }
}

TEST_F(RoomPointsTest, RectanglePointsKeepAwayFromExceptedPoints) {
  const std::vector<Vector3> except{{0, 0, 0}, {5, 0, 3}};
  const auto pts = map->GetRandomPointsInRectangle(30, 0.5f, 0, 0, 0, 0, nullptr, &except);
  for (const auto& p : pts) {
    if (p == Vector3{}) continue;  // unfilled
    for (const auto& e : except) EXPECT_GE(Vector3::Distance(p, e), 2);
  }
  for (const auto& p : MapCreator::GetRandomPointsInRectangle(10, {1, 2, 3}, 4, 6)) {
    EXPECT_LE(std::abs(p.x - 1), 2.0001f);
    EXPECT_LE(std::abs(p.z - 3), 3.0001f);
    EXPECT_EQ(p.y, 2);
  }
  // In a parkour run the room moves along x to the current piece's start.
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  SideModeLink::Get().ParkourRoomStartX = [] { return 50.0f; };
  for (const auto& p : map->GetRandomPointsInRectangle(10, 0, 0, 0, 0, 0, nullptr, nullptr)) {
    EXPECT_GE(p.x, 45);
    EXPECT_LE(p.x, 60);
  }
}

TEST_F(RoomPointsTest, SurvivorPointsWalkTheTenSectors) {
  // A large room so the hero in the middle is near no edge.
  WriteLayout("large", Room(100, 100, {}));
  offsets[70] = {-50, 50};
  Build("large", 70);
  const auto [lo, hi] = map->GetCorners();
  const Vector3 hero{(lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2};
  map->curRangeIndex = 8;
  for (int k = 0; k < 12; ++k) {
    const int sector = (8 + k) % 10;
    const auto pts = map->GetRandomPointsInRectangleForSurvivor(1, 10, 0, 0, 0, 0, hero, nullptr, false);
    ASSERT_EQ(pts.size(), 1u);
    float angle = std::atan2(pts[0].z - hero.z, pts[0].x - hero.x) * engine::kRad2Deg;
    if (angle < 0) angle += 360;
    EXPECT_GE(angle, sector * 36.0f - 0.01f) << k;
    EXPECT_LE(angle, sector * 36.0f + 36.01f) << k;
    const float r = Vector3::Distance(pts[0], hero);
    EXPECT_GE(r, 7.999f);
    EXPECT_LE(r, 12.001f);
  }
}

TEST_F(RoomPointsTest, RingPoints) {
  for (const auto& p : MapCreator::GetRandomPointsInRing({}, 50, 6, 8)) {
    const float r = std::sqrt(p.x * p.x + p.z * p.z);
    EXPECT_GE(r, 5.999f);
    EXPECT_LE(r, 8.001f);
    EXPECT_EQ(p.y, 0);
  }
}

TEST_F(RoomPointsTest, PointsThatStayInTheMap) {
  const Vector3 p = map->GetPointAlwaysInMap({0, 0, 0}, {5, 0, 0}, 100, 0);
  EXPECT_NEAR(p.x, 10, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
  // A segment that misses the rectangle: B prolonged by the distance.
  const auto far = MapCreator::GetIntersection({0, 0}, {1, 1}, {5, 5}, {6, 5}, 2);
  EXPECT_NEAR(far.x, 8, 1e-4f);
}
