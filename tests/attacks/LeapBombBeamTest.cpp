// Boss 5024's attacks on the real engine: the leap that lands on the point
// where its target stood and rings out its bullets in whole-degree steps,
// the lobbed bomb that warns at its landing point and explodes after it
// lands, and the beam on its own model nodes.
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5354_5357.h"
#include "attacks/weapons/Weapon5354_5357.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5024;
using engine::Vector3;

class LeapBombBeamTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

// The leap lands where the target stood at take-off and fires fire1Count
// bullets 360 / fire1Count whole degrees apart; none for a count of 0.
TEST_F(LeapBombBeamTest, TheLeapLandsOnTheTargetAndRingsOutInWholeDegreeSteps) {
  struct Case {
    int32_t count;
    int32_t step;
  };
  for (const Case& c : {Case{10, 36}, Case{7, 51}, Case{0, 0}}) {
    SCOPED_TRACE(c.count);
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5024>()->fire1Count = c.count;
    WeaponBase* w = Arm(e, 5354);
    ASSERT_NE(dynamic_cast<Weapon5354*>(w), nullptr);
    w->Attack();
    // Airborne: nothing yet.
    Run(30);
    EXPECT_TRUE(Fired(5354).empty());
    Run(300);
    EXPECT_NEAR(e->position().x, 0, 0.05f);
    EXPECT_NEAR(e->position().z, -20, 0.05f);
    const std::vector<Shot> ring = Fired(5354);
    ASSERT_EQ(static_cast<int32_t>(ring.size()), c.count);
    for (size_t k = 1; k < ring.size(); ++k) {
      EXPECT_NEAR(Wrap(ring[k].yaw - ring[0].yaw - static_cast<float>(c.step * k)), 0, 0.01f);
      EXPECT_FLOAT_EQ(ring[k].at, ring[0].at);
    }
  }
}

// The bomb's colliders are open in flight and shut at landing, where the
// explosion appears; the bomb ends skl2_explosionTime later, or on the
// landing step itself for a shooter without the boss's component.
TEST_F(LeapBombBeamTest, TheBombExplodesAtItsLandingAndEndsAfterTheBossDelay) {
  struct Case {
    bool tuned;
    float explosionTime;
  };
  for (const Case& c : {Case{true, 0.5f}, Case{true, 1.0f}, Case{false, 0}}) {
    SCOPED_TRACE(c.explosionTime);
    Fresh();
    EntityBase* e = Shooter();
    if (c.tuned) e->gameObject()->AddComponent<AIProperty5024>()->skl2_explosionTime = c.explosionTime;
    // The bomb lands where the hero stands; it is not to hit the hero on its way down.
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    WeaponBase* w = Arm(e, 5355);
    ASSERT_NE(w, nullptr);
    BulletBase* bomb = w->CreateBulletAdvance({0, 0.5f, 0}, {0, 0, -6}, true, true);
    auto* b = dynamic_cast<Bullet5355*>(bomb);
    ASSERT_NE(b, nullptr);
    // The warning point is the lob's landing point, at ground height.
    EXPECT_NEAR(b->v3.x, 0, 0.05f);
    EXPECT_NEAR(b->v3.y, 0, 1e-4f);
    EXPECT_NEAR(b->v3.z, -20, 0.05f) << "the lob flies as far as the target";
    EXPECT_TRUE(b->bBoxEnable);
    float landed = -1, ended = -1;
    const float t0 = Zek::Util::Updater::AliveTime();
    for (int i = 0; i < 600 && ended < 0; ++i) {
      Run(1);
      const float now = Zek::Util::Updater::AliveTime() - t0;
      if (landed < 0 && !Fired(5356).empty()) {
        landed = now;
        EXPECT_FALSE(b->bBoxEnable);
        EXPECT_NEAR(Fired(5356)[0].pos.z, -20, 0.2f);
      }
      if (!b->GetInit()) ended = now;
    }
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(ended - landed, c.explosionTime, 0.05f);
  }
}

// The explosion is a hit window 0.1 s after it is made for 0.2 s; the beam
// reads its own model nodes.
TEST_F(LeapBombBeamTest, TheExplosionAndTheBeamAreTheirFrameworkKinds) {
  EntityBase* e = Shooter();
  BulletBase* blast = BulletPools::Bullet().CreateBullet(e, 5356, {0, 0.5f, 0}, 0);
  ASSERT_NE(dynamic_cast<GameAI::AIBullets::Bullet5356*>(blast), nullptr);
  float open = -1, close = -1;
  const float t0 = Zek::Util::Updater::AliveTime();
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    const float now = Zek::Util::Updater::AliveTime() - t0;
    if (open < 0 && blast->bBoxEnable) open = now;
    if (open >= 0 && close < 0 && !blast->bBoxEnable) close = now;
  }
  EXPECT_NEAR(open, 0.1f, 0.034f);
  EXPECT_NEAR(close, 0.3f, 0.034f);
  BulletBase* beam = BulletPools::Bullet().CreateBullet(e, 5357, {0, 0.5f, 0}, 0);
  EXPECT_NE(dynamic_cast<GameFunctional::FunctionalBullets::LaserBullet*>(beam), nullptr);
}

// Bomb and beam fire only at a hero target, and every weapon of the boss
// fires nothing without its component.
TEST_F(LeapBombBeamTest, NothingFiresWithoutTheHeroOrTheComponent) {
  for (int32_t id : {5354, 5355, 5357}) {
    for (bool tuned : {false, true}) {
      if (id == 5354 && tuned) continue;  // the leap takes any target
      SCOPED_TRACE(std::to_string(id) + (tuned ? " tuned" : ""));
      Fresh();
      EntityBase* e = Shooter();
      if (tuned) e->gameObject()->AddComponent<AIProperty5024>();
      Arm(e, id)->Attack();
      Run(400);
      EXPECT_TRUE(log.shots.empty());
      EXPECT_NEAR(e->position().z, 0, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace attackstest
