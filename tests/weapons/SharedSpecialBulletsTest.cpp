// The shared special bullets: the lob with its landing point on the
// shooter's attacks, the rotating fire beam, the curving bullet's growing
// turn within its budget, and the chaining flight of the thunder balls.
#include <cmath>
#include <vector>

#include "WeaponsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/Bullet1003.h"
#include "weapons/Bullet1056.h"
#include "weapons/Bullet3006.h"
#include "weapons/BulletDecorate5485.h"

namespace weaponstest {
namespace {

using engine::Vector3;
using GameAI::AIBulletDecorate::BulletDecorate5485;
using GameAI::AIBulletDecorate::BulletDecorate5486;

class SharedSpecialTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    Zek::Util::Updater::GetUpdater();  // every step lasts the fixed 1/60 s
    Steps(1);
  }
  template <class T>
  T* Make(int32_t id, EntityBase* shooter, Vector3 at = {}, float yaw = 0) {
    return dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(shooter, id, at, yaw));
  }
  static float Heading(float yaw) { return std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(SharedSpecialTest, ALobFliesAtLeastThreeUnitsSpeedsUpAndShowsWhereItLandsOnEachAttack) {
  EntityBase* shooter = Monster({0, 0, 0});
  EntityBase* target = Monster({0, 0, 1});
  auto* b = dynamic_cast<Bullet1003*>(BulletPools::Bullet().CreateBullet(shooter, target, 1003, {}, 0));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->bBoxEnable);  // it hits only where it lands
  EXPECT_FLOAT_EQ(b->PosFromStart2Target, 3);
  shooter->Event_OnAttack.Invoke();
  EXPECT_NEAR(b->landingPoint.z, 3, 1e-4f);
  const float speed = b->GetSpeed();
  Steps(5);
  EXPECT_NEAR(b->GetSpeed(), speed + 0.5f, 1e-4f);
  const float z = b->transform()->position().z;
  shooter->Event_OnAttack.Invoke();
  EXPECT_NEAR(b->landingPoint.z, z + 3, 1e-4f);
  for (int i = 0; i < 120 && b->bInit; ++i) Steps(1);
  EXPECT_FALSE(b->bInit);
  EXPECT_NEAR(b->transform()->position().z, 3, 0.2f);
  // Put away, it no longer listens to its shooter.
  const Vector3 last = b->landingPoint;
  shooter->Event_OnAttack.Invoke();
  EXPECT_EQ(b->landingPoint, last);
}

TEST_F(SharedSpecialTest, TheFireBeamTurnsFiveDegreesAStepAtItsRangeAndHitRatio) {
  EntityBase* shooter = Monster({0, 0, 0});
  shooter->m_EntityData->attribute->AttackValue.InitValueCount(101);
  auto* b = Make<Bullet1056>(1056, shooter);
  ASSERT_NE(b, nullptr);
  b->InitData(4, 0.5f);
  EXPECT_EQ(b->mBulletTransmit.GetAttack(), 50);  // 101 x 0.5, truncated
  ASSERT_NE(b->line, nullptr);
  ASSERT_NE(b->mEndObj, nullptr);
  struct Case {
    int steps;  // total
    float heading;
  };
  int done = 0;
  for (const Case& c : {Case{1, 5}, Case{18, 90}, Case{36, 180}, Case{72, 0}}) {
    Steps(c.steps - done);
    done = c.steps;
    SCOPED_TRACE(c.steps);
    EXPECT_NEAR(Heading(b->yaw), c.heading, 1e-3f);
    const Vector3 end = b->mEndObj->position();
    EXPECT_NEAR(std::hypot(end.x, end.z), 4, 1e-3f);
    EXPECT_NEAR(Heading(Zek::Util::Utils::getAngle(end.x, end.z)), c.heading, 0.02f);
    EXPECT_FLOAT_EQ(end.y, 0.8f);
    EXPECT_EQ(b->line->positionCount(), 2);
    EXPECT_FLOAT_EQ(b->boxList[0]->size().z, 4);
    EXPECT_FLOAT_EQ(b->boxList[0]->center().z, 2);
  }
  EXPECT_EQ(b->transform()->position(), Vector3());
}

TEST_F(SharedSpecialTest, ACurvingBulletTurnsMoreEachStepUntilItFacesItsPointOrUsesItsBudget) {
  struct Case {
    const char* name;
    Vector3 end;
    float offset;
    float finalHeading;  // once it no longer turns
    float turned;        // in total
  };
  // Turns of 0, 1, 2, ... degrees: toward a far point 20 degrees off it faces
  // the point on the sixth turn; toward one behind it, with a budget of
  // 30 + 60, it stops after 0 + 1 + ... + 13 = 91 degrees.
  for (const Case& c : {Case{"faces its point",
                             {std::sin(20 * 3.14159265f / 180) * 300, 0, std::cos(20 * 3.14159265f / 180) * 300},
                             0,
                             20,
                             15},
                        Case{"uses its budget", {0, 0, -30}, 30, 91, 91}}) {
    SCOPED_TRACE(c.name);
    auto* b = Make<Bullet3006>(3006, nullptr);
    ASSERT_NE(b, nullptr);
    b->SetEndPos(c.end, c.offset);
    Steps(40);
    const float heading = Heading(b->yaw);
    EXPECT_NEAR(std::min(heading, 360 - heading), c.finalHeading, 0.5f);
    EXPECT_NEAR(b->currentrotateangle, c.turned, 0.5f);
    // Straight on from there, its depth stretched by 1.23.
    const Vector3 p0 = b->transform()->position();
    Steps(1);
    const Vector3 d = b->transform()->position() - p0;
    EXPECT_NEAR(Heading(b->yaw), heading, 1e-4f);
    const float travel = b->m_Data->Speed / 60;  // its row's speed
    EXPECT_NEAR(d.x, b->moveX * travel, 1e-4f);
    EXPECT_NEAR(d.z, 1.23f * b->moveY * travel, 1e-4f);
    BulletPools::Bullet().CacheAll();
  }
}

TEST_F(SharedSpecialTest, AThunderBallChainsFromEnemyToEnemyAndKeepsItsLineWhenItsTargetDies) {
  EntityBase* hero = Hero({0, 0, -20});
  EntityBase* first = Monster({3, 0, 0});
  EntityBase* second = Monster({3, 0, 6});
  BulletBase* b = Make<BulletBase>(9263, hero);
  ASSERT_NE(b, nullptr);
  auto* d = b->gameObject()->GetComponent<BulletDecorate5485>();
  ASSERT_NE(d, nullptr);
  d->SetDecoration(nullptr, {1, 0, 0}, false);
  Steps(14);  // 12 units a second along +x, into the first enemy
  EXPECT_FALSE(probes[first]->hits.empty());
  EXPECT_EQ(d->entity.Get(), second);
  Steps(10);
  const Vector3 p = b->transform()->position();
  EXPECT_GT(p.z, 1);  // turned toward the second enemy
  // Its target gone, the ball keeps its last direction.
  engine::DestroyImmediate(second->gameObject());
  const Vector3 before = b->transform()->position();
  Steps(1);
  const Vector3 step1 = b->transform()->position() - before;
  Steps(1);
  const Vector3 step2 = b->transform()->position() - before - step1;
  EXPECT_NEAR(step1.Magnitude(), 12.0f / 60, 1e-3f);
  EXPECT_NEAR(step2.x, step1.x, 1e-4f);
  EXPECT_NEAR(step2.z, step1.z, 1e-4f);
}

TEST_F(SharedSpecialTest, TheSmallThunderBallStartsOnItsEntityAtARandomSpeedAndSkipsTheOneItIgnores) {
  EntityBase* hero = Hero({0, 0, -20});
  EntityBase* aim = Monster({0, 0, 5});
  struct Case {
    const char* name;
    bool ignoreAim;
  };
  for (const Case& c : {Case{"steered to its start entity", false}, Case{"its ignored entity does not steer", true}}) {
    SCOPED_TRACE(c.name);
    BulletBase* b = Make<BulletBase>(9264, hero, {0, 1, 0});
    ASSERT_NE(b, nullptr);
    if (c.ignoreAim) b->SetIgnoreEntity(aim);
    auto* d = b->gameObject()->GetComponent<BulletDecorate5486>();
    ASSERT_NE(d, nullptr);
    d->SetDecoration(aim);
    EXPECT_GE(d->speed, 10);
    EXPECT_LE(d->speed, 14);
    Steps(6);
    const Vector3 p = b->transform()->position();
    if (c.ignoreAim) {
      EXPECT_NEAR(p.x, d->speed * 0.1f, 1e-3f);  // +x until a target steers it
      EXPECT_NEAR(p.z, 0, 1e-4f);
    } else {
      EXPECT_NEAR(p.x, 0, 1e-4f);
      EXPECT_GT(p.z, 0.5f);
      EXPECT_LT(p.y, 1);  // toward the anchor in full 3D
    }
    BulletPools::PlayerBullet().CacheAll();
    EXPECT_FALSE(d->Flying());
  }
}

}  // namespace
}  // namespace weaponstest
