// Bullets held back before they act: the plain wait, the rise, the flying
// sword's grow-in, the four-way start, the flight back to the shooter, and
// the single hit windows of the timed and the not-flying bullets.
#include <cmath>
#include <set>
#include <vector>

#include "WeaponsFixture.h"
#include "battle/GameLogic.h"
#include "weapons/BulletFlySwordBase.h"
#include "weapons/BulletHitOnceBase.h"
#include "weapons/BulletWaitBase.h"

namespace weaponstest {
namespace {

using engine::Vector3;

class WaitingTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Zek::Util::Updater::GetUpdater();  // every step lasts the fixed 1/60 s
    Steps(1);
  }
  template <class T>
  T* Make(int32_t id, Vector3 at = {}, float yaw = 0, EntityBase* shooter = nullptr) {
    return dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(shooter, id, at, yaw));
  }
  // Distance over the ground. Height is ignored, so a bullet that only rises counts as staying in
  // place.
  static float Ground(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(WaitingTest, AWaitingBulletNeitherMovesNorHitsUntilItsWaitIsOver) {
  struct Case {
    const char* name;
    int32_t id;
    int stillUntil;  // steps during which it stays in place
    int startedBy;   // steps by which it has started
  };
  // The limits lie two steps before and four after the nominal start: 0.5 s is step 30, 1 + 0.5 s
  // is step 90, and 0.5 + 0.6 s is step 66.
  for (const Case& c : {Case{"wait 0.5 s", 9240, 28, 34}, Case{"rise 1 s, wait 0.5 s", 9241, 88, 94},
                        Case{"sword: grow 0.5 s, wait 0.6 s", 9242, 64, 70}}) {
    SCOPED_TRACE(c.name);
    EntityBase* shooter = Monster({-10, 0, -10});
    // The hero stands on the bullet's own spot, so a hit box active during the wait would show up
    // as an early hit.
    EntityBase* hero = Hero({0, 0, 0});
    BulletBase* b = Make<BulletBase>(c.id, {0, 0, 0}, 0, shooter);
    ASSERT_NE(b, nullptr);
    Steps(c.stillUntil);
    EXPECT_LT(Ground(b->transform()->position(), {0, 0, 0}), 1e-4f);
    EXPECT_TRUE(probes[hero]->hits.empty());
    // Started, its first sweep finds the hero it lay on.
    Steps(c.startedBy - c.stillUntil);
    EXPECT_EQ(probes[hero]->hits.size(), 1u);
    // The hit also ends the bullet's movement.
    EXPECT_FALSE(b->bbMoveEnable);
    BulletPools::Bullet().CacheAll();
    // Each case makes its own pair. A hero left behind would stand on the same spot in the next
    // case and could take its hit.
    engine::DestroyImmediate(hero->gameObject());
    engine::DestroyImmediate(shooter->gameObject());
  }
}

TEST_F(WaitingTest, APauseLengthensTheWait) {
  BulletBase* b = Make<BulletBase>(9240);
  ASSERT_NE(b, nullptr);
  Steps(10);
  GameLogic::SetPause(true);
  Steps(60);
  GameLogic::SetPause(false);
  // 10 + 15 = 25 steps have run outside the pause, fewer than the 30 of the wait. Had the 60
  // paused steps counted, the bullet would be long gone. Ten more make 35 and it moves.
  Steps(15);
  EXPECT_LT(b->transform()->position().z, 1e-4f);
  Steps(10);
  EXPECT_GT(b->transform()->position().z, 0.01f);
}

TEST_F(WaitingTest, TheRiseAndTheGrowInHappenDuringTheWait) {
  auto* up = Make<BulletUpWaitBase>(9241);
  auto* sword = Make<BulletFlySwordBase>(9242);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(sword->mTrailCtrl, nullptr);
  EXPECT_FLOAT_EQ(sword->transform()->localScale().x, 0);
  EXPECT_FALSE(sword->mTrailCtrl->bShow);
  // 0.25 s is a quarter of the rise and half of the grow-in. The wide bounds only ask that both
  // are under way, not how they are eased.
  Steps(15);
  EXPECT_GT(up->transform()->position().y, 0.05f);
  EXPECT_LT(up->transform()->position().y, 0.95f);
  EXPECT_GT(sword->transform()->localScale().x, 0.05f);
  EXPECT_LT(sword->transform()->localScale().x, 0.95f);
  // At 55 steps, 0.92 s, the sword is fully grown but waits until 1.1 s, so its trails must still
  // be hidden.
  Steps(40);
  EXPECT_FLOAT_EQ(sword->transform()->localScale().x, 1);
  EXPECT_FALSE(sword->mTrailCtrl->bShow);
  Steps(15);  // 1.17 s: the sword has started and shows its trails
  EXPECT_TRUE(sword->mTrailCtrl->bShow);
  EXPECT_NEAR(up->transform()->position().y, 1, 1e-4f);
}

TEST_F(WaitingTest, AFourWayBulletLeavesAlongAWorldAxisWhateverItsYaw) {
  std::set<int> seen;
  for (float yaw : {17.0f, 133.0f, 250.0f, 301.0f, 44.0f, 199.0f, 5.0f, 88.0f}) {
    SCOPED_TRACE(yaw);
    auto* b = Make<BulletWaitMove4>(9243, {0, 0, 0}, yaw);
    ASSERT_NE(b, nullptr);
    Steps(25);
    EXPECT_FALSE(b->bBoxEnable);
    EXPECT_LT(Ground(b->transform()->position(), {}), 1e-4f);
    Steps(20);
    EXPECT_TRUE(b->bBoxEnable);
    const Vector3 p = b->transform()->position();
    EXPECT_GT(Ground(p, {}), 0.5f);
    // Along a world axis one of the two coordinates stays at zero; a diagonal flight would make
    // both grow.
    EXPECT_LT(std::min(std::fabs(p.x), std::fabs(p.z)), 1e-3f);
    const int heading = static_cast<int>(std::lround(b->yaw)) % 360;
    EXPECT_EQ(heading % 90, 0);
    seen.insert(heading);
    BulletPools::Bullet().CacheAll();
  }
  // The eight bullets must not all leave the same way.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(WaitingTest, ABulletFlyingBackEndsBesideItsShooterOrWhenTheShooterIsGone) {
  EntityBase* shooter = Monster({0, 0, 4});
  shooter->transform()->SetPosition({0, 3, 4});  // above the ground: only x and z count
  // Made facing away from the shooter, so it can only arrive by turning toward it.
  auto* b = Make<BulletWaitFly2Self>(9244, {0, 0, 0}, 180, shooter);
  ASSERT_NE(b, nullptr);
  int steps = 0;
  // The cap keeps the loop finite if the bullet never arrives; the step count below then fails.
  while (b->bInit && steps < 200) {
    Steps(1);
    ++steps;
  }
  // 0.5 s of wait, then 3.5 m at 6 m/s.
  EXPECT_NEAR(steps, 30 + 35, 3);
  EXPECT_LT(Ground(b->transform()->position(), shooter->position()), 0.5f);

  auto* orphan = Make<BulletWaitFly2Self>(9244, {0, 0, 0}, 0, shooter);
  ASSERT_NE(orphan, nullptr);
  Steps(10);
  engine::DestroyImmediate(shooter->gameObject());
  // 29 steps in all, one short of the 0.5 s wait: losing the shooter does not end the bullet while
  // it waits. It ends once the wait is over, within the next three steps.
  Steps(19);
  EXPECT_TRUE(orphan->bInit);
  Steps(3);
  EXPECT_FALSE(orphan->bInit);
}

TEST_F(WaitingTest, SingleHitWindowsOpenOnceAndTheTimedOneEndsAfterItsWait) {
  struct Case {
    const char* name;
    int32_t id;
    float from, to;  // window, seconds
    float endsAt;
  };
  for (const Case& c : {Case{"wait-over window", 9245, 0.3f, 0.33f, 0.5f},
                        Case{"not-flying window of 100 ms", 9246, 0.1f, 0.2f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    BulletBase* b = Make<BulletBase>(c.id, {1, 0, 2});
    ASSERT_NE(b, nullptr);
    std::vector<float> open;
    float ended = -1;
    // 90 steps are 1.5 s, enough for the longest case of 1 s. If the bullet never ends, ended
    // stays -1 and the check on it fails.
    for (int i = 1; i <= 90 && ended < 0; ++i) {
      Steps(1);
      const float t = static_cast<float>(i) / 60.0f;
      if (!b->bInit)
        ended = t;
      else if (b->bBoxEnable)
        open.push_back(t);
    }
    ASSERT_FALSE(open.empty());
    EXPECT_GE(open.front(), c.from - 1e-3f);
    // 0.02 s is a little more than one step of 0.017 s, so the window may open or close one step
    // late.
    EXPECT_LE(open.front(), c.from + 0.02f);
    EXPECT_LE(open.back(), c.to + 0.02f);
    EXPECT_NEAR(ended, c.endsAt, 0.04f);
    EXPECT_EQ(b->transform()->position(), (Vector3{1, 0, 2}));
  }
}

}  // namespace
}  // namespace weaponstest
