// The boss circuit and the leap with its rain: the glide to the nearest
// corner point, the closed curve through the four corners in order from
// there, the shots at the room's centre only with the hero as the first
// hatred target, the end after the circuit's time with the facing given
// back; and the leap's rain of three warned bullets once per run.
#include <cmath>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1316.h"
#include "ai_moves/AIMove1317.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class BossCircuitAndRainTest : public ShotsTest {};

TEST_F(BossCircuitAndRainTest, TheCircuitGlidesToTheNearestCornerThenRingsTheCornersInOrderAndEnds) {
  for (bool heroTarget : {true, false}) {
    SCOPED_TRACE(heroTarget ? "hero" : "no hero");
    SetUp();
    Walker w = MakeWalker(Vector3(1, 0, -1), 300);
    if (!heroTarget) w.entity->SetHatredTarget(MakeEntity(EntityType::Soldier, Vector3(0, 0, 3), 0));
    auto m = std::make_shared<AIMove1316>(w.entity);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    // The corners of cells 2 and 9 of the 11 x 11 room, x and z exchanged.
    const Vector3 c22 = Map().GetWorldPosition(2, 2), c99 = Map().GetWorldPosition(9, 9);
    const Vector3 c29 = Map().GetWorldPosition(2, 9), c92 = Map().GetWorldPosition(9, 2);
    const Vector3 expect[4] = {{c22.z, 0, c22.x}, {c29.z, 0, c29.x}, {c99.z, 0, c99.x}, {c92.z, 0, c92.x}};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Ground(m->points[static_cast<size_t>(i)], expect[i]), 0, 1e-4f);
    int nearest = 0;
    for (int i = 1; i < 4; ++i)
      if (Ground(expect[i], Vector3(1, 0, -1)) < Ground(expect[nearest], Vector3(1, 0, -1))) nearest = i;
    EXPECT_EQ(m->startIndex, nearest);
    while (!m->isStartPath && Now() < 5) Frame();
    ASSERT_TRUE(m->isStartPath);
    EXPECT_NEAR(Ground(w.entity->position(), expect[nearest]), 0, 0.05f);
    // A quarter of the circuit's 10 s reaches each next corner in turn.
    for (int k = 1; k <= 4; ++k) {
      Frames(150);
      EXPECT_NEAR(Ground(w.entity->position(), expect[(nearest + k) % 4]), 0, 0.25f) << k;
    }
    // Ended on the first tick past the circuit's 10 s.
    if (list.Ends(m) == 0) {
      EXPECT_GT(FramesUntilEnd(m, 3), 0);
    }
    EXPECT_EQ(list.Ends(m), 1);
    EXPECT_TRUE(w.aim->CanRotate());
    const int fired = Count(5340);
    if (heroTarget) {
      EXPECT_NEAR(fired, 10 / (0.3f + kDt), 2);
    } else {
      EXPECT_EQ(fired, 0);
    }
    TearDown();
  }
}

TEST_F(BossCircuitAndRainTest, TheLeapRainsThreeWarnedBulletsAtSpacedPointsOncePerRun) {
  hero->SetPosition(Vector3(2, 0, 2));
  Walker w = MakeWalker(Vector3(-2, 0, -2), 300);
  auto m = AIMoveRegistry::Instance().Create(w.entity, "AIMove1317", {});
  ASSERT_NE(m, nullptr);
  list.Add(m);
  Frames(50);
  EXPECT_EQ(Count(5365), 0);
  Frames(3);  // past 0.85 s
  ASSERT_EQ(Count(5365), 3);
  // The leap's own landing circle first, then the rain's three.
  const auto& circles = shots.Circles();
  ASSERT_EQ(circles.size(), 4u);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_NEAR(circles[i].radius, 2, 1e-4f);
    for (size_t j = 1; j < i; ++j) {
      EXPECT_GE(Ground(circles[i].at, circles[j].at), 3 - 1e-3f);
    }
  }
  ASSERT_GT(FramesUntilEnd(m, 200), 0);
  EXPECT_EQ(Count(5365), 3);
  // The next run rains again, once.
  Frames(120);
  EXPECT_EQ(Count(5365), 6);
}

}  // namespace
