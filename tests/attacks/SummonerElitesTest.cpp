// The summoner's elites on the real engine: how far each turning attack
// turns its shooter and what it fires, the blade that hurts only while it
// spins, the lunge toward a point near the elite, and every weapon of the
// family firing nothing for a shooter without its tuning component.
#include <cmath>
#include <functional>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5306_5349.h"
#include "attacks/bullets/Bullet5344.h"
#include "attacks/weapons/Weapon5342_5353.h"
#include "entities/BodyMaskBase.h"
#include "weapons/FollowingBullet.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty3048;
using AIProperties::Comps::AIProperty3049;
using AIProperties::Comps::AIProperty3050;
using AIProperties::Comps::AIProperty5020;
using engine::Vector3;

class SummonerElitesTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  static engine::Transform* Turned(EntityBase* e) {
    BodyMaskBase* body = e->m_Body.Get();
    return body != nullptr ? body->transform() : e->transform();
  }
  // Steps n frames, summing the yaw the shooter's body turns.
  float RunTurning(EntityBase* e, int n) {
    float total = 0, before = Turned(e)->eulerAngles().y;
    for (int i = 0; i < n; ++i) {
      Run(1);
      const float now = Turned(e)->eulerAngles().y;
      total += Wrap(now - before);
      before = now;
    }
    return total;
  }
};

// Each turning attack turns its elite by its speed for its time (or angle)
// and fires its one bullet; the lunge fires none.
TEST_F(SummonerElitesTest, TurningAttacksTurnForTheirTimeAndFireTheirBullet) {
  struct Case {
    int32_t weapon;
    std::function<void(engine::GameObject*)> tune;
    float turn;       // degrees in all
    int32_t bullets;  // of the weapon's id
  };
  const Case cases[] = {
      // 15 degrees/s for 2 s.
      {5343, [](engine::GameObject* o) { o->AddComponent<AIProperty3050>(); }, 30, 0},
      {5343,
       [](engine::GameObject* o) {
         auto* p = o->AddComponent<AIProperty3050>();
         p->rotateSpeed = 90;
         p->rotateDuration = 1;
       },
       90, 0},
      // One full turn at 300 degrees/s, then still.
      {5344, [](engine::GameObject* o) { o->AddComponent<AIProperty3050>(); }, 360, 1},
      {5344, [](engine::GameObject* o) { o->AddComponent<AIProperty3050>()->attackAngle = 180; }, 180, 1},
      // 300 degrees/s for 4.2 s: three and a half turns.
      {5349, [](engine::GameObject* o) { o->AddComponent<AIProperty3049>(); }, 1260, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Fresh();
    EntityBase* e = Shooter();
    c.tune(e->gameObject());
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    const bool ownClass = c.weapon == 5343   ? dynamic_cast<Weapon5343*>(w) != nullptr
                          : c.weapon == 5344 ? dynamic_cast<Weapon5344*>(w) != nullptr
                                             : dynamic_cast<Weapon5349*>(w) != nullptr;
    EXPECT_TRUE(ownClass);
    w->Attack();
    log.Scan();
    // 6 s: every attack here has stopped turning by then.
    const float turned = RunTurning(e, 360);
    EXPECT_NEAR(std::abs(turned), c.turn, 6.0f);
    EXPECT_EQ(static_cast<int>(Fired(c.weapon).size()), c.bullets);
  }
}

// The blade's box is open while it spins and shuts once it has turned its
// attack angle, though its row keeps it alive; without its shooter's
// component it shuts at once.
TEST_F(SummonerElitesTest, TheBladeHurtsOnlyWhileItSpins) {
  struct Case {
    bool tuned;
    float speed;
    float closesAt;  // seconds
  };
  for (const Case& c : {Case{true, 300, 1.2f}, Case{true, 600, 0.6f}, Case{false, 300, 0}}) {
    SCOPED_TRACE(c.speed);
    Fresh();
    EntityBase* e = Shooter();
    if (c.tuned) e->gameObject()->AddComponent<AIProperty3050>()->attackSpeed = c.speed;
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5344, {0, 0.5f, 0}, 0);
    ASSERT_NE(dynamic_cast<Bullet5344*>(b), nullptr);
    ASSERT_FALSE(b->boxList.empty());
    float closed = -1;
    const float t0 = Zek::Util::Updater::AliveTime();
    for (int i = 0; i < 180 && closed < 0; ++i) {
      Steps(1);
      if (!b->bBoxEnable) closed = Zek::Util::Updater::AliveTime() - t0;
    }
    EXPECT_NEAR(closed, c.closesAt, 0.05f);
    EXPECT_TRUE(b->GetInit()) << "the row's life outlasts the spin";
    if (c.tuned) {
      auto* blade = static_cast<Bullet5344*>(b);
      EXPECT_NEAR(blade->rotated, 360, c.speed / 60 + 0.01f);
    }
  }
}

// The elite's flame and the boss's lunge strike ride on their shooter: the
// flame follows its fire node as the elite is moved, the strike stays on the
// boss through its lunge of 4 toward the hero.
TEST_F(SummonerElitesTest, RidingShotsKeepToTheirShooter) {
  struct Case {
    int32_t weapon;
    std::function<void(engine::GameObject*)> tune;
    bool moveByHand;
    Vector3 endsAt;
  };
  const Case cases[] = {
      {5349, [](engine::GameObject* o) { o->AddComponent<AIProperty3049>(); }, true, {3, 0, 1}},
      {5353, [](engine::GameObject* o) { o->AddComponent<AIProperty5020>(); }, false, {0, 0, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Fresh();
    EntityBase* e = Shooter();
    c.tune(e->gameObject());
    Arm(e, c.weapon)->Attack();
    log.Scan();
    ASSERT_EQ(Fired(c.weapon).size(), 1u);
    BulletBase* shot = Fired(c.weapon)[0].bullet.Get();
    ASSERT_NE(shot, nullptr);
    if (c.moveByHand) e->SetPosition(c.endsAt);
    Run(30);  // past the lunge of 4 at 12 a second, within the strike's life
    EXPECT_NEAR(e->position().x, c.endsAt.x, 0.1f);
    EXPECT_NEAR(e->position().z, c.endsAt.z, 0.1f);
    ASSERT_TRUE(shot->GetInit());
    const Vector3 d = shot->transform()->position() - e->position();
    EXPECT_LT(std::hypot(d.x, d.z), 0.6f);
  }
}

// The turning lunge slides its whole distance toward a point near the elite,
// not toward the hero far behind it.
TEST_F(SummonerElitesTest, TheTurningLungeSlidesItsDistance) {
  EntityBase* e = Shooter();
  e->gameObject()->AddComponent<AIProperty3050>();
  Arm(e, 5343)->Attack();
  Run(60);
  const Vector3 p = e->position();
  EXPECT_NEAR(std::hypot(p.x, p.z), 4, 0.1f);
}

// A shooter without the family's tuning component fires and moves nothing.
TEST_F(SummonerElitesTest, WithoutItsComponentEveryWeaponDoesNothing) {
  for (int32_t id : {5342, 5343, 5344, 5346, 5347, 5349, 5350, 5351, 5352, 5353}) {
    SCOPED_TRACE(id);
    Fresh();
    EntityBase* e = Shooter();
    // A component of another elite is not this weapon's.
    e->gameObject()->AddComponent<AIProperties::Comps::AIProperty3052>();
    WeaponBase* w = Arm(e, id);
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(60);
    EXPECT_TRUE(log.shots.empty());
    EXPECT_NEAR(e->position().x, 0, 1e-4f);
    EXPECT_NEAR(e->position().z, 0, 1e-4f);
  }
}

}  // namespace
}  // namespace attackstest
