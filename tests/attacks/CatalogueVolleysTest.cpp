// What each catalogue weapon fires for one attack: the bullets' ids, their
// yaws relative to the shooter's facing, and when each leaves after the one
// before (0: on the same tick). Shooters face +z at the origin; rows carry
// no random angle, so a fixed yaw is exact and a drawn yaw lies in its range.
#include <algorithm>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/weapons/Weapon1012_1105.h"
#include "framework/links/GameLogic.h"

namespace attackstest {
namespace {

struct Expect {
  float lo, hi;  // the yaw, or the range it is drawn from
  float gap;     // least seconds after the previous shot; 0 = the same tick
};
Expect At(float yaw, float gap = 0) { return {yaw, yaw, gap}; }
Expect In(float lo, float hi, float gap = 0) { return {lo, hi, gap}; }

struct Case {
  int32_t weapon;
  bool elite;
  std::vector<Expect> shots;
  int32_t bullet = 0;  // the id of the bullets, the weapon's own when 0
};

class CatalogueVolleysTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

TEST_F(CatalogueVolleysTest, EachWeaponFiresItsPattern) {
  const float kTick = 1.0f / 60;
  const std::vector<float> ring8{0, 45, 90, 135, 180, 225, 270, 315};
  auto fixed = [](std::initializer_list<float> yaws) {
    std::vector<Expect> v;
    for (float y : yaws) v.push_back(At(y));
    return v;
  };
  auto ring = [](int n, float step) {
    std::vector<Expect> v;
    for (int i = 0; i < n; ++i) v.push_back(At(step * static_cast<float>(i)));
    return v;
  };
  const std::vector<Case> cases = {
      // The ordinary monster volleys.
      {1002, false, fixed({0})},
      {1002, true, fixed({-45, 0, 45})},
      {1003, false, fixed({0})},
      {1003, true, fixed({-10, 10, 0})},
      {1004, false, fixed({-45, 0, 45})},
      {1005, false, fixed({0, 90, 180, 270})},
      {1006, false, {At(0), At(-90, 0.04f), At(-180, 0.04f), At(-270, 0.04f)}},
      {1008, false, {At(0), At(0, 0.2f)}},
      {1008, true, {At(-45), At(0), At(45), At(-45, 0.2f), At(0), At(45)}},
      {1009, false, fixed({0})},
      {1010, false, fixed({-60, -30, 0, 30, 60})},
      // Fixed fans, rings and placed shots.
      {1011, false, ring(8, 45)},
      {1021, false, fixed({0})},
      {1028, false, ring(12, 30)},
      {1032, false, fixed({0})},
      {1032, true, fixed({-45, 0, 45})},
      {1033, false, fixed({-30, 0, 30})},
      {1036, false, fixed({45, 0, -45})},
      {1040, false, fixed({45, 135, 225, 315})},
      {1047, false, {In(-15, 15), In(-15, 15), In(-15, 15)}},
      {1051, false, ring(6, 60)},
      {1052, false, ring(6, 60)},
      {1053, false, fixed({0, 180})},
      {1058, false, fixed({-45, 0, 45})},
      {1059, false, fixed({-20, 0, 20})},
      {1060, false, fixed({-62.5f, -37.5f, -12.5f, 12.5f, 37.5f, 62.5f})},
      {1065, false, fixed({0})},
      {1065, true, fixed({-45, 0, 45})},
      {1077, false, fixed({0})},
      {1084, false, fixed({-45, 0, 45})},
      {1085, false, fixed({-45, 0, 45})},
      {1093, false, fixed({-25, 25})},
      {1098, false, fixed({-45, -15, 15, 45})},
      {1099, false, fixed({-60, -20, 20, 60})},
      {1100, false, fixed({0, 90, 180, 270})},
      {1101, false, {In(-65, -25), In(-20, 20), In(25, 65)}},
      {1103, false, fixed({-60, -30, 0, 30, 60})},
      {1107, false, fixed({-45, 0, 45})},
      {1108, false, fixed({-60, -30, 0, 30, 60})},
      {1109, false, fixed({0, 90, 180, 270})},
      {1110, false, ring(8, 45)},
      {1111, false, fixed({0})},
      {1114, false, fixed({0})},
      {1115, false, fixed({0, 0, 0, 0})},
      {1116, false, fixed({150, 180, -150}), 1220},
      {1117, false, fixed({0})},
      // Timed volleys.
      {1012,
       false,
       {At(0), At(-45, 0.037f), At(-90, 0.037f), At(-135, 0.037f), At(180, 0.037f), At(135, 0.037f), At(90, 0.037f),
        At(45, 0.037f)}},
      {1016, false, {At(0), At(0, 0.1f), At(0, 0.1f)}},
      {1037, false, {At(0), At(0, 0.2f), At(0, 0.2f)}},
      {1054, false, {At(-30), At(-180, 0.05f), At(20, 0.03f)}},
      {1063, false, fixed({0})},
      {1071, false, {In(-30, 0), In(0, 30, 0.33f), In(-15, 15, 0.33f)}},
      {1078, false, fixed({-60, 0, 60})},
      {1078, true, {At(-60), At(0), At(60), At(-60, 0.1f), At(0), At(60), At(-60, 0.1f), At(0), At(60)}},
      {1097, false, {In(-30, 0), In(0, 30, 0.22f), In(-15, 15, 0.22f), In(-20, 20, 0.22f), In(-30, 30, 0.22f)}},
      {1105, false, {In(-30, 0), In(0, 30, 0.33f), In(-15, 15, 0.33f)}},
      // Thrown weapons and install-time effects.
      {1013, false, fixed({0})},
      {1020, false, fixed({0})},
      {1043, false, fixed({0})},
      {1057, false, fixed({0})},
      {1064, false, fixed({0})},
      {1072, false, fixed({0})},
      {1104, false, fixed({0})},
      // Lasers and hand effects.
      {1024, false, fixed({0})},
      {1025, false, fixed({0})},
      {1026, false, fixed({0, 90, 180, 270})},
      {1027, false, fixed({0, 90, 180, 270})},
      {1039, false, {At(0), At(0, 0.3f), At(0, 0.3f), At(0, 0.3f), At(0, 0.3f)}},
      {1048, false, fixed({0})},
      {1049, false, {At(-40), At(0, 0.3f), At(40, 0.3f)}},
      {1066, false, fixed({0})},
      {1074, false, fixed({0})},
      {1086, false, fixed({0})},
      // Ids that point at another weapon.
      {4004, false, fixed({0})},
      {4006, false, fixed({-45, 0, 45})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + (c.elite ? " elite" : ""));
    Fresh();
    EntityBase* e = Shooter(c.elite);
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    // Weapon 1049 draws its aim lines for 1 s before the shot can leave.
    Run(c.weapon == 1049 ? 90 : 1);
    w->Attack();
    log.Scan();
    Run(150);
    const int32_t id = c.bullet != 0 ? c.bullet : c.weapon;
    const std::vector<Shot> shots = Fired(id);
    ASSERT_EQ(shots.size(), c.shots.size());
    // Each shot also turns by the row's random angle (weapon 1008 draws one
    // more of its own per volley).
    const float spread = RandomAngle(c.weapon) * (c.weapon == 1008 ? 2 : 1) + 1e-3f;
    for (size_t i = 0; i < shots.size(); ++i) {
      const Expect& x = c.shots[i];
      const float into = Wrap(shots[i].yaw - x.lo);
      EXPECT_GE(into, -spread) << "shot " << i << " yaw " << shots[i].yaw;
      EXPECT_LE(into, x.hi - x.lo + spread) << "shot " << i << " yaw " << shots[i].yaw;
      if (i == 0) continue;
      const float gap = shots[i].at - shots[i - 1].at;
      if (x.gap == 0) {
        EXPECT_EQ(gap, 0) << "shot " << i << " should leave on the tick of the one before";
      } else {
        // Clocks are sampled once a tick: a tween's first callback runs a tick
        // after its start, so its later ones may come one tick early.
        EXPECT_GE(gap, std::max(x.gap - kTick, kTick) - 1e-4f) << "shot " << i;
        EXPECT_LE(gap, x.gap + 3 * kTick + 1e-4f) << "shot " << i;
      }
    }
  }
}

// Weapon 1030 turns its ring of 4 by 10 degrees from one ring to the next,
// one ring per queue step: 144 bullets, never two rings on one tick.
TEST_F(CatalogueVolleysTest, TheSweepingRingTurnsTenDegreesPerRing) {
  EntityBase* e = Shooter();
  Arm(e, 1030)->Attack();
  Run(200);
  const std::vector<Shot> shots = Fired(1030);
  ASSERT_EQ(shots.size(), 144u);
  for (size_t k = 0; k < 36; ++k) {
    for (size_t j = 0; j < 4; ++j) {
      const Shot& s = shots[k * 4 + j];
      EXPECT_NEAR(Wrap(s.yaw - (90.0f * static_cast<float>(j) + 10.0f * static_cast<float>(k))), 0, Spread(1030)) << k;
      EXPECT_EQ(s.at, shots[k * 4].at);
    }
    if (k > 0) {
      EXPECT_GT(shots[k * 4].at, shots[(k - 1) * 4].at);
    }
  }
}

// A stun removes the weapon: a ring in progress stops where it stands.
TEST_F(CatalogueVolleysTest, AStunCutsATimedVolleyOff) {
  EntityBase* e = Shooter();
  Arm(e, 1030)->Attack();
  Run(10);
  const size_t before = Fired(1030).size();
  ASSERT_GT(before, 0u);
  ASSERT_LT(before, 144u);
  e->OnDizzy.Invoke(true);
  Run(120);
  EXPECT_EQ(Fired(1030).size(), before);
}

// Draws made once per attack keep the shots' spacing; the coin decides the
// elite forms of 1016, 1063 and 1096.
TEST_F(CatalogueVolleysTest, DrawnStartsKeepTheirSpacingAndCoinsPickTheForm) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter();
    Arm(e, 1088)->Attack();
    Arm(e, 1101)->Attack();
    Run(1);
    const std::vector<Shot> ring = Fired(1088);
    ASSERT_EQ(ring.size(), 8u);
    // Two shots' random angles apart at most.
    for (size_t i = 1; i < ring.size(); ++i)
      EXPECT_NEAR(Wrap(ring[i].yaw - ring[0].yaw - 45.0f * i), 0, 2 * Spread(1088));
    const std::vector<Shot> fan = Fired(1101);
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_NEAR(Wrap(fan[1].yaw - fan[0].yaw), 45, 2 * Spread(1101));
    EXPECT_NEAR(Wrap(fan[2].yaw - fan[1].yaw), 45, 2 * Spread(1101));
    log = ShotLog();
    for (const Shot& s : ring) s.bullet->BulletDestroyNoEffect();
    for (const Shot& s : fan) s.bullet->BulletDestroyNoEffect();
  }
  // Over a few seeds an elite 1016 shows both forms: 4 at once over 90, or
  // three straight shots one after another.
  bool fan = false, burst = false;
  for (uint64_t seed = 1; seed <= 12 && !(fan && burst); ++seed) {
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter(true);
    Arm(e, 1016)->Attack();
    Run(60);
    const std::vector<Shot> shots = Fired(1016);
    if (shots.size() == 4) {
      fan = true;
      const float want[] = {-45, -15, 15, 45};
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Wrap(shots[i].yaw - want[i]), 0, Spread(1016));
      EXPECT_EQ(shots[3].at, shots[0].at);
    } else {
      ASSERT_EQ(shots.size(), 3u);
      burst = true;
      EXPECT_GT(shots[1].at, shots[0].at);
    }
  }
  EXPECT_TRUE(fan && burst);
  // Elite 1063: four straight shots in a row, or four diagonals at once.
  bool row = false, diagonals = false;
  for (uint64_t seed = 1; seed <= 12 && !(row && diagonals); ++seed) {
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter(true);
    Arm(e, 1063)->Attack();
    Run(90);
    const std::vector<Shot> shots = Fired(1063);
    ASSERT_EQ(shots.size(), 4u);
    if (shots[3].at == shots[0].at) {
      diagonals = true;
      const float want[] = {45, 135, -135, -45};
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Wrap(shots[i].yaw - want[i]), 0, Spread(1063));
    } else {
      row = true;
      for (size_t i = 1; i < 4; ++i) EXPECT_GE(shots[i].at - shots[i - 1].at, 0.18f - 1e-4f);
    }
  }
  EXPECT_TRUE(row && diagonals);
}

// Shots that start away from the muzzle or are placed on the target.
TEST_F(CatalogueVolleysTest, PlacedAndOffsetShotsStartWhereTheirWeaponPutsThem) {
  EntityBase* e = Shooter();
  const engine::Vector3 muzzle = e->GetBulletCreateNode(0)->position();
  Arm(e, 1099)->Attack();
  log.Scan();
  // Each starts 2 out along its pattern's yaw (the row's random angle turns
  // only its flight).
  const std::vector<Shot> fan = Fired(1099);
  ASSERT_EQ(fan.size(), 4u);
  const float pattern[] = {-60, -20, 20, 60};
  for (size_t i = 0; i < 4; ++i) {
    const float a = pattern[i] * 0.017453292f;
    EXPECT_NEAR(fan[i].pos.x - muzzle.x, 2 * std::sin(a), 1e-3f);
    EXPECT_NEAR(fan[i].pos.z - muzzle.z, 2 * std::cos(a), 1e-3f);
    EXPECT_NEAR(Wrap(fan[i].yaw - pattern[i]), 0, Spread(1099));
  }
  // 1100: 0.5 around and 0.5 above the shooter's own position.
  Arm(e, 1100)->Attack();
  log.Scan();
  for (const Shot& s : Fired(1100)) {
    const float a = s.yaw * 0.017453292f;
    EXPECT_NEAR(s.pos.x, 0.5f * std::sin(a), 1e-3f);
    EXPECT_NEAR(s.pos.y, 0.5f, 1e-3f);
    EXPECT_NEAR(s.pos.z, 0.5f * std::cos(a), 1e-3f);
  }
  // 1115: the four corners of a 2 x 2 square of side 2.5 around the muzzle.
  Arm(e, 1115)->Attack();
  log.Scan();
  const std::vector<Shot> square = Fired(1115);
  ASSERT_EQ(square.size(), 4u);
  const float corner[4][2] = {{-1.25f, -1.25f}, {-1.25f, 1.25f}, {1.25f, -1.25f}, {1.25f, 1.25f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(square[i].pos.x - muzzle.x, corner[i][0], 1e-3f) << i;
    EXPECT_NEAR(square[i].pos.z - muzzle.z, corner[i][1], 1e-3f) << i;
  }
  // 1021 lands its one bullet on the target; 1037 drops within 3 of it.
  Arm(e, 1021)->Attack();
  log.Scan();
  ASSERT_EQ(Fired(1021).size(), 1u);
  EXPECT_NEAR(engine::Vector3::Distance(Fired(1021)[0].bullet->transform()->position(), hero->position()), 0, 1e-3f);
  Arm(e, 1037)->Attack();
  Run(60);
  ASSERT_EQ(Fired(1037).size(), 3u);
  for (const Shot& s : Fired(1037)) {
    EXPECT_LE(std::fabs(s.pos.x - hero->position().x), 3.0f + 1e-3f);
    EXPECT_LE(std::fabs(s.pos.z - hero->position().z), 3.0f + 1e-3f);
  }
}

// 1040 fires at absolute headings whatever the facing; 1116 fans around the
// direction to the target, not the facing.
TEST_F(CatalogueVolleysTest, AbsoluteHeadingsIgnoreTheFacing) {
  EntityBase* e = Shooter();
  e->SetEulerAngles({0, 70, 0});
  e->transform()->SetEulerAngles({0, 70, 0});
  Arm(e, 1040)->Attack();
  Arm(e, 1116)->Attack();
  log.Scan();
  const std::vector<Shot> four = Fired(1040);
  ASSERT_EQ(four.size(), 4u);
  const float want[] = {45, 135, -135, -45};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Wrap(four[i].yaw - want[i]), 0, Spread(1040)) << i;
  const std::vector<Shot> fan = Fired(1220);
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_NEAR(Wrap(fan[1].yaw - 180), 0, 1e-3f);
}

// 1114 adds bullet 5437 toward the target only when the shooter's tuning is
// the one that asks for it.
TEST_F(CatalogueVolleysTest, TheSecondBulletFollowsTheShootersTuning) {
  struct Case {
    const char* what;
    bool tuning, more;
    size_t extra;
  };
  const Case cases[] = {{"no tuning", false, false, 0}, {"tuning off", true, false, 0}, {"tuning on", true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    EntityBase* e = Shooter();
    if (c.tuning) e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5009>()->isMoreBullet = c.more;
    Arm(e, 1114)->Attack();
    log.Scan();
    EXPECT_EQ(Fired(1114).size(), 1u);
    const std::vector<Shot> extra = Fired(5437);
    ASSERT_EQ(extra.size(), c.extra);
    if (!extra.empty()) {
      EXPECT_NEAR(Wrap(extra[0].yaw - 180), 0, 1e-3f);
    }
  }
}

// The tracking burst turns the shooter to its target until its last shot.
TEST_F(CatalogueVolleysTest, TheTrackingBurstTracksUntilItsLastShot) {
  for (int32_t id : {1090, 1089}) {
    SCOPED_TRACE(id);
    Fresh();
    EntityBase* e = Shooter();
    auto* weapon = dynamic_cast<Weapon1090*>(Arm(e, id));
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->Tracking());
    weapon->Attack();
    Run(120);
    EXPECT_FALSE(weapon->Tracking());
    const std::vector<Shot> shots = Fired(id);
    ASSERT_EQ(shots.size(), id == 1090 ? 5u : 8u);
    for (size_t i = 1; i < shots.size(); ++i) {
      EXPECT_GT(shots[i].at, shots[i - 1].at);
      EXPECT_LE(shots[i].at - shots[i - 1].at, 0.1f + 3.0f / 60);
    }
  }
}

}  // namespace
}  // namespace attackstest
