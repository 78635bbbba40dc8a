// The distance to the nearest room obstacle: the nearest hit within 40 of a
// ray of 50, the direction of an angle, and which walls a flying cast sees.
#include <gtest/gtest.h>

#include "LayersFixture.h"

namespace {

using layerstest::LayersTest;

class RayCastManagerTest : public LayersTest {};

TEST_F(RayCastManagerTest, TheNearestWallWithinFortyWins) {
  engine::BoxCollider* near = Wall("near", {0, 0, 12.5f}, {4, 1, 1}, "MapOutWall");
  Wall("far", {0, 0, 30.5f}, {4, 1, 1}, "Bullet2Map");
  float distance = 0;
  engine::Vector3 point;
  engine::Collider* collider = nullptr;
  RayCastManager::CastMinDistance({0, 0, 0}, engine::Vector3{0, 0, 1}, false, distance, point, collider);
  EXPECT_NEAR(distance, 12, 1e-4);
  EXPECT_NEAR(point.z, 12, 1e-4);
  EXPECT_EQ(collider, near);
}

TEST_F(RayCastManagerTest, NothingWithinFortyGivesFortyTheStartAndNoCollider) {
  Wall("at45", {0, 0, 45.5f}, {4, 1, 1}, "MapOutWall");  // inside the ray of 50, beyond 40
  Wall("at60", {0, 0, 60.5f}, {4, 1, 1}, "MapOutWall");
  const engine::Vector3 start{0, 0, 0};
  float distance = 0;
  engine::Vector3 point{9, 9, 9};
  engine::Collider* collider = reinterpret_cast<engine::Collider*>(&distance);
  RayCastManager::CastMinDistance(start, engine::Vector3{0, 0, 1}, false, distance, point, collider);
  EXPECT_EQ(distance, 40);
  EXPECT_EQ(point.z, start.z);
  EXPECT_EQ(collider, nullptr);
  // Open space the other way.
  RayCastManager::CastMinDistance(start, engine::Vector3{0, 0, -1}, false, distance);
  EXPECT_EQ(distance, 40);
}

TEST_F(RayCastManagerTest, AnglesAreDegreesFromPlusZTowardPlusX) {
  Wall("north", {0, 0, 10.5f}, {2, 1, 1}, "MapOutWall");
  Wall("east", {20.5f, 0, 0}, {1, 1, 2}, "MapOutWall");
  float distance = 0;
  RayCastManager::CastMinDistance({0, 0, 0}, 0.0f, false, distance);
  EXPECT_NEAR(distance, 10, 1e-3);
  RayCastManager::CastMinDistance({0, 0, 0}, 90.0f, false, distance);
  EXPECT_NEAR(distance, 20, 1e-3);
}

TEST_F(RayCastManagerTest, AFlyingCastStopsOnlyAtTheOuterWall) {
  Wall("stone", {0, 0, 5.5f}, {2, 1, 1}, "Stone");
  Wall("water", {0, 0, 7.5f}, {2, 1, 1}, "Waters");
  Wall("inner", {0, 0, 9.5f}, {2, 1, 1}, "Bullet2Map");
  Wall("outer", {0, 0, 20.5f}, {2, 1, 1}, "MapOutWall");
  float fly = 0, ground = 0;
  RayCastManager::CastMinDistance({0, 0, 0}, engine::Vector3{0, 0, 1}, true, fly);
  RayCastManager::CastMinDistance({0, 0, 0}, engine::Vector3{0, 0, 1}, false, ground);
  EXPECT_NEAR(fly, 20, 1e-3);
  EXPECT_NEAR(ground, 9, 1e-3);  // stones and water are not ground ray obstacles
}

}  // namespace
