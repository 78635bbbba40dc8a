// The volley weapons of the 1200 and 5000 ranges: what one attack fires (ids,
// yaws relative to the facing, spacing in time), the counters shared by a
// whole class, the boss streams on their own queues, and the charges that
// carry their shooter. Shooters face +z at the origin; rows carry no random
// angle, so a fixed yaw is exact and a drawn yaw lies in its range.
#include <algorithm>
#include <set>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/weapons/Weapon1200_1380.h"
#include "attacks/weapons/Weapon1222_1333.h"
#include "attacks/weapons/Weapon5003_5127.h"
#include "attacks/weapons/Weapon5032_5207.h"
#include "framework/links/GameLogic.h"

namespace attackstest {
namespace {

struct VolleyExpect {
  float lo, hi;  // the yaw, or the range it is drawn from
  float gap;     // least seconds after the previous shot; 0 = the same tick
};
VolleyExpect VolleyAt(float yaw, float gap = 0) { return {yaw, yaw, gap}; }
VolleyExpect VolleyIn(float lo, float hi, float gap = 0) { return {lo, hi, gap}; }

struct VolleyCase {
  int32_t weapon;
  bool elite;
  std::vector<VolleyExpect> shots;
  int32_t bullet = 0;  // the id of the bullets, the weapon's own when 0
};

// n bursts, each the given yaws at once, the first yaw of each burst after gap.
std::vector<VolleyExpect> Bursts(int n, std::initializer_list<float> yaws, float gap) {
  std::vector<VolleyExpect> v;
  for (int b = 0; b < n; ++b) {
    bool first = true;
    for (float y : yaws) {
      v.push_back(VolleyAt(y, first && b > 0 ? gap : 0));
      first = false;
    }
  }
  return v;
}
std::vector<VolleyExpect> Fixed(std::initializer_list<float> yaws) { return Bursts(1, yaws, 0); }
std::vector<VolleyExpect> Ring(int n, float step, float from = 0) {
  std::vector<VolleyExpect> v;
  for (int i = 0; i < n; ++i) v.push_back(VolleyAt(from + step * static_cast<float>(i)));
  return v;
}

class VolleyWeaponsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  void Check(const VolleyCase& c, const std::vector<Shot>& shots) {
    const float kTick = 1.0f / 60;
    ASSERT_EQ(shots.size(), c.shots.size());
    // Each shot also turns by its row's random angle.
    const float spread = Spread(c.bullet != 0 ? c.bullet : c.weapon);
    for (size_t i = 0; i < shots.size(); ++i) {
      const VolleyExpect& x = c.shots[i];
      const float into = Wrap(shots[i].yaw - x.lo);
      EXPECT_GE(into, -spread) << "shot " << i << " yaw " << shots[i].yaw;
      EXPECT_LE(into, x.hi - x.lo + spread) << "shot " << i << " yaw " << shots[i].yaw;
      if (i == 0) continue;
      const float gap = shots[i].at - shots[i - 1].at;
      if (x.gap == 0) {
        EXPECT_EQ(gap, 0) << "shot " << i << " should leave on the tick of the one before";
      } else {
        EXPECT_GE(gap, std::max(x.gap - kTick, kTick) - 1e-4f) << "shot " << i;
        EXPECT_LE(gap, x.gap + 3 * kTick + 1e-4f) << "shot " << i;
      }
    }
  }
};

TEST_F(VolleyWeaponsTest, EachWeaponFiresItsPattern) {
  const float tick = 0.0001f;  // one entry per tick: the next shot a tick or two later
  auto queued = [](int n, float yaw, float gap) {
    std::vector<VolleyExpect> v;
    for (int i = 0; i < n; ++i) v.push_back(VolleyAt(yaw, i > 0 ? gap : 0));
    return v;
  };
  auto drawn = [](int n, float lo, float hi, float gap) {
    std::vector<VolleyExpect> v;
    for (int i = 0; i < n; ++i) v.push_back(VolleyIn(lo, hi, i > 0 ? gap : 0));
    return v;
  };
  std::vector<VolleyExpect> spray1215 = drawn(4, -25, 19, 0);
  for (int i = 0; i < 12; ++i) spray1215.push_back(VolleyIn(-45, 44, tick));
  std::vector<VolleyExpect> sweep1321;
  for (int k = 0; k < 9; ++k) sweep1321.push_back(VolleyAt(-80.0f + 20.0f * static_cast<float>(k), k > 0 ? 0.1f : 0));
  std::vector<VolleyExpect> burst5007;
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 5; ++k)
      burst5007.push_back(VolleyAt(-40.0f + 20.0f * static_cast<float>(k), k == 0 && c > 0 ? 0.15f : 0));
  std::vector<VolleyExpect> spray5026;
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 8; ++k) {
      const float a = 45.0f * static_cast<float>(k);
      spray5026.push_back(VolleyIn(a - 30, a + 30, k == 0 && c > 0 ? 0.15f : 0));
    }
  std::vector<VolleyExpect> turn5078;
  for (int i = 0; i < 8; ++i) turn5078.push_back(VolleyAt(-45.0f * static_cast<float>(i), i > 0 ? 0.037f : 0));
  const std::vector<VolleyCase> cases = {
      // Fans, rings and queued shots of the 1200 range.
      {1200, false, Fixed({0})},
      {1201, false, Fixed({0})},
      {1201, true, Fixed({0, -15})},
      {1202, false, Ring(8, 45)},
      {1211, false, Fixed({-30, 0, 30})},
      {1212, false, Ring(8, 45)},
      {1215, false, spray1215},
      {1218, false, drawn(6, -50, 50, tick)},
      {1220, false, Fixed({-30, 0, 30})},
      {1223, false, Fixed({90, 180, 270, 360})},
      {1224, false, Ring(8, 45, 45)},
      {1236, false, Ring(6, 60)},
      {1311, false, Fixed({0})},
      {1311, true, Fixed({-20, 0, 20})},
      {1312, false, Fixed({0})},
      {1314, false, drawn(5, -5, 4, 0.1f)},
      {1320, false, Ring(9, 20, -80)},
      {1321, false, sweep1321},
      {3038, false, Fixed({0})},
      // Fans and rings fired at once.
      {5001, false, Fixed({-30, 0, 30})},
      {5002, false, Fixed({-60, -30, 0, 30, 60})},
      {5009, false, Ring(7, 25.714285f, -77.14285f)},
      {5010, false, Ring(8, 45)},
      {5012, false, Fixed({0})},
      {5013, false, Fixed({-45, 0, 45})},
      {5016, false, Fixed({60, 0, -60})},
      {5017, false, Fixed({0})},
      {5018, false, Ring(9, 18.75f, -75)},
      {5021, false, Fixed({-30, -10, 10, 30, 50})},
      {5029, false, Fixed({-25, 0, 25})},
      {5035, false, Ring(8, 45)},
      {5036, false, Fixed({0, 45, 90})},
      {5038, false, Ring(8, 45)},
      {5050, false, Fixed({-30, 0, 30})},
      {5055, false, Ring(5, 37.5f, -75)},
      {5056, false, Fixed({-30, 0, 30})},
      {5057, false, Fixed({0})},
      {5066, false, Fixed({-30, -10, 10, 30, 50})},
      {5071, false, Ring(5, 37.5f, -75)},
      {5073, false, Fixed({-45, 0, 45})},
      {5074, false, Fixed({-45, 0, 45})},
      {5083, false, Fixed({-30, 30})},
      {5088, false, {VolleyIn(-80, -40), VolleyIn(-50, -10), VolleyIn(-20, 20), VolleyIn(10, 50), VolleyIn(40, 80)}},
      {5091, false, Fixed({-30, 30})},
      {5094, false, Fixed({-60, 60})},
      {5096, false, Fixed({-40, 0, 40})},
      {5101, false, Fixed({-30, 30})},
      {5104, false, Fixed({-120, 0, 120})},
      {5115, false, Fixed({-45, 0, 45})},
      {5116, false, Ring(7, 30, -90)},
      {5117, false, Fixed({-45, 0, 45})},
      {5118, false, Fixed({-45, -15, 15, 45})},
      {5123, false, Ring(8, 45)},
      {5124, false, Fixed({-45, 0, 45})},
      {5125, false, Fixed({-90, -54, -18, 18, 54, 90})},
      // Bursts on the queue and tween-timed shots.
      {5003, false, Bursts(2, {-45, 0, 45}, 0.3f)},
      {5004, false, queued(5, 0, 0.2f)},
      {5006, false, Bursts(3, {-90, -60, -30, 0, 30, 60, 90}, 0.2f)},
      {5007, false, burst5007},
      {5014, false, queued(3, 0, 0.3f)},
      {5022, false, Bursts(5, {0, 0}, 0.12f)},
      {5023, false, Bursts(2, {-60, -30, 0, 30, 60}, 0.3f)},
      {5024, false, Bursts(5, {-10, 10}, 0.2f)},
      {5026, false, spray5026},
      {5027, false, Bursts(3, {-90, -60, -30, 0, 30, 60, 90}, 0.2f)},
      {5040,
       false,
       {VolleyAt(-45), VolleyAt(0, 0.1f), VolleyAt(45, 0.1f), VolleyAt(90, 0.1f), VolleyAt(45, 0.1f), VolleyAt(0, 0.1f),
        VolleyAt(-45, 0.1f), VolleyAt(-90, 0.1f)}},
      {5044, false, drawn(7, -45, 45, 0.2f)},
      {5045, false, queued(5, 0, 0.07f)},
      {5047, false, Bursts(4, {0, 0, 60, 60, -60, -60}, 0.15f)},
      {5049, false, Bursts(2, {-45, -15, 15, 45}, 0.15f)},
      {5052, false, queued(7, 0, 0.2f)},
      {5063,
       false,
       {VolleyAt(0), VolleyAt(-45, 0.037f), VolleyAt(-90, 0.037f), VolleyAt(-135, 0.037f), VolleyAt(180, 0.037f),
        VolleyAt(135, 0.037f), VolleyAt(90, 0.037f), VolleyAt(45, 0.037f)}},
      {5067, false, Bursts(5, {0, 0}, 0.12f)},
      {5068, false, Bursts(2, {-60, -30, 0, 30, 60}, 0.3f)},
      {5069, false, Bursts(5, {-10, 10}, 0.2f)},
      {5072, false, queued(5, 0, 0.07f)},
      {5078, false, turn5078},
      {5079, false, turn5078},
      {5080, false, {VolleyAt(-45), VolleyAt(0, tick), VolleyAt(45, tick)}},
      {5081, false, {VolleyAt(-60), VolleyAt(-20, tick), VolleyAt(20, tick), VolleyAt(60, tick)}},
      {5093, false, queued(2, 0, 0.4f)},
      {5103, false, queued(2, 0, 0.4f)},
  };
  for (const VolleyCase& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + (c.elite ? " elite" : ""));
    Fresh();
    EntityBase* e = Shooter(c.elite);
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    Run(1);
    w->Attack();
    log.Scan();
    Run(150);
    Check(c, Fired(c.bullet != 0 ? c.bullet : c.weapon));
  }
}

// Draws made once per attack or per shot keep to their rules.
TEST_F(VolleyWeaponsTest, DrawnVolleysKeepTheirRules) {
  // The weapons' own draws, without the rows' random turn of each shot.
  const WithoutRandomAngle plain({1314, 1218, 5088, 5105, 5028});
  std::set<size_t> counts5105;
  bool left = false, right = false;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter();
    // 1314 fires five shots along one drawn yaw.
    Arm(e, 1314)->Attack();
    Run(60);
    const std::vector<Shot> line = Fired(1314);
    ASSERT_EQ(line.size(), 5u);
    for (const Shot& s : line) EXPECT_NEAR(s.yaw, line[0].yaw, 1e-3f);
    // 1218's yaws are whole tens.
    Arm(e, 1218)->Attack();
    Run(30);
    for (const Shot& s : Fired(1218)) EXPECT_NEAR(std::remainder(s.yaw, 10.0f), 0, 1e-3f) << s.yaw;
    // 5088's five shots share one turn: 30 apart whatever it is.
    Arm(e, 5088)->Attack();
    log.Scan();
    const std::vector<Shot> fan = Fired(5088);
    ASSERT_EQ(fan.size(), 5u);
    for (size_t i = 1; i < fan.size(); ++i) EXPECT_NEAR(Wrap(fan[i].yaw - fan[i - 1].yaw), 30, 1e-3f);
    // 5105: 5 to 7 shots, each rebounding off exactly 2 walls; 5055's off 6.
    Arm(e, 5105)->Attack();
    log.Scan();
    const std::vector<Shot> spray = Fired(5105);
    counts5105.insert(spray.size());
    for (const Shot& s : spray) {
      EXPECT_GE(s.yaw, -75 - 1e-3f);
      EXPECT_LE(s.yaw, 75 + 1e-3f);
      EXPECT_EQ(s.bullet->mBulletTransmit.attribute->ReboundWall.Value(), 2);
    }
    Arm(e, 5055)->Attack();
    log.Scan();
    for (const Shot& s : Fired(5055)) EXPECT_EQ(s.bullet->mBulletTransmit.attribute->ReboundWall.Value(), 6);
    // 5028's second shot is 3 to 10 degrees off the first, to either side.
    Arm(e, 5028)->Attack();
    Run(40);
    const std::vector<Shot> pair = Fired(5028);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(pair[0].yaw, 0, 1e-3f);
    EXPECT_GE(std::fabs(pair[1].yaw), 3 - 1e-3f);
    EXPECT_LE(std::fabs(pair[1].yaw), 10 + 1e-3f);
    (pair[1].yaw < 0 ? left : right) = true;
  }
  EXPECT_EQ(*counts5105.begin(), 5u);
  EXPECT_LE(*counts5105.rbegin(), 7u);
  EXPECT_GT(counts5105.size(), 1u);
  EXPECT_TRUE(left && right);
}

// 5112 sweeps its seven headings in one of two orders; 5108 runs three
// streams of four rebounding shots side by side, each with its own jitter.
TEST_F(VolleyWeaponsTest, TweenStreamsFireTheirShotsInOrder) {
  const WithoutRandomAngle plain({5112, 5108});
  bool forward = false, backward = false;
  for (uint64_t seed = 1; seed <= 10 && !(forward && backward); ++seed) {
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(seed);
    Arm(Shooter(), 5112)->Attack();
    Run(60);
    const std::vector<Shot> fan = Fired(5112);
    ASSERT_EQ(fan.size(), 7u);
    const bool up = fan[0].yaw < 0;
    (up ? forward : backward) = true;
    for (size_t k = 0; k < 7; ++k) {
      const float want = -75.0f + 25.0f * static_cast<float>(up ? k : 6 - k);
      EXPECT_NEAR(fan[k].yaw, want, 1e-3f) << k;
    }
  }
  EXPECT_TRUE(forward && backward);

  Fresh();
  EntityBase* e = Shooter();
  Arm(e, 5108)->Attack();
  Run(90);
  const std::vector<Shot> streams = Fired(5108);
  ASSERT_EQ(streams.size(), 12u);
  for (size_t i = 0; i < 3; ++i) {
    const float centre = -45.0f + 45.0f * static_cast<float>(i);
    for (size_t n = 0; n < 4; ++n) {
      const Shot& s = streams[n * 3 + i];
      EXPECT_NEAR(s.yaw, streams[i].yaw, 1e-3f);  // one jitter per stream
      EXPECT_LE(std::fabs(s.yaw - centre), 20 + 1e-3f);
      EXPECT_EQ(s.bullet->mBulletTransmit.attribute->ReboundWall.Value(), 2);
    }
  }
  // A stun in mid-volley stops all three streams at once.
  Fresh();
  e = Shooter();
  Arm(e, 5108)->Attack();
  Run(15);
  const size_t before = Fired(5108).size();
  EXPECT_EQ(before, 3u * 2);
  e->OnDizzy.Invoke(true);
  Run(60);
  EXPECT_EQ(Fired(5108).size(), before);
}

// The turning sprays follow the target until their last shot, then stop.
TEST_F(VolleyWeaponsTest, TurningSpraysStopTurningAfterTheirLastShot) {
  struct Spray {
    int32_t id;
    size_t shots;
  };
  for (const Spray& s : {Spray{5011, 30}, Spray{5127, 8}, Spray{5044, 7}}) {
    SCOPED_TRACE(s.id);
    Fresh();
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<WeaponTurningSpray*>(Arm(e, s.id));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Turning());
    w->Attack();
    Run(260);
    EXPECT_FALSE(w->Turning());
    const std::vector<Shot> shots = Fired(s.id);
    ASSERT_EQ(shots.size(), s.shots);
    for (const Shot& shot : shots) EXPECT_LE(std::fabs(shot.yaw), 45 + Spread(s.id));
  }
}

// 5045 lays five bullets 3.5 apart along the facing of the attack moment,
// though its count is 7.
TEST_F(VolleyWeaponsTest, TheLineAheadLaysFiveBulletsAlongTheFacing) {
  EntityBase* e = Shooter();
  Arm(e, 5045)->Attack();
  Run(60);
  const std::vector<Shot> line = Fired(5045);
  ASSERT_EQ(line.size(), 5u);
  const engine::Vector3 dir = Zek::Util::Utils::GetDirection(e->eulerAngles().y);
  for (size_t i = 0; i < line.size(); ++i) {
    const float d = 3.5f * static_cast<float>(i + 1);
    EXPECT_NEAR(line[i].pos.x, e->position().x + dir.x * d, 1e-3f) << i;
    EXPECT_NEAR(line[i].pos.z, e->position().z + dir.z * d, 1e-3f) << i;
  }
}

// The counters of 1214 and 1200 belong to the class, not to an object.
TEST_F(VolleyWeaponsTest, ClassWideCountersAreSharedByEveryObject) {
  // Two shooters of 1214 fire alternately turned rings from one counter.
  EntityBase* a = Shooter();
  EntityBase* b = Shooter(false, {3, 0, 0});
  const int32_t start = Weapon1214::index;
  for (int volley = 0; volley < 4; ++volley) {
    Arm(volley % 2 == 0 ? a : b, 1214)->Attack();
    log.Scan();
    const std::vector<Shot> ring = Fired(1214);
    ASSERT_EQ(ring.size(), 12u * static_cast<size_t>(volley + 1));
    const float turn = 5.0f * static_cast<float>(start + volley);
    for (size_t k = 0; k < 12; ++k)
      EXPECT_NEAR(Wrap(ring[12 * volley + k].yaw - (30.0f * static_cast<float>(k) + turn)), 0, Spread(1214)) << volley;
  }
  EXPECT_EQ(Weapon1214::index, start + 4);

  // 1200 counts its installs; the third counted one sets the counter back
  // to 0 at the next attack start.
  Weapon1200::index = 0;
  EntityBase* s = Shooter(false, {0, 0, 3});
  Arm(s, 1200);
  EXPECT_EQ(Weapon1200::index, 1);
  s->m_Weapon->OnAttackStartStartAction();
  EXPECT_EQ(Weapon1200::index, 1);
  Arm(s, 1200);
  Arm(s, 1200);
  EXPECT_EQ(Weapon1200::index, 3);
  s->m_Weapon->OnAttackStartStartAction();
  EXPECT_EQ(Weapon1200::index, 0);
  // The end hook sits beside the framework's own: the attack still ends.
  ASSERT_TRUE(s->m_Weapon->OnAttackEndEndAction);
  s->m_Weapon->OnAttackEndEndAction();
}

// Boss 5014's stream: one bullet every 0.06 s from one point, each turned
// offsetAngle further; the shooter's death ends the stream and its bullets.
TEST_F(VolleyWeaponsTest, TheCirclingStreamFollowsItsTuningAndDiesWithItsShooter) {
  EntityBase* e = Shooter();
  auto* tuning = e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5014>();
  tuning->attack1BulletCount = 6;
  tuning->offsetAngle = 20;
  auto* w = dynamic_cast<Weapon1301*>(Arm(e, 1301));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(60);
  const std::vector<Shot> stream = Fired(1301);
  ASSERT_EQ(stream.size(), 6u);
  for (size_t i = 0; i < stream.size(); ++i) {
    EXPECT_NEAR(Wrap(stream[i].yaw - (20.0f * static_cast<float>(i) + 180)), 0, 1e-3f) << i;
    EXPECT_NEAR(engine::Vector3::Distance(stream[i].pos, stream[0].pos), 0, 1e-4f);
    if (i > 0) {
      EXPECT_GE(stream[i].at - stream[i - 1].at, 0.06f - 1e-4f);
      EXPECT_LE(stream[i].at - stream[i - 1].at, 0.06f + 3.0f / 60);
    }
  }
  // With no tuning: 150 bullets 30 apart; a death on the way stops them.
  Fresh();
  e = Shooter();
  w = dynamic_cast<Weapon1301*>(Arm(e, 1301));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(30);
  const std::vector<Shot> early = Fired(1301);
  ASSERT_GE(early.size(), 5u);
  for (size_t i = 0; i < early.size(); ++i)
    EXPECT_NEAR(Wrap(early[i].yaw - (30.0f * static_cast<float>(i) + 180)), 0, 1e-3f);
  e->OnWillDead.Invoke();
  Run(30);
  EXPECT_EQ(Fired(1301).size(), early.size());
  for (const Shot& s : early) EXPECT_FALSE(s.bullet->gameObject()->activeSelf());
}

// Boss 5006's eight rings of 12 bullets 1214, 0.4 s apart, turned 5 degrees
// further each time.
TEST_F(VolleyWeaponsTest, TheTurningRingsComeEightTimesFiveDegreesApart) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon1380*>(Arm(e, 1380));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(240);
  const std::vector<Shot> rings = Fired(1214);
  ASSERT_EQ(rings.size(), 96u);
  for (size_t r = 0; r < 8; ++r) {
    for (size_t k = 0; k < 12; ++k) {
      const Shot& s = rings[r * 12 + k];
      EXPECT_NEAR(Wrap(s.yaw - (30.0f * static_cast<float>(k) + 5.0f * static_cast<float>(r + 1))), 0, 1e-3f);
      EXPECT_EQ(s.at, rings[r * 12].at);
    }
    if (r > 0) {
      EXPECT_GE(rings[r * 12].at - rings[(r - 1) * 12].at, 0.4f - 1e-4f);
    }
  }
  EXPECT_EQ(w->Queue()->GetActionCount(), 0);
}

// 1303 shows its four warning fans at install and fires along their world
// headings at the attack; removal takes a fan that is up away.
TEST_F(VolleyWeaponsTest, TheFourWayShotsFollowTheirWarnings) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon1303*>(Arm(e, 1303));
  ASSERT_NE(w, nullptr);
  std::vector<int32_t> order = w->randomIndex;
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(w->angleOffset == 0 || w->angleOffset == 45);
  Run(2);
  ASSERT_NE(w->targetRing.Get(), nullptr);
  EXPECT_NEAR(Wrap(w->targetRing->transform()->eulerAngles().y - (w->angleOffset + 90.0f * w->randomIndex[0])), 0,
              1e-2f);
  Run(120);
  EXPECT_EQ(w->targetRing.Get(), nullptr);
  w->Attack();
  Run(300);
  const std::vector<Shot> shots = Fired(1303);
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(Wrap(shots[i].yaw - (w->angleOffset + 90.0f * static_cast<float>(w->randomIndex[i]))), 0, Spread(1303));
  // Removed while a fan is up: the fan goes with it.
  Fresh();
  e = Shooter();
  w = dynamic_cast<Weapon1303*>(Arm(e, 1303));
  Run(2);
  engine::Ref<engine::GameObject> fan = w->targetRing;
  ASSERT_NE(fan.Get(), nullptr);
  e->UnInstallWeapon();
  Run(2);
  EXPECT_EQ(fan.Get(), nullptr);
}

// The charges carry their shooter the length of their row along the facing;
// a wind-up that fires before the delay does not move it.
TEST_F(VolleyWeaponsTest, ChargesRunTheirLengthAlongTheFacing) {
  struct Charge {
    int32_t id;
    float distance;
  };
  const Charge charges[] = {{5032, 10}, {5033, 8},  {5041, 3.5f}, {5042, 5}, {5070, 7}, {5097, 7},
                            {5098, 8},  {5099, 10}, {5207, 15},   {5090, 9}, {1234, 10}};
  for (const Charge& c : charges) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter();
    Arm(e, c.id)->OnAttackStartStartAction();
    Run(120);
    EXPECT_NEAR(e->position().z, c.distance, 1e-2f);
    EXPECT_NEAR(e->position().x, 0, 1e-3f);
  }
  Fresh();
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5032);
  w->OnAttackStartStartAction();
  Run(6);
  w->OnAttackStartEndAction();
  Run(60);
  EXPECT_NEAR(e->position().z, 0, 1e-4f);
  // 5090 with a target: a pair at 2.4, 4.8 and 7.2 of its run, to both sides.
  Fresh();
  e = Shooter();
  e->transform()->SetPosition({0, 0, 0});
  hero->SetPosition({0, 0, 30});
  Arm(e, 5090)->OnAttackStartStartAction();
  Run(120);
  const std::vector<Shot> lobs = Fired(5089);
  ASSERT_EQ(lobs.size(), 6u);
  for (size_t i = 0; i < lobs.size(); i += 2) {
    EXPECT_GE(lobs[i].yaw, 75 - 1e-3f);
    EXPECT_LE(lobs[i].yaw, 104 + 1e-3f);
    EXPECT_GE(lobs[i + 1].yaw, -105 - 1e-3f);
    EXPECT_LE(lobs[i + 1].yaw, -75 + 1e-3f);
  }
}

// Boss 5009's trailing charge: 12 at 40 by default, a bullet 5436 at every
// physics step of the dash, and backward lobs only when tuned to throw.
TEST_F(VolleyWeaponsTest, TheTrailingChargeLeavesBulletsAlongItsDash) {
  for (bool fire : {false, true}) {
    SCOPED_TRACE(fire ? "tuned to throw" : "no tuning");
    Fresh();
    EntityBase* e = Shooter();
    if (fire) e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5009>()->skill1Fire = true;
    auto* w = dynamic_cast<Weapon5206*>(Arm(e, 5206));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->isFireBullet, fire);
    int ended = 0;
    e->m_EntityAction->MonsterCustomAction1.Add(engine::Event<>::Handler(this, "ended", [&ended] { ++ended; }));
    w->Attack();
    EXPECT_TRUE(w->isStartBullet);
    Run(60);
    EXPECT_FALSE(w->isStartBullet);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(e->position().z, 12, 0.05f);
    const size_t trail = Fired(5436).size();
    // 0.3 s of dash at 0.02 s a physics step.
    EXPECT_GE(trail, 13u);
    EXPECT_LE(trail, 17u);
    const std::vector<Shot> back = Fired(5529);
    if (!fire) {
      EXPECT_TRUE(back.empty());
    } else {
      ASSERT_GE(back.size(), 10u);
      EXPECT_EQ(back.size() % 2, 0u);
      EXPECT_NEAR(Wrap(back[0].yaw - (0 + 45 + 180)), 0, 1e-3f);
      EXPECT_NEAR(Wrap(back[1].yaw - (0 - 45 + 180)), 0, 1e-3f);
      // Thrown from 1.5 up: the content's row lobs them from there.
      EXPECT_GT(back[0].pos.y, 0);
    }
    Run(30);
    EXPECT_EQ(Fired(5436).size(), trail);
  }
}

// Boss 5009's long charge: a pair of 5530 per step while tuned to fire,
// 40 bullets turning through a full circle; none otherwise.
TEST_F(VolleyWeaponsTest, TheLongChargeSpinsOutPairsWhenTuned) {
  for (bool fire : {false, true}) {
    SCOPED_TRACE(fire);
    Fresh();
    EntityBase* e = Shooter();
    auto* tuning = e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5009>();
    tuning->skill3Fire = fire;
    tuning->skill2Distance = 5;
    auto* w = dynamic_cast<Weapon5205*>(Arm(e, 5205));
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->sprintDis, 5);
    w->Attack();
    Run(120);
    EXPECT_NEAR(e->position().z, 5, 0.05f);
    const std::vector<Shot> pairs = Fired(5530);
    if (!fire) {
      EXPECT_TRUE(pairs.empty());
      continue;
    }
    ASSERT_EQ(pairs.size(), 40u);
    for (size_t i = 0; i < 20; ++i) {
      EXPECT_NEAR(Wrap(pairs[2 * i].yaw - 18.0f * static_cast<float>(i)), 0, 1e-3f) << i;
      EXPECT_NEAR(Wrap(pairs[2 * i + 1].yaw - 18.0f * static_cast<float>(i)), 0, 1e-3f) << i;
    }
  }
}

// The leap lifts its shooter over stones and water without colliders and
// puts everything back on landing, or when a stun removes the weapon in the
// air, so the monster never stays untouchable.
TEST_F(VolleyWeaponsTest, TheLeapPutsItsShooterBackWhetherItLandsOrIsStunned) {
  for (bool stunned : {false, true}) {
    SCOPED_TRACE(stunned ? "stunned in the air" : "lands");
    Fresh();
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon1333*>(Arm(e, 1333));
    ASSERT_NE(w, nullptr);
    w->Attack();
    EXPECT_TRUE(w->Airborne());
    EXPECT_TRUE(e->m_EntityData->IsFlyStone());
    EXPECT_TRUE(e->m_EntityData->IsFlyWater());
    if (stunned) {
      Run(5);
      e->OnDizzy.Invoke(true);
    }
    Run(90);
    EXPECT_FALSE(e->m_EntityData->IsFlyStone());
    EXPECT_FALSE(e->m_EntityData->IsFlyWater());
    EXPECT_EQ(Fired(1333).size(), stunned ? 0u : 1u);
    if (!stunned) {
      EXPECT_NEAR(engine::Vector3::Distance(e->position(), w->targetPos), 0, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace attackstest
