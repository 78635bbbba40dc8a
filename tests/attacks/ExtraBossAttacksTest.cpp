// The extra boss and elite attacks: aimed waves that face the target before
// each shot, the fan that stops turning once fired, the cross bursts that
// keep to their warnings' world headings whatever the facing, the elite's
// charged fan, and the rebounding splitters.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5438_5442.h"
#include "attacks/weapons/Weapon5433_5514.h"
#include "entity_view/AttackControl.h"

namespace attackstest {
namespace {

namespace Comps = AIProperties::Comps;

class ExtraBossAttacksTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  // A shooter at the origin turned to `facing`, the hero straight behind it
  // (heading 180), so a shot at 180 shows the weapon turned to its target.
  EntityBase* Boss(float facing = 0) {
    EntityBase* e = Shooter();
    auto aim = std::make_unique<AttackControl>();
    aim->Init(e);
    aim->SetRotate(facing);
    e->m_AttackCtrl = std::move(aim);
    e->SetEulerAngles({0, facing, 0});
    return e;
  }
  void UntilBack(BulletBase* b, int frames = 400) {
    for (int i = 0; i < frames && b->GetInit(); ++i) Run(1);
  }
};

// Waves of aimed shots: the bullet id, how many, their world headings and
// the gap between neighbours on the clock.
TEST_F(ExtraBossAttacksTest, AimedWavesFaceTheTargetAndKeepTheirRhythm) {
  struct Case {
    const char* what;
    int32_t weapon;
    std::function<void(EntityBase*)> tune;
    int32_t bullet;
    std::vector<float> headings;
    float gap;  // seconds between neighbouring shots
  };
  auto waves = [](int32_t n) {
    return [n](EntityBase* e) { e->gameObject()->AddComponent<Comps::AIProperty5002>()->skill1WaveNum = n; };
  };
  auto more = [](bool on) {
    return [on](EntityBase* e) { e->gameObject()->AddComponent<Comps::AIProperty5009>()->isMoreBullet = on; };
  };
  const Case cases[] = {
      {"5435 untuned", 5435, nullptr, 1220, {180, 180, 180, 180, 180}, 0.2f},
      {"5435 tuned to 2 waves", 5435, waves(2), 1220, {180, 180}, 0.2f},
      {"5435 tuned to none", 5435, waves(0), 1220, {}, 0},
      {"5434", 5434, nullptr, 1211, {180, 180, 180, 180, 180}, 0.2f},
      {"5437 single", 5437, more(false), 5437, {180}, 0},
      {"5437 without tuning", 5437, nullptr, 5437, {180}, 0},
      {"5437 larger volley", 5437, more(true), 5437, {180, 135, -135}, 0},
      {"5438 sweep", 5438, nullptr, 5438, {150, 180, -150}, 0.2f},
      {"5440", 5440, nullptr, 5440, {180}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    EntityBase* e = Boss();
    if (c.tune) c.tune(e);
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(90);
    const std::vector<Shot> shots = Fired(c.bullet);
    ASSERT_EQ(shots.size(), c.headings.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(Wrap(shots[i].yaw - c.headings[i]), 0, 0.05f) << i;
      if (i > 0) {
        // A wait ends on the first tick at or after its length.
        EXPECT_GE(shots[i].at - shots[i - 1].at, c.gap - 1e-3f) << i;
        EXPECT_LE(shots[i].at - shots[i - 1].at, c.gap + 0.06f) << i;
      }
    }
  }
}

// 5433's five shots are spread evenly by one draw of 30 to 50 degrees around
// the target, and once they leave the weapon no longer turns its shooter.
TEST_F(ExtraBossAttacksTest, TheTurningFanStopsTurningOnceFired) {
  EntityBase* e = Boss(60);
  auto* w = dynamic_cast<Weapon5433*>(Arm(e, 5433));
  ASSERT_NE(w, nullptr);
  Run(2);
  auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get());
  ASSERT_NE(aim, nullptr);
  EXPECT_NEAR(Wrap(aim->GetCurrentAngle() - 180), 0, 0.05f);  // turned while winding up
  w->Attack();
  Run(2);
  const std::vector<Shot> fan = Fired(5314);
  ASSERT_EQ(fan.size(), 5u);
  const float r = Wrap(fan[1].yaw - fan[0].yaw) * 2;
  EXPECT_GE(r, 30 - 0.05f);
  EXPECT_LE(r, 50 + 0.05f);
  for (size_t i = 0; i < fan.size(); ++i)
    EXPECT_NEAR(Wrap(fan[i].yaw - (180 - r + static_cast<float>(i) * r / 2)), 0, 0.05f) << i;
  EXPECT_TRUE(w->isStop);
  hero->SetPosition({20, 0, 0});  // the target moves aside: the boss keeps its facing
  Run(10);
  EXPECT_NEAR(Wrap(aim->GetCurrentAngle() - 180), 0, 0.05f);
}

// Cross bursts fire on the world headings of their warnings whatever the
// shooter faces, then a second wave turned by half a step.
TEST_F(ExtraBossAttacksTest, CrossBurstsKeepToTheirWarnings) {
  struct Case {
    int32_t weapon;
    float facing;
    size_t ways;
    float firstAt, secondAt;  // seconds after the attack
    float first, second;      // heading of the first shot of each wave
  };
  const Case cases[] = {
      {5506, 0, 4, 0.2f, 0.7f, 0, 45},
      {5506, 30, 4, 0.2f, 0.7f, 0, 45},
      {5514, -70, 8, 0.2f, 1.4f, 0, 22.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weapon) + " facing " + std::to_string(c.facing));
    Fresh();
    EntityBase* e = Boss(c.facing);
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    const float start = Zek::Util::Updater::AliveTime();
    w->Attack();
    Run(120);
    const std::vector<Shot> shots = Fired(c.weapon);
    ASSERT_EQ(shots.size(), 2 * c.ways);
    const float step = 360.0f / static_cast<float>(c.ways);
    for (size_t i = 0; i < shots.size(); ++i) {
      const bool second = i >= c.ways;
      const size_t k = second ? i - c.ways : i;
      EXPECT_NEAR(Wrap(shots[i].yaw - (second ? c.second : c.first) - step * static_cast<float>(k)), 0, 0.05f) << i;
      EXPECT_GE(shots[i].at - start, (second ? c.secondAt : c.firstAt) - 1e-3f) << i;
      EXPECT_LE(shots[i].at - start, (second ? c.secondAt : c.firstAt) + 0.15f) << i;
    }
  }
}

// 5507 fires its diagonals relative to the facing, a second after the attack.
TEST_F(ExtraBossAttacksTest, TheDiagonalBurstFollowsTheFacing) {
  EntityBase* e = Boss(30);
  WeaponBase* w = Arm(e, 5507);
  ASSERT_NE(w, nullptr);
  const float start = Zek::Util::Updater::AliveTime();
  w->Attack();
  Run(90);
  const std::vector<Shot> shots = Fired(5507);
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_NEAR(Wrap(shots[i].yaw - (75 + 90.0f * static_cast<float>(i))), 0, 0.05f + Spread(5507)) << i;
    EXPECT_GE(shots[i].at - start, 1 - 1e-3f) << i;
    EXPECT_LE(shots[i].at - start, 1.06f) << i;
  }
}

// The elite's fan holds as many shots as its shield charged, at most four,
// 10 degrees apart from the direction of the install; the charge is spent.
TEST_F(ExtraBossAttacksTest, TheChargedFanFiresWhatTheShieldGathered) {
  struct Case {
    std::optional<int32_t> count;
    size_t shots;
  };
  const Case cases[] = {{std::nullopt, 1}, {1, 1}, {3, 3}, {5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count ? std::to_string(*c.count) : "no tuning");
    Fresh();
    EntityBase* e = Boss();
    Comps::AIProperty3041* tuning = nullptr;
    if (c.count) {
      tuning = e->gameObject()->AddComponent<Comps::AIProperty3041>();
      tuning->count = *c.count;
    }
    WeaponBase* w = Arm(e, 5493);
    ASSERT_NE(w, nullptr);
    hero->SetPosition({20, 0, 0});  // moves after the install: the fan keeps the first direction
    w->Attack();
    Run(3);
    const std::vector<Shot> shots = Fired(5493);
    ASSERT_EQ(shots.size(), c.shots);
    for (size_t i = 0; i < shots.size(); ++i)
      EXPECT_NEAR(Wrap(shots[i].yaw - 180 - 10.0f * static_cast<float>(i)), 0, 0.05f) << i;
    if (tuning != nullptr) {
      EXPECT_EQ(tuning->count, 1);
    }
  }
}

// 5438 splits into a ring of ten where its second ends, after rebounding
// from a wall, but not after hitting someone; 5442 rebounds one wall where a
// plain shot ends on it.
TEST_F(ExtraBossAttacksTest, ReboundingSplittersRingOutUnlessTheyHit) {
  struct Case {
    const char* what;
    int32_t id;
    bool wall;
    engine::Vector3 from;
    float heading;
    size_t pieces;
    bool rebounded;
  };
  const Case cases[] = {
      {"5438 in the open", 5438, false, {0, 0.5f, 0}, 90, 10, false},
      {"5438 off a wall", 5438, true, {0, 0.5f, 0}, 0, 10, true},
      {"5438 into the hero", 5438, false, {0, 0.5f, -17}, 180, 0, false},
      {"5442 off a wall", 5442, true, {0, 0.5f, 0}, 0, 0, true},
      {"a plain shot at a wall", 5439, true, {0, 0.5f, 0}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.wall) Wall({0, 0, 3.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, c.id, c.from, c.heading);
    ASSERT_NE(b, nullptr);
    bool turned = false;
    for (int i = 0; i < 400 && b->GetInit(); ++i) {
      Run(1);
      if (b->GetInit() && std::fabs(Wrap(b->bulletAngle - c.heading)) > 90) turned = true;
    }
    EXPECT_FALSE(b->GetInit());
    EXPECT_EQ(turned, c.rebounded);
    const std::vector<Shot> ring = Fired(5439);
    const size_t own = c.id == 5439 ? 1 : 0;  // the plain shot is itself a 5439
    ASSERT_EQ(ring.size() - own, c.pieces);
    for (size_t i = own; i < ring.size(); ++i) {
      EXPECT_NEAR(Wrap(ring[i].yaw - 36.0f * static_cast<float>(i - own)), 0, 0.05f) << i;
      EXPECT_NEAR(engine::Vector3::Distance(ring[i].pos, ring[own].pos), 0, 1e-4f);
    }
  }
}

// A burst whose bullets have no weapon row makes nothing, says so once by
// the id's name however many shots asked for it, and the room goes on.
TEST_F(ExtraBossAttacksTest, ABurstOfAnIdWithoutARowIsReportedOnce) {
  for (int32_t weapon : {5506, 5514, 5507}) {
    SCOPED_TRACE(weapon);
    Fresh();
    EntityBase* e = Boss();
    WeaponBase* w = Arm(e, weapon);
    ASSERT_NE(w, nullptr);
    // An id of its own per case: a report is made once per id for the run.
    const int32_t id = 990000 + weapon;
    w->ChangeBulletId(id);
    errors.clear();
    w->Attack();
    Run(120);
    EXPECT_TRUE(log.shots.empty());
    const auto told = std::count_if(errors.begin(), errors.end(), [id](const std::string& t) {
      return t.find("Bullet" + std::to_string(id)) != std::string::npos;
    });
    EXPECT_EQ(told, 1);
    // The shooter still fires what has a row.
    Arm(e, 5440)->Attack();
    Run(2);
    EXPECT_EQ(Fired(5440).size(), 1u);
  }
}

}  // namespace
}  // namespace attackstest
