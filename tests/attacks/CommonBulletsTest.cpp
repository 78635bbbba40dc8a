// Bullets of the ordinary volleys: lobs that fly at least 8 before they
// land, and spinning shots whose yaw turns by a fixed step per moving step.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1002_1053.h"
#include "attacks/weapons/Weapon1012_1105.h"
#include "framework/links/GameLogic.h"

namespace attackstest {
namespace {

class CommonBulletsTest : public AttacksTest {};

TEST_F(CommonBulletsTest, LobsFlyAtLeastEightBeforeTheyLand) {
  EntityBase* e = Shooter();
  EntityBase* nearby = Spawn({0, 0, 2});
  nearby->m_EntityData->MaxHP = nearby->m_EntityData->CurrentHP = 100;
  BulletBase* lob = BulletPools::Bullet().CreateBullet(e, 1002, {0, 0.5f, 0}, 0);
  ASSERT_NE(dynamic_cast<Bullet1002*>(lob), nullptr);
  EXPECT_FLOAT_EQ(lob->Parabola_MaxHeight, 3);
  lob->SetTarget(nearby, 0);
  EXPECT_FLOAT_EQ(lob->PosFromStart2Target, 8);
  // It is still up after 2 and lands once 8 are flown.
  const float speed = lob->GetSpeed();
  Steps(static_cast<int>(4 / speed * 60));
  EXPECT_TRUE(lob->GetInit());
  EXPECT_GT(lob->transform()->position().y, 0.1f);
  Steps(static_cast<int>(5 / speed * 60));
  EXPECT_FALSE(lob->GetInit());
  // 1008 adds -3 to 3 to its aim and never flies less than 8.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Zek::link::GameLogic::SetRandomSeed(seed);
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 1008, {0, 0.5f, 0}, 0);
    b->SetTarget(hero, 0);
    EXPECT_GE(b->PosFromStart2Target, 8.0f);
    EXPECT_LE(b->PosFromStart2Target, 23.0f + 1e-3f);
    b->BulletDestroyNoEffect();
  }
}

TEST_F(CommonBulletsTest, SpinningShotsTurnAFixedStepPerMovingStep) {
  struct Case {
    int32_t id;
    float step;
  };
  const Case cases[] = {{1006, -1.1f}, {1012, -1.1f}, {1030, 0.5f}, {1053, -4.5f}};
  EntityBase* e = Shooter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, c.id, {0, 0.5f, 0}, 0);
    ASSERT_NE(dynamic_cast<Bullet1006*>(b), nullptr);
    const engine::Vector3 start = b->transform()->position();
    Steps(10);
    EXPECT_NEAR(b->bulletAngle, 10 * c.step, 1e-3f);
    // The flight is stretched along z by 1.23: after one straight step the
    // z travel is 1.23 times the distance counted.
    const float flown = b->GetCurMoveDis();
    EXPECT_GT(flown, 0);
    const engine::Vector3 moved = b->transform()->position() - start;
    EXPECT_GT(moved.z, flown);
    b->BulletDestroyNoEffect();
  }
}

TEST_F(CommonBulletsTest, ATrackingBurstOfNoShotsOnlyStopsTracking) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon1090*>(Arm(e, 1090));
  ASSERT_NE(w, nullptr);
  w->bulletcount = 0;
  w->Attack();
  log.Scan();
  Run(10);
  EXPECT_TRUE(Fired(1090).empty());
  EXPECT_FALSE(w->Tracking());
}

}  // namespace
}  // namespace attackstest
