// Bullets that burst into a one-sided fan at a wall, that send a return
// shot back as far as they came, the shield that faces its flight, and the
// bullet whose hooks are all empty.
#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet1202_1220.h"
#include "framework/util/Utils.h"

namespace attackstest {
namespace {

class SplitAndReturnTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  // Steps until the bullet is back in its pool.
  void UntilBack(BulletBase* b, int frames = 300) {
    for (int i = 0; i < frames && b->GetInit(); ++i) Run(1);
  }
};

// The fan opens to one side of 180 - a, where a is the heading of the wall
// point seen from the world origin, turned a further 180 when the point lies
// nearer the x axis than the z axis.
TEST_F(SplitAndReturnTest, AWallBurstOpensToOneSide) {
  struct Case {
    const char* what;
    int32_t id, child;
    float heading;  // of the shot
    engine::Vector3 wall, size;
    size_t pieces;
    float firstChildYaw;
  };
  const Case cases[] = {
      {"1211 ahead", 1211, 5434, 0, {0, 0, 5.25f}, {40, 4, 0.5f}, 3, 180},
      {"1211 to the side", 1211, 5434, 90, {5.25f, 0, 0}, {0.5f, 4, 40}, 3, -90},
      {"1220 ahead", 1220, 5435, 0, {0, 0, 5.25f}, {40, 4, 0.5f}, 3, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Wall(c.wall, c.size, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, c.id, {0, 0.5f, 0}, c.heading);
    ASSERT_NE(b, nullptr);
    UntilBack(b);
    const std::vector<Shot> pieces = Fired(c.child);
    ASSERT_EQ(pieces.size(), c.pieces);
    const engine::Vector3 p = pieces[0].pos / 0.9f;  // the wall point
    EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.z)), 5, 0.3f);
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_NEAR(Wrap(pieces[i].yaw - c.firstChildYaw - 30.0f * static_cast<float>(i)), 0, 0.5f) << i;
      EXPECT_NEAR(engine::Vector3::Distance(pieces[i].pos, pieces[0].pos), 0, 1e-4f);
    }
  }
}

// The shooter's tuning sets how many pieces 1220 leaves.
TEST_F(SplitAndReturnTest, TheTuningSetsTheSplitCount) {
  for (int32_t n : {0, 1, 5}) {
    SCOPED_TRACE(n);
    Fresh();
    Wall({0, 0, 5.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5002>()->skill1SplitNum = n;
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 1220, {0, 0.5f, 0}, 0);
    UntilBack(b);
    EXPECT_EQ(Fired(5435).size(), static_cast<size_t>(n));
  }
}

TEST_F(SplitAndReturnTest, AReturnShotFliesBackAsFarAsTheBulletCame) {
  struct Case {
    const char* what;
    int32_t id;
    bool wall;
    int frames;  // before it is ended by a hit, when no wall ends it
    float flown;
  };
  const Case cases[] = {
      {"1212 at a wall", 1212, true, 0, 5},
      {"1202 at a wall", 1202, true, 0, 5},
      {"1212 ended at once", 1212, false, 0, 0},
      {"1212 ended after 0.5 s", 1212, false, 30, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.wall) Wall({0, 0, 5.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, c.id, {0, 0.5f, 0}, 0);
    ASSERT_NE(b, nullptr);
    if (c.wall) {
      UntilBack(b);
    } else {
      Run(c.frames);
      b->BulletDestroyNoEffect();
      log.Scan();
    }
    const std::vector<Shot> back = Fired(1221);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(Wrap(back[0].yaw - 180), 0, 1e-3f);
    EXPECT_NEAR(back[0].bullet->mDistance, c.flown, 0.3f);
  }
}

TEST_F(SplitAndReturnTest, TheShieldFacesItsFlightAndTheInertBulletSkipsItsHooks) {
  EntityBase* e = Shooter();
  BulletBase* shield = BulletPools::Bullet().CreateBullet(e, 1208, {0, 0.5f, 0}, 30);
  ASSERT_NE(shield, nullptr);
  engine::Transform* dun = shield->transform()->Find("B_1208/Particle System/dun");
  ASSERT_NE(dun, nullptr);
  const engine::Vector3 right = dun->right(), forward = shield->transform()->forward();
  EXPECT_NEAR(right.x, forward.x, 1e-4f);
  EXPECT_NEAR(right.z, forward.z, 1e-4f);

  BulletBase* inert = BulletPools::Bullet().CreateBullet(e, 1209, {0, 0.5f, 0}, 0);
  ASSERT_NE(inert, nullptr);
  EXPECT_TRUE(inert->sphereList.front()->enabled());
  inert->BoxEnable(false);
  EXPECT_TRUE(inert->sphereList.front()->enabled());
  int cached = 0;
  inert->OnBulletCache = [&cached] { ++cached; };
  inert->BulletDestroyNoEffect();
  EXPECT_EQ(cached, 0);
}

}  // namespace
}  // namespace attackstest
