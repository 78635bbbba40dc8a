// The bullet's flight on the real engine: a straight bullet reaching its
// range and returning after its dead delay, the sweep spacing by speed, the
// life timer of a persisting bullet, each parabola's own start height and
// the state a pooled bullet starts its next life with.
#include "WeaponsFixture.h"
#include "platform/anim/AnimationCurve.h"
#include "tables/queries/CurveQueries.h"

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, StraightBulletEndsAtItsRangeAndReturnsAfterItsDeadDelay) {
  BulletManager& pool = BulletPools::Bullet();
  BulletBase* b = pool.CreateBullet(nullptr, 9901, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  int endStep = -1, returnStep = -1;
  for (int step = 1; step <= 80 && returnStep < 0; ++step) {
    Steps(1);
    if (endStep < 0 && !b->bbMoveEnable) endStep = step;
    if (pool.IdleCount(9901) == 1) returnStep = step;
  }
  // 10 m/s at 60 steps per second: 5 m in 30 steps, then 0.3 s (18 steps).
  EXPECT_NEAR(endStep, 30, 1);
  EXPECT_NEAR(b->CurrentDistance, 5.0f, 0.2f);
  EXPECT_NEAR(returnStep - endStep, 18, 1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(pool.InUseCount(), 0u);
}

TEST_F(WeaponsTest, SweepSpacingFollowsTheStepTravel) {
  struct Case {
    int32_t id;
    int32_t interval;
  };
  for (const Case c : {Case{9902, 2}, Case{9903, 0}}) {  // 3 m/s and 12 m/s
    BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, c.id, {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    std::vector<int32_t> sweeps;
    for (int i = 0; i < 12; ++i) {
      const int32_t before = b->TriggerTest_TriggerFrame;
      Steps(1);
      if (b->TriggerTest_TriggerFrame != before) sweeps.push_back(b->TriggerTest_TriggerFrame);
    }
    EXPECT_EQ(b->TriggerTest_Interval, c.interval) << c.id;
    ASSERT_GE(sweeps.size(), 2u);
    for (size_t i = 1; i < sweeps.size(); ++i) EXPECT_EQ(sweeps[i] - sweeps[i - 1], c.interval + 1) << c.id;
    b->BulletDestroyNoEffect();
  }
}

TEST_F(WeaponsTest, PersistingBulletEndsByItsLifeTimer) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 9007, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  Steps(118);
  EXPECT_TRUE(b->bInit);
  Steps(4);
  EXPECT_FALSE(b->bInit);
  EXPECT_EQ(BulletPools::Bullet().IdleCount(9007), 1u);
}

TEST_F(WeaponsTest, EachParabolaStartsAtItsOwnHeight) {
  BulletBase* high = BulletPools::Bullet().CreateBullet(nullptr, 9005, {0, 1, 0}, 0);
  BulletBase* low = BulletPools::Bullet().CreateBullet(nullptr, 9005, {2, 0, 0}, 0);
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  high->SetTarget(nullptr, 1);
  low->SetTarget(nullptr, 1);
  // Height scale 2: 1 m high starts the arc at 0.5; the other bullet's arc and
  // the shared table curve stay as they were.
  EXPECT_FLOAT_EQ(high->Parabola_Curve.Evaluate(0), 0.5f);
  EXPECT_FLOAT_EQ(low->Parabola_Curve.Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(TableTool::CurveQueries::GetCurve(100002).Evaluate(0), 0.0f);
  EXPECT_FLOAT_EQ(high->Parabola_Curve[0].outTangent, 4.0f);
}

TEST_F(WeaponsTest, PooledBulletStartsItsNextLifeClean) {
  EntityBase* boss = Monster({0, 0, 0});
  boss->SetEntityType(EntityType::Boss);
  BulletBase* b = BulletPools::Bullet().CreateBullet(boss, 9011, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  EntityBase* ignored = Monster({9, 0, 9});
  b->SetIgnoreEntity(ignored);
  b->mSpeedRatio = 0.3f;
  b->PosFromStart2Target = 9;
  b->isPlayDeadSound = false;
  b->OnTriggered = [](BulletBase*) {};
  b->BulletDestroyNoEffect();
  ASSERT_FALSE(b->bInit);

  BulletBase* again = BulletPools::Bullet().CreateBullet(nullptr, 9011, {0, 0, 0}, 0);
  ASSERT_EQ(again, b);
  EXPECT_EQ(again->IgnoreEntity(), nullptr);
  EXPECT_EQ(again->mSpeedRatio, 1.0f);
  EXPECT_EQ(again->PosFromStart2Target, 5.0f);
  EXPECT_TRUE(again->isPlayDeadSound);
  EXPECT_FALSE(again->OnTriggered);
  // The old boss's death no longer ends a bullet it does not own.
  boss->OnWillDead();
  EXPECT_TRUE(again->bInit);
}

TEST_F(WeaponsTest, BossBulletEndsSilentlyWhenItsShooterIsAboutToDie) {
  EntityBase* boss = Monster({0, 0, 0});
  boss->SetEntityType(EntityType::Boss);
  BulletBase* b = BulletPools::Bullet().CreateBullet(boss, 9011, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  boss->OnWillDead();
  EXPECT_FALSE(b->isPlayDeadSound);
  EXPECT_FALSE(b->bInit);
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, AnEndedBulletOutsideTheRoomSquareStillReturnsAfterItsDeadDelay) {
  release->Game().SetRunning();
  BulletManager& pool = BulletPools::Bullet();
  BulletBase* b = pool.CreateBullet(nullptr, 9901, {99.95f, 0, 0}, 90);
  ASSERT_NE(b, nullptr);
  Steps(2);
  EXPECT_FALSE(b->bbMoveEnable);  // ended by the far check, waiting 0.3 s
  EXPECT_TRUE(b->bInit);
  Steps(25);
  EXPECT_FALSE(b->bInit);
  EXPECT_EQ(pool.IdleCount(9901), 1u);
}

TEST_F(WeaponsTest, ShooterForgetsItsPreviousBulletWhenThatBulletIsDestroyed) {
  EntityBase* shooter = Monster({0, 0, 0});
  BulletManager& pool = BulletPools::Bullet();
  BulletBase* first = pool.CreateBulletAdvance(shooter, nullptr, 9011, {0, 0, 0}, {0, 0, 5}, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(shooter->m_EntityData->mLastBullet, first);
  BulletBase* second = pool.CreateBulletAdvance(shooter, nullptr, 9011, {1, 0, 0}, {1, 0, 5}, true);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->mLastBullet.Get(), first);
  engine::Destroy(second->gameObject());
  Steps(1);
  EXPECT_EQ(shooter->m_EntityData->mLastBullet, nullptr);
}

}  // namespace
}  // namespace weaponstest
