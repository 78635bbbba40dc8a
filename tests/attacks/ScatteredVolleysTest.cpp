// Volleys that scatter their bullets instead of fanning them from the
// muzzle: lob sprays from random offsets, a square of placed bullets around
// the target, a half ring facing the target, and lobs that land a random
// distance short of or beyond their aim.
#include "AttacksFixture.h"
#include "attacks/weapons/Weapon5005_5126.h"
#include "framework/links/GameLogic.h"

namespace attackstest {
namespace {

class ScatteredVolleysTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

// Each spray's count, yaws and start offsets around the create node.
TEST_F(ScatteredVolleysTest, SpraysFireTheirCountFromWithinTheirOffset) {
  struct Case {
    int32_t id;
    size_t count;
    float offset;
  };
  for (const Case& c : {Case{5005, 20, 1}, Case{5025, 20, 1}, Case{5120, 15, 0.5f}, Case{5087, 20, 1}}) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter();
    const engine::Vector3 muzzle = e->GetBulletCreateNode(0)->position();
    Arm(e, c.id)->Attack();
    log.Scan();
    const std::vector<Shot> spray = Fired(c.id);
    ASSERT_EQ(spray.size(), c.count);
    for (const Shot& s : spray) {
      EXPECT_LE(std::fabs(s.yaw), 90 + Spread(c.id));
      EXPECT_LE(std::fabs(s.pos.x - muzzle.x), c.offset + 1e-3f);
      EXPECT_LE(std::fabs(s.pos.z - muzzle.z), c.offset + 1e-3f);
    }
  }
}

// 5126 stands five bullets on the target and the corners of a 6 x 6 square;
// 5085 leaves a half ring of radius 2 facing its target, or nothing.
TEST_F(ScatteredVolleysTest, PlacedBulletsStandOnTheirShapes) {
  EntityBase* e = Shooter();
  Arm(e, 5126)->Attack();
  log.Scan();
  const std::vector<Shot> square = Fired(5126);
  ASSERT_EQ(square.size(), 5u);
  const engine::Vector3 t = hero->position();
  const float corner[5][2] = {{0, 0}, {-3, 3}, {-3, -3}, {3, 3}, {3, -3}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(square[i].pos.x, t.x + corner[i][0], 1e-3f) << i;
    EXPECT_NEAR(square[i].pos.z, t.z + corner[i][1], 1e-3f) << i;
  }
  Arm(e, 5085)->Attack();
  log.Scan();
  const std::vector<Shot> ring = Fired(5085);
  ASSERT_EQ(ring.size(), 7u);
  // The hero stands behind: the ring faces 180.
  for (size_t i = 0; i < 7; ++i) {
    const float a = 180.0f - 90.0f + 30.0f * static_cast<float>(i);
    EXPECT_NEAR(Wrap(ring[i].yaw - a), 0, 1e-3f) << i;
    const float r = a * 0.017453292f;
    EXPECT_NEAR(ring[i].pos.x, e->position().x + 2 * std::sin(r), 1e-3f);
    EXPECT_NEAR(ring[i].pos.z, e->position().z + 2 * std::cos(r), 1e-3f);
  }
}

// Lobs of the 5005 family fly their aim's length give or take 5, never
// less than 0.01.
TEST_F(ScatteredVolleysTest, RandomLengthLobsLandWithinFiveOfTheirAim) {
  struct Case {
    float away;
    float lo, hi;
  };
  for (const Case& c : {Case{20, 15, 25}, Case{3, 0.01f, 8}}) {
    SCOPED_TRACE(c.away);
    float least = 1e9f, most = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      Fresh();
      Zek::link::GameLogic::SetRandomSeed(seed);
      EntityBase* e = Shooter();
      hero->SetPosition(e->GetBulletCreateNode(0)->position() + engine::Vector3(0, 0, -c.away));
      BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5005, e->GetBulletCreateNode(0)->position(), 180);
      ASSERT_NE(b, nullptr);
      b->SetTarget(hero, 0);
      least = std::min(least, b->PosFromStart2Target);
      most = std::max(most, b->PosFromStart2Target);
      EXPECT_GE(b->PosFromStart2Target, c.lo - 1e-3f);
      EXPECT_LE(b->PosFromStart2Target, c.hi + 1e-3f);
    }
    EXPECT_LT(least, most);  // drawn, not fixed
  }
}

}  // namespace
}  // namespace attackstest
