// The fire runs that end only from outside: the ram's 2 s run and 1.8 s rest
// with fire dropped only while it runs, its turn about when stuck, and the
// bouncing run's turn away from a wall it meets.
#include <cmath>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1301.h"
#include "ai_moves/AIMoveRegistry.h"

namespace {

using engine::Vector3;

class FireRunsTest : public ShotsTest {
 protected:
  static float Turned(float from, float to) {
    const float d = std::fmod(to - from + 720.0f, 360.0f);
    return d;
  }
};

TEST_F(FireRunsTest, TheRamRunsTwoSecondsAndRestsOnePointEightDroppingFireOnlyWhileItRuns) {
  Walker w = MakeWalker(Vector3(), 600);
  RecordingAnimator* anim = Animate(w.entity);
  auto m = AIMoveRegistry::Instance().Create(w.entity, "AIMove1302", {});
  ASSERT_NE(m, nullptr);
  list.Add(m);
  Frames(121);  // the run phase
  const Vector3 ran = w.entity->position();
  EXPECT_NEAR(Ground(ran, Vector3()), 6 * 2.0f, 0.1f);
  const int fires = Count(5065);
  EXPECT_NEAR(fires, 6, 1);  // one every frame past 0.3 s
  anim->events.clear();
  Frames(105);  // the rest phase
  EXPECT_NEAR(Ground(w.entity->position(), ran), 0, 0.02f);
  EXPECT_EQ(Count(5065), fires);
  EXPECT_TRUE(anim->Has("Idle"));
  EXPECT_FALSE(anim->Has("Run"));
  Frames(30);  // running again
  EXPECT_GT(Ground(w.entity->position(), ran), 0.2f);
  EXPECT_EQ(list.Ends(m), 0);
}

TEST_F(FireRunsTest, AStuckRamTurnsAboutWithinThirtyDegrees) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    SetUp();
    GameLogic::SetRandomSeed(seed);
    Walker w = MakeWalker(Vector3(), 0);  // it cannot move at all
    auto m = std::make_shared<AIMove1302>(w.entity);
    list.Add(m);
    Frames(2);
    const float before = m->m_MoveData.angle;
    Frames(36);  // past 0.6 s
    // Turned about from the entity's yaw.
    EXPECT_NE(m->m_MoveData.angle, before);
    const float yaw = w.entity->eulerAngles().y;
    EXPECT_GE(Turned(yaw, m->m_MoveData.angle), 150 - 0.01f);
    EXPECT_LE(Turned(yaw, m->m_MoveData.angle), 210 + 0.01f);
    m->ForceEnd();
    TearDown();
  }
}

TEST_F(FireRunsTest, TheBouncingRunLeavesAWallWithinSixtyDegreesOfStraightBack) {
  // A walled box of 3 x 3 around the runner.
  for (float s : {-1.0f, 1.0f}) {
    Box(Vector3(2 * s, 0, 0), {0.5f, 2, 5}, "Stone");
    Box(Vector3(0, 0, 2 * s), {5, 2, 0.5f}, "MapOutWall");
  }
  Walker w = MakeWalker(Vector3(), 400);
  auto m = std::make_shared<AIMove1301>(w.entity);
  list.Add(m);
  Frame();
  int turns = 0;
  float last = m->m_MoveData.angle;
  for (int i = 0; i < 240; ++i) {
    Frame();
    if (std::fabs(m->m_MoveData.angle - last) > 1e-3f) {
      ++turns;
      EXPECT_GE(Turned(last, m->m_MoveData.angle), 120 - 0.01f);
      EXPECT_LE(Turned(last, m->m_MoveData.angle), 240 + 0.01f);
      last = m->m_MoveData.angle;
    }
    EXPECT_LT(std::fabs(w.entity->position().x), 2);
    EXPECT_LT(std::fabs(w.entity->position().z), 2);
  }
  EXPECT_GE(turns, 2);
  EXPECT_GT(Count(5065), 5);
}

}  // namespace
