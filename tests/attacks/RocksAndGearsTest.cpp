// Boss 5025's attacks on the real engine: the rock's four states (thrown,
// falling next to where the hero stood, resting, rolling) and how each kind
// rolls; the blink point beyond the hero or at the outer wall; the gear
// walls' colour split; and the coloured fan that launches one colour and
// returns the other.
#include <cmath>
#include <set>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5383_5385.h"
#include "attacks/weapons/Weapon5383_5387.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5025;
using engine::Vector3;
using GameAI::AIBullets::Bullet5383;
using GameAI::AIBullets::Bullet5385;
using Zek::Util::Updater;

class RocksAndGearsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

// A rock is thrown with its colliders off, drops from 15 up onto the point
// by the hero 2 s after its throw, rests 0.5 s and only then rolls with its
// colliders on: the first kind along a cardinal direction, the second back
// to the boss, where it ends.
TEST_F(RocksAndGearsTest, TheRockIsThrownFallsRestsAndRolls) {
  for (int32_t id : {5383, 5384}) {
    SCOPED_TRACE(id);
    Fresh();
    // The rock comes down on the hero; it is not to end on the hero here.
    hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5025>();
    WeaponBase* w = Arm(e, id);
    ASSERT_NE(w, nullptr);
    auto* rock = dynamic_cast<Bullet5383*>(w->CreateBulletAdvance({0, 0.5f, 0}, {5, 0, 0}, true, false));
    ASSERT_NE(rock, nullptr);
    const float t0 = Updater::AliveTime();
    float fallAt = -1, groundAt = -1, rollAt = -1, endAt = -1;
    float peak = 0;
    Vector3 rollStart, rollNext;
    for (int i = 0; i < 900 && endAt < 0; ++i) {
      Run(1);
      const float now = Updater::AliveTime() - t0;
      if (!rock->GetInit()) {
        endAt = now;
        break;
      }
      const Vector3 p = rock->transform()->position();
      if (fallAt < 0 && rock->startFall) {
        fallAt = now;
        peak = p.y;
        // Above the point by the hero, not the thrown-at point.
        EXPECT_NEAR(p.x, 0, 0.05f);
        EXPECT_NEAR(p.z, -20, 0.05f);
      }
      if (fallAt >= 0 && groundAt < 0 && p.y <= 0) groundAt = now;
      if (rollAt < 0 && rock->startHorizontalMove) {
        rollAt = now;
        rollStart = p;
      } else if (rollAt >= 0 && rollNext.x == 0 && rollNext.z == 0) {
        rollNext = p;
      }
      // Harmless until it rolls.
      if (rollAt < 0) {
        EXPECT_FALSE(rock->bBoxEnable) << now;
      }
    }
    EXPECT_NEAR(fallAt, 2, 0.034f);
    EXPECT_NEAR(peak, 15, 0.5f);
    // The drop speeds up 6 % a step: down from 15 in a bit over one second.
    EXPECT_GT(groundAt - fallAt, 0.9f);
    EXPECT_LT(groundAt - fallAt, 1.4f);
    EXPECT_NEAR(rollAt - groundAt, 0.5f, 0.05f);
    const Vector3 step = rollNext - rollStart;
    EXPECT_NEAR(std::hypot(step.x, step.z), 6.0f / 60, 0.01f);
    if (id == 5383) {
      // Along x or along z.
      EXPECT_LT(std::min(std::abs(step.x), std::abs(step.z)), 1e-4f);
    } else {
      // Back toward the boss at the origin, ending there: 20 at 6 a second.
      EXPECT_GT(step.z, 0.09f);
      ASSERT_GT(endAt, 0);
      EXPECT_NEAR(endAt - rollAt, 20.0f / 6, 0.1f);
    }
  }
}

// The blink lands flashDis beyond the target on the line from the boss,
// stopped by the outer wall; with nothing within the ray's reach (40) and
// the landing beyond it, the boss stays where it stood.
TEST_F(RocksAndGearsTest, TheBlinkPointLiesBeyondTheHeroOrAtTheWall) {
  struct Case {
    Vector3 hero;
    bool wall;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 0, -5}, false, {0, 0, -7}},
      {{3, 0, 4}, false, {4.2f, 0, 5.6f}},
      {{0, 0, -39}, false, {0, 0, 0}},
      {{0, 0, -5}, true, {0, 0, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero.z + c.hero.x);
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5025>();
    hero->SetPosition(c.hero);
    if (c.wall) Wall({0, 0, -6.5f}, {20, 2, 1}, LayerManager::MapOutWall());
    Steps(1);
    auto* w = dynamic_cast<Weapon5385*>(Arm(e, 5385));
    ASSERT_NE(w, nullptr);
    const Vector3 p = w->BlinkPoint();
    EXPECT_NEAR(p.x, c.expected.x, 0.05f);
    EXPECT_NEAR(p.z, c.expected.z, 0.05f);
  }
}

// The gear walls: n gears along the top and n along the left, each colour n
// in all, red the first k of the top row and the first n - k of the left
// column; then the fan of the chosen colour launches that colour's gears
// and returns the others.
TEST_F(RocksAndGearsTest, GearWallsSplitTheColoursAndTheFanLaunchesOne) {
  for (bool red : {true, false}) {
    SCOPED_TRACE(red);
    Fresh();
    EntityBase* e = Shooter();
    auto* p = e->gameObject()->AddComponent<AIProperty5025>();
    auto* gears = dynamic_cast<Weapon5385*>(Arm(e, 5385));
    ASSERT_NE(gears, nullptr);
    gears->GearShow();
    log.Scan();
    ASSERT_EQ(p->redGears.size(), 8u);
    ASSERT_EQ(p->blueGears.size(), 8u);
    int topRed = 0, leftRed = 0;
    for (BulletBase* b : p->redGears) {
      const float yaw = Wrap(b->transform()->eulerAngles().y);
      if (std::abs(std::abs(yaw) - 180) < 0.5f) ++topRed;
      if (std::abs(yaw - 90) < 0.5f) ++leftRed;
    }
    EXPECT_GE(topRed, 1);
    EXPECT_LE(topRed, 7);
    EXPECT_EQ(topRed + leftRed, 8);
    // Every gear stands still until it is launched.
    for (BulletBase* b : p->blueGears) EXPECT_EQ(b->GetSpeed(), 0);

    p->isRed = red;
    for (BulletBase* b : red ? p->redGears : p->blueGears) static_cast<Bullet5385*>(b)->SetPreStart();
    auto* fan = Arm(e, 5387);
    fan->Attack();
    log.Scan();
    const std::vector<Shot> shots = Fired(red ? 5388 : 5387);
    ASSERT_EQ(shots.size(), 10u);
    // Centred on the target behind the shooter: -81 to 81 around 180.
    EXPECT_NEAR(Wrap(shots.front().yaw - 180 + 81), 0, 0.01f);
    for (size_t k = 1; k < shots.size(); ++k) EXPECT_NEAR(Wrap(shots[k].yaw - shots[k - 1].yaw), 18, 0.01f);
    EXPECT_TRUE(Fired(red ? 5387 : 5388).empty());
    for (BulletBase* b : red ? p->redGears : p->blueGears) {
      EXPECT_TRUE(b->GetInit());
      EXPECT_GT(b->GetSpeed(), 0);
      EXPECT_TRUE(static_cast<Bullet5385*>(b)->isRotate);
    }
    for (BulletBase* b : red ? p->blueGears : p->redGears) EXPECT_FALSE(b->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace attackstest
