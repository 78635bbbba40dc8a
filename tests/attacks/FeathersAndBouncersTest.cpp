// Boss 5011's late weapons on the real engine: the feather points spread
// round the room's middle, the three waves of feathers a second apart that
// stop with their weapon, the feather's burst after its time with the
// attack of its own row, and the bouncer that rebounds off six walls more
// and ends after its run.
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5469_5471.h"
#include "attacks/weapons/Weapon5468_5471.h"
#include "maps/MapCreator.h"
#include "platform/physics/CapsuleCollider.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class FeathersAndBouncersTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  void RunFor(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
  void RoomOf(int cols, int rows) {
    MapCreator& map = release->MapCreatorCtrl();
    map.width = cols;
    map.height = rows;
  }
};

// Eighteen points within half the room's height in x and half its width in
// z (each capped at 20), at least 3 apart where the room has space; a room
// too small for that still gets its eighteen points, drawn to the limit.
TEST_F(FeathersAndBouncersTest, TheFeatherPointsSpreadRoundTheMiddle) {
  struct Case {
    int cols, rows;
    bool spaced;
  };
  for (const Case& c : {Case{15, 31, true}, Case{40, 40, true}, Case{3, 3, false}, Case{2, 2, false}}) {
    SCOPED_TRACE(c.cols);
    Fresh();
    RoomOf(c.cols, c.rows);
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon5468*>(Arm(e, 5468));
    ASSERT_NE(w, nullptr);
    const std::vector<Vector3> points = w->FeatherPoints();
    ASSERT_EQ(points.size(), 18u);
    const float halfX = std::min(20.0f, static_cast<float>(c.rows)) / 2;
    const float halfZ = std::min(20.0f, static_cast<float>(c.cols)) / 2;
    bool apart = true;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_LE(std::fabs(points[i].x), halfX + 1e-4f);
      EXPECT_LE(std::fabs(points[i].z), halfZ + 1e-4f);
      for (size_t j = 0; j < i; ++j) apart = apart && Vector3::Distance(points[i], points[j]) >= 3 - 1e-4f;
    }
    EXPECT_EQ(apart, c.spaced);
  }
}

// Three waves of six feathers a second apart; a weapon taken away after the
// first wave drops no more.
TEST_F(FeathersAndBouncersTest, TheFeathersFallInThreeWavesThatStopWithTheirWeapon) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "whole");
    Fresh();
    RoomOf(15, 31);
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 5468);
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(1);
    EXPECT_EQ(Fired(5469).size(), 6u);
    if (removed) e->ChangeWeapon(5471);
    RunFor(2.5f);
    const std::vector<Shot> feathers = Fired(5469);
    ASSERT_EQ(feathers.size(), removed ? 6u : 18u);
    if (!removed) {
      EXPECT_NEAR(feathers[17].at - feathers[0].at, 2, 0.05f);
    }
    for (const Shot& s : feathers) {
      EXPECT_FLOAT_EQ(s.pos.y, 0);
    }
  }
}

// The fired feathers keep to the room's box and 3 apart, six a wave a
// second apart; each blasts where it fell 3.2 s later over a radius of 3,
// and goes with its blast. A weapon taken off after its second wave drops
// no third.
TEST_F(FeathersAndBouncersTest, FeathersFallApartAndBlastWhereTheyLanded) {
  RoomOf(30, 16);
  EntityBase* e = Shooter();
  Arm(e, 5468)->Attack();
  Run(150);
  const std::vector<Shot> feathers = Fired(5469);
  ASSERT_EQ(feathers.size(), 18u);
  for (size_t i = 0; i < feathers.size(); ++i) {
    EXPECT_NEAR(feathers[i].at - feathers[0].at, static_cast<float>(i / 6), 3.0f / 60 + 1e-3f);
    // x about the room's height (16), z about its width (30, capped at 20).
    EXPECT_LE(std::abs(feathers[i].pos.x), 8 + 1e-3f);
    EXPECT_LE(std::abs(feathers[i].pos.z), 10 + 1e-3f);
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GE((feathers[i].pos - feathers[j].pos).Magnitude(), 3 - 1e-3f);
    }
  }
  ASSERT_TRUE(Fired(90300801).empty());
  Run(100);
  const std::vector<Shot> blasts = Fired(90300801);
  ASSERT_GE(blasts.size(), 6u);
  EXPECT_NEAR(blasts[0].at - feathers[0].at, 3.2f, 3.0f / 60 + 1e-3f);
  EXPECT_NEAR((blasts[0].pos - feathers[0].pos).Magnitude(), 0, 1e-3f);
  BulletBase* blast = blasts[0].bullet.Get();
  ASSERT_NE(blast, nullptr);
  ASSERT_FALSE(blast->capsuleList.empty());
  EXPECT_FLOAT_EQ(blast->capsuleList[0]->radius(), 3);
  EXPECT_FALSE(feathers[0].bullet->GetInit());

  const size_t before = Fired(5469).size();
  Arm(e, 5468)->Attack();
  Run(80);
  e->UnInstallWeapon();
  Run(120);
  EXPECT_EQ(Fired(5469).size() - before, 12u);
}

// The feather stands, shows its burst's effect after 3 s and bursts at 3.2 s
// with its own row's attack, also without the effect.
TEST_F(FeathersAndBouncersTest, TheFeatherBurstsAfterItsTimeWithItsRowsAttack) {
  for (const int32_t effect : {6310021, 0}) {
    SCOPED_TRACE(effect);
    Fresh();
    EntityBase* e = Shooter();
    auto* f = dynamic_cast<Bullet5469*>(BulletPools::Bullet().CreateBullet(e, 5469, {3, 0, 3}, 0));
    ASSERT_NE(f, nullptr);
    f->boomEffectId = effect;
    RunFor(3.05f);
    EXPECT_TRUE(f->isDoneEffect);
    EXPECT_TRUE(Fired(90300801).empty());
    EXPECT_NEAR(f->transform()->position().x, 3, 1e-4f) << "it stands";
    RunFor(0.2f);
    const std::vector<Shot> bursts = Fired(90300801);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].pos.z, 3, 1e-3f);
    // The feather's row's attack, not the burst row's own.
    ASSERT_NE(f->m_Data->Attack, bursts[0].bullet->m_Data->Attack);
    EXPECT_EQ(bursts[0].bullet->mBulletTransmit.GetAttack(), f->m_Data->Attack);
    EXPECT_FALSE(f->GetInit());
  }
}

// The bouncer of a shooter without rebounds bounces off six walls, and ends
// after its ten seconds.
TEST_F(FeathersAndBouncersTest, TheBouncerReboundsSixWallsAndEndsAfterItsRun) {
  hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5471);
  ASSERT_NE(w, nullptr);
  auto* b = dynamic_cast<Bullet5471*>(w->CreateBulletOverride(0));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->mReboundWallMaxCount, 6);
  RunFor(0.6f);
  EXPECT_TRUE(b->isFormed);
  RunFor(9.2f);
  EXPECT_TRUE(b->GetInit());
  RunFor(0.4f);
  EXPECT_FALSE(b->GetInit());
}

}  // namespace
}  // namespace attackstest
