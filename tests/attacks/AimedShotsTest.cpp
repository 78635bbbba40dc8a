// The aimed shots fired by the attack animation's events: the line that
// shows their path, the remembered aim point of the first shot, the current
// one of later shots, two rebounds each; the soldier's one-shot form; the
// sweep around the shooter and the fan of sweeping strikes.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet5208_5210.h"
#include "attacks/weapons/Weapon5208_5210.h"
#include "framework/driver/Updater.h"

namespace attackstest {
namespace {

class AimedShotsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  static float HeadingTo(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
  }
};

TEST_F(AimedShotsTest, TheEventFlowAimsFirstAtTheRememberedPointThenAtTheTarget) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon5210*>(Arm(e, 5210));
  ASSERT_NE(w, nullptr);
  w->Aim();
  EXPECT_TRUE(w->isRotate);
  EXPECT_NE(w->mLineCtrl, nullptr);
  Run(2);
  w->AimTarget();
  EXPECT_FALSE(w->isRotate);
  const engine::Vector3 remembered = hero->position();
  hero->SetPosition({8, 0, -10});
  // The framework's attack moment fires nothing.
  w->Attack();
  log.Scan();
  EXPECT_TRUE(Fired(5210).empty());
  w->AttackEvent();
  EXPECT_TRUE(w->mLineCtrl->RedLineList.empty());  // the first shot takes the line away
  w->AttackEvent();
  log.Scan();
  const std::vector<Shot> shots = Fired(5210);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(Wrap(shots[0].yaw - HeadingTo(shots[0].pos, remembered)), 0, 0.5f);
  EXPECT_NEAR(Wrap(shots[1].yaw - HeadingTo(shots[1].pos, hero->position())), 0, 0.5f);
  for (const Shot& s : shots) {
    EXPECT_EQ(s.bullet->mReboundWallCount, 2);
    EXPECT_EQ(s.bullet->mReboundWallMaxCount, 2);
  }
  // The soldier's form fires once per weapon object, whatever the events.
  Fresh();
  e = Shooter();
  auto* once = dynamic_cast<Weapon1235*>(Arm(e, 1235));
  ASSERT_NE(once, nullptr);
  once->AimTarget();
  once->AttackEvent();
  once->AttackEvent();
  log.Scan();
  EXPECT_EQ(Fired(1235).size(), 1u);
  EXPECT_EQ(once->bulletCount, 1);
}

// A shooter facing 0 sweeps from 100 down to -100 in 0.25 s and ends at 100;
// 5209 fans five strikes 30 apart.
TEST_F(AimedShotsTest, TheSweepTurnsTwoHundredDegreesInAQuarterSecond) {
  EntityBase* e = Shooter();
  Arm(e, 5208)->Attack();
  log.Scan();
  const std::vector<Shot> sweep = Fired(5208);
  ASSERT_EQ(sweep.size(), 1u);
  auto* b = dynamic_cast<Bullet5208*>(sweep[0].bullet.Get());
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(Wrap(b->transform()->eulerAngles().y - 100), 0, 1e-2f);
  const float start = Zek::Util::Updater::AliveTime();
  while (b->gameObject()->activeSelf() && Zek::Util::Updater::AliveTime() - start < 1) Steps(1);
  EXPECT_NEAR(Zek::Util::Updater::AliveTime() - start, 0.25f, 2.5f / 60);
  EXPECT_NEAR(Wrap(b->endAngle - 100), 0, 1e-2f);

  Arm(e, 5209)->Attack();
  log.Scan();
  const std::vector<Shot> strikes = Fired(5209);
  ASSERT_EQ(strikes.size(), 5u);
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(strikes[k].yaw, -60.0f + 30.0f * static_cast<float>(k), Spread(5209));
}

}  // namespace
}  // namespace attackstest
