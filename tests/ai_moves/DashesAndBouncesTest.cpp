// The back-step and sprint, the diagonal wall bounce, the charge with three
// rebounds and the claw dash: their paths and speeds, their rebounds off
// given contacts, when they end and what they fire.
#include <cmath>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1007.h"
#include "ai_moves/AIMove1009.h"
#include "ai_moves/AIMove1012.h"
#include "ai_moves/AIMove1028.h"
#include "ai_moves/AIMove1042.h"
#include "ai_moves/AIMoveRegistry.h"
#include "platform/physics/Collision.h"

namespace {

using engine::Vector3;

class DashesAndBouncesTest : public ShotsTest {
 protected:
  // A contact with a wall box on a layer.
  static engine::Collision Contact(engine::GameObject* wall, Vector3 point) {
    engine::Collision c;
    c.collider = wall->GetComponent<engine::BoxCollider>();
    c.point = point;
    return c;
  }
  static float Speed(const Walker& w, int frames, Vector3& from) {
    const Vector3 now = w.entity->position();
    const float v = Ground(now, from) * 60 / static_cast<float>(frames);
    from = now;
    return v;
  }
};

TEST_F(DashesAndBouncesTest, TheBackStepBacksAwayFacingTheTargetThenSprintsAtFourteenTimesItsSpeed) {
  for (const char* name : {"AIMove1009", "AIMove1012"}) {
    SCOPED_TRACE(name);
    SetUp();
    hero->SetPosition(Vector3(5, 0, 0));
    Walker w = MakeWalker({0, 0, 0}, 300);
    auto dash = AIMoveRegistry::Instance().Create(w.entity, name, {});
    ASSERT_NE(dash, nullptr);
    list.Add(dash);
    Frames(30);
    // Backing off at its speed toward -x (the heading jitters by up to 2).
    const Vector3 back = w.entity->position();
    EXPECT_LT(back.x, -1.2f);
    EXPECT_NEAR(Ground(back, Vector3()), 1.5f, 0.06f);
    auto* sprint = dynamic_cast<AIMove1009*>(dash.get());
    EXPECT_NEAR(std::atan2(sprint->Move_NextX, sprint->Move_NextY) * 180 / 3.14159265f, 90, 34);
    Frames(12);
    Vector3 from = w.entity->position();
    Frames(12);
    EXPECT_NEAR(Speed(w, 12, from), 42, 0.5f);
    EXPECT_GT(w.entity->position().x, back.x);
    EXPECT_NEAR(54 + FramesUntilEnd(dash), 72, 1);
    EXPECT_FALSE(w.move->bMoveing);
    TearDown();
  }
}

TEST_F(DashesAndBouncesTest, ABackStepBrokenOffByAnAttackStartsAgainOnTheNextTick) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto dash = std::make_shared<AIMove1009>(w.entity);
  list.Add(dash);
  Frames(5);
  w.aim->attacking = true;
  Frame();  // the steer call stops the walk while the attack runs
  EXPECT_FALSE(w.move->bMoveing);
  w.aim->attacking = false;
  Frame();
  EXPECT_TRUE(w.move->bMoveing);
}

TEST_F(DashesAndBouncesTest, TheDiagonalBounceRunsAtRootTwoTimesItsSpeedAndReboundsOffANewWallOnce) {
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto bounce = std::make_shared<AIMove1007>(w.entity);
  list.Add(bounce);
  Frames(30);
  EXPECT_EQ(std::fabs(bounce->Move_NextX), 1);
  EXPECT_EQ(std::fabs(bounce->Move_NextY), 1);
  EXPECT_NEAR(Ground(w.entity->position(), Vector3()), std::sqrt(2.0f) * 1.5f, 0.06f);
  ASSERT_NE(bounce->mCollision.Get(), nullptr);

  // A wall across z: the heading h turns into 180 - h.
  engine::GameObject* wall = Box({0, 0, 5}, {20, 2, 1}, "Stone");
  w.entity->SetEulerAngles(Vector3(0, 30, 0));
  bounce->CollisionEnter(Contact(wall, Vector3(0, 0, 4.5f)));
  const float h = std::atan2(bounce->Move_NextX, bounce->Move_NextY) * 180 / 3.14159265f;
  EXPECT_NEAR(h, 150, 1);
  // The same wall again counts for nothing.
  w.entity->SetEulerAngles(Vector3(0, 70, 0));
  bounce->CollisionEnter(Contact(wall, Vector3(0, 0, 4.5f)));
  EXPECT_NEAR(std::atan2(bounce->Move_NextX, bounce->Move_NextY) * 180 / 3.14159265f, 150, 1);

  // Only its AI ends it; the contact object goes with the end.
  Frames(600);
  EXPECT_EQ(list.Ends(bounce), 0);
  bounce->ForceEnd();
  EXPECT_EQ(bounce->mCollision.Get(), nullptr);
}

TEST_F(DashesAndBouncesTest, TheReboundChargeSlowsAtEachReboundAndEndsASecondAfterTheThird) {
  hero->SetPosition(Vector3(0, 0, 5));
  Walker w = MakeWalker({0, 0, 0}, 100);
  auto charge = std::make_shared<AIMove1028>(w.entity);
  list.Add(charge);
  Frames(2);
  ASSERT_TRUE(charge->bRotateOver);
  Vector3 from = w.entity->position();
  Frames(12);
  EXPECT_NEAR(Speed(w, 12, from), 3, 0.1f);

  engine::GameObject* water = Box({3, 0, 0}, {1, 2, 1}, "Waters");
  charge->CollisionEnter(Contact(water, Vector3(2.5f, 0, 0)));
  EXPECT_EQ(charge->reboundcount, 0);  // water does not turn it

  const float speeds[] = {2.6f, 2.2f, 1.8f};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* wall =
        Box({0, 0, 6.0f + static_cast<float>(i) * 3}, {20, 2, 1}, i == 1 ? "MapOutWall" : "Stone");
    w.entity->SetEulerAngles(Vector3(0, 0, 0));
    charge->CollisionEnter(Contact(wall, w.entity->position()));
    EXPECT_EQ(charge->reboundcount, i + 1);
    from = w.entity->position();
    Frames(12);
    EXPECT_NEAR(Speed(w, 12, from), speeds[i], 0.1f) << "after rebound " << i + 1;
  }
  // The last second, then the end.
  EXPECT_NEAR(12 + FramesUntilEnd(charge), 60, 2);
  EXPECT_EQ(charge->mCollision.Get(), nullptr);

  // A fourth wall ends it at once.
  charge->Reset();
  list = LoopList();
  list.Add(charge);
  Frames(2);
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* wall = Box({0, 0, 20.0f + static_cast<float>(i) * 3}, {20, 2, 1}, "Stone");
    charge->CollisionEnter(Contact(wall, w.entity->position()));
  }
  EXPECT_TRUE(charge->IsEnd());
}

TEST_F(DashesAndBouncesTest, TheClawDashCoversFifteenUnitsInHalfASecondSeedingBothSides) {
  hero->SetPosition(Vector3(5, 0, 0));
  Walker w = MakeWalker({-5, 0, 0}, 300);
  auto claw = std::make_shared<AIMove1042>(w.entity, 3);
  list.Add(claw);
  Frames(2);
  ASSERT_GT(claw->starttime, 0);
  Frames(29);  // the wind-up: it stands
  EXPECT_NEAR(w.entity->position().x, -5, 1e-4f);
  EXPECT_TRUE(shots.empty());
  Frames(31);
  EXPECT_LT(claw->starttime, 0);
  // Exactly the dash's length, not a step past it.
  EXPECT_NEAR(w.entity->position().x, 10, 1e-3f);
  EXPECT_EQ(Count(5048), 1);
  ASSERT_EQ(Count(5046), 10);
  // A ground bullet every 1.5 units, 1 up, on alternating sides.
  std::vector<Shot> ground;
  for (const Shot& s : shots)
    if (s.id == 5046) ground.push_back(s);
  EXPECT_EQ(ground[0].at.y, 1);
  for (size_t i = 1; i < ground.size(); ++i) {
    EXPECT_NEAR(ground[i].at.x - ground[i - 1].at.x, 1.5f, 1e-3f);
    EXPECT_NE(ground[i].heading > 0, ground[i - 1].heading > 0);
  }
  for (const Shot& s : ground) EXPECT_GE(std::fabs(s.heading), 45);
  // It waits for the skill action's end.
  Frames(60);
  EXPECT_EQ(list.Ends(claw), 0);
  w.entity->OnSkillActionEnd.Invoke();
  EXPECT_TRUE(claw->IsEnd());
}

}  // namespace
