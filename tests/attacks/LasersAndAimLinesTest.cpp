// Beams measured to the first wall with a hit box as long as the beam,
// opening and closing over their life; the rotating beam; the hand effect
// that goes when the weapon fires; and the aim lines: one through walls,
// three staggered before three shots, one growing to the free length.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1024_1027.h"
#include "attacks/weapons/Weapon1024_1086.h"
#include "platform/render/LineRenderer.h"
#include "weapons/BulletRedLineCtrl.h"

namespace attackstest {
namespace {

class LasersAndAimLinesTest : public AttacksTest {
 protected:
  Bullet1024* Beam(int32_t id, EntityBase* e) {
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, id, {0, 1, 0}, 0);
    return dynamic_cast<Bullet1024*>(b);
  }
};

TEST_F(LasersAndAimLinesTest, ABeamReachesTheFirstWallItDoesNotPass) {
  struct Case {
    const char* what;
    int32_t id;
    bool stone;  // a stone 7 ahead
    bool outer;  // an outer wall 12 ahead
    float length;
  };
  const Case cases[] = {
      {"stone", 1024, true, true, 7},
      {"outer wall", 1024, false, true, 12},
      {"nothing", 1024, false, false, 100},
      {"passes inner walls", 9024, true, true, 12},
      {"passes inner walls, no outer", 9024, true, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.stone) Wall({0, 0, 7.25f}, {4, 4, 0.5f}, LayerManager::Stone());
    if (c.outer) Wall({0, 0, 12.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    Bullet1024* b = Beam(c.id, e);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->Length(), c.length, 1e-3f);
    ASSERT_FALSE(b->boxList.empty());
    EXPECT_NEAR(b->boxList.front()->size().z, c.length, 1e-3f);
    EXPECT_NEAR(b->boxList.front()->center().z, c.length / 2, 1e-3f);
    ASSERT_NE(b->line, nullptr);
    ASSERT_EQ(b->line->positionCount(), 2);
    const engine::Vector3 end = b->line->GetPosition(1);
    EXPECT_NEAR(end.z, c.length, 1e-3f);
    EXPECT_NEAR(end.y, 0.8f, 1e-3f);
    ASSERT_NE(b->mEnd, nullptr);
    EXPECT_NEAR(b->mEnd->position().z, c.length, 1e-3f);
  }
}

// A beam opens over 0.2 s, starts to close 0.2 s before its row's life is
// out and ends with it.
TEST_F(LasersAndAimLinesTest, ABeamOpensAndClosesOverItsLife) {
  EntityBase* e = Shooter();
  Bullet1024* b = Beam(1024, e);
  ASSERT_NE(b, nullptr);
  const float life = static_cast<float>(b->m_Data->AliveTime) / 1000.0f;
  ASSERT_GE(life, 0.6f);
  const auto until = [](float from, float to) { return static_cast<int>(std::lround((to - from) * 60)); };
  const float full = b->startwidth;
  EXPECT_LT(b->line->widthMultiplier, full * 0.2f);
  Steps(until(0, 0.1f));
  EXPECT_NEAR(b->line->widthMultiplier, full * 0.5f, full * 0.1f);
  Steps(until(0.1f, 0.3f));
  EXPECT_FLOAT_EQ(b->line->widthMultiplier, full);
  Steps(until(0.3f, life - 0.22f));
  EXPECT_FLOAT_EQ(b->line->widthMultiplier, full);
  Steps(until(life - 0.22f, life - 0.12f));
  EXPECT_LT(b->line->widthMultiplier, full * 0.7f);
  EXPECT_TRUE(b->GetInit());
  Steps(until(life - 0.12f, life + 0.08f));
  EXPECT_FALSE(b->GetInit());
}

TEST_F(LasersAndAimLinesTest, TheRotatingBeamTurnsHalfADegreePerStepAndRemeasures) {
  Wall({0, 0, 5.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
  EntityBase* e = Shooter();
  auto* b = dynamic_cast<Bullet1027*>(BulletPools::Bullet().CreateBullet(e, 1027, {0, 1, 0}, 0));
  ASSERT_NE(b, nullptr);
  const engine::Vector3 start = b->transform()->position();
  Steps(10);
  EXPECT_NEAR(b->bulletAngle, 5, 1e-3f);
  EXPECT_EQ(b->transform()->position(), start);
  EXPECT_NEAR(b->Length(), 5 / std::cos(5 * 0.017453292f), 1e-2f);
}

TEST_F(LasersAndAimLinesTest, TheHandEffectGoesWhenTheWeaponFires) {
  for (int32_t id : {1024, 1026, 1027, 1039, 1066, 1074, 4004}) {
    SCOPED_TRACE(id);
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon1024*>(Arm(e, id));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->effect.Get(), nullptr);
    EXPECT_EQ(w->effect->name(), "Game/WeaponHand/" + w->AttackEffect);
    ASSERT_TRUE(w->OnAttackStartEndAction);
    w->OnAttackStartEndAction();
    EXPECT_EQ(w->effect.Get(), nullptr);
    w->UnInstall();
    EXPECT_FALSE(w->OnAttackStartEndAction);
  }
}

TEST_F(LasersAndAimLinesTest, OneAimLineStaysUntilTheShot) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon1048*>(Arm(e, 1048));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->lines.list.size(), 1u);
  EXPECT_TRUE(w->lines.list[0].bThroughWall);
  EXPECT_FALSE(w->lines.list[0].RedLineList.empty());
  w->OnAttackStartEndAction();
  EXPECT_TRUE(w->lines.list.empty());
}

// Install and attack share the queue: three lines at -40, 0, 40, hidden
// after 1 s, and only then the three shots in that order.
TEST_F(LasersAndAimLinesTest, ThreeStaggeredLinesComeBeforeTheirShots) {
  EntityBase* e = Shooter();
  const float installed = Zek::Util::Updater::AliveTime();
  auto* w = dynamic_cast<Weapon1049*>(Arm(e, 1049));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(5);
  ASSERT_EQ(w->mRedLinesCtrls.size(), 3u);
  const float offsets[] = {-40, 0, 40};
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w->mRedLinesCtrls[i]->offsetangle, offsets[i]);
  EXPECT_TRUE(Fired(1049).empty());
  Run(120);
  const std::vector<Shot> shots = Fired(1049);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_GE(shots[0].at - installed, 1.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i].yaw, offsets[i], Spread(1049));
  w->OnAttackStartEndAction();
  EXPECT_TRUE(w->mRedLinesCtrls.empty());
}

// The line grows to the free length ahead in 0.5 s and goes when the attack fires.
TEST_F(LasersAndAimLinesTest, TheGrowingLineReachesTheFreeLengthAndGoesAtTheShot) {
  Wall({0, 0, 6.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon1066*>(Arm(e, 1066));
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->ctrl, nullptr);
  EXPECT_NEAR(w->mindis, 6, 0.05f);
  EXPECT_EQ(w->ctrl->ShownSize().x, 0);
  Steps(15);
  EXPECT_NEAR(w->ctrl->ShownSize().x, w->mindis / 2, w->mindis * 0.05f);
  Steps(20);
  EXPECT_FLOAT_EQ(w->ctrl->ShownSize().x, w->mindis);
  engine::Ref<engine::GameObject> line = w->redline;
  w->Attack();
  Steps(1);
  EXPECT_EQ(line.Get(), nullptr);
  log.Scan();
  EXPECT_EQ(Fired(1066).size(), 1u);
}

}  // namespace
}  // namespace attackstest
