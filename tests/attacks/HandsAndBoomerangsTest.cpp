// The weapon hand around the shot, the skill held with a weapon, and the
// boomerangs: hand hidden while one flies, the attack's end held until it is
// back in its pool, a stun that does not remove the weapon, and a return
// after the weapon is gone that calls nothing of it.
#include <algorithm>

#include "AttacksFixture.h"
#include "attacks/weapons/Weapon1013_1104.h"
#include "framework/links/GameLogic.h"

namespace attackstest {
namespace {

class HandsAndBoomerangsTest : public AttacksTest {
 protected:
  static bool HandShown(EntityBase* e) {
    engine::GameObject* hand = e->m_WeaponHand.Get();
    return hand != nullptr && hand->activeSelf();
  }
  // Steps until the bullet is back in its pool; false if it never is.
  bool UntilBack(BulletBase* b, int frames = 600) {
    for (int i = 0; i < frames && b->GetInit(); ++i) Run(1);
    return !b->GetInit();
  }
};

TEST_F(HandsAndBoomerangsTest, TheHandShowsOrHidesAroundTheShot) {
  struct Case {
    int32_t id;
    bool startStart;  // which notice the weapon listens to
    bool during;      // the hand right after the notice
    float back;       // seconds until it turns again
  };
  const Case cases[] = {
      {1003, true, true, 1.0f}, {1057, true, true, 1.0f}, {1009, false, false, 0.5f}, {1072, false, false, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, c.id);
    ASSERT_NE(e->m_WeaponHand.Get(), nullptr);
    e->WeaponHandShow(!c.during);
    std::function<void()>& notice = c.startStart ? w->OnAttackStartStartAction : w->OnAttackStartEndAction;
    ASSERT_TRUE(notice);
    notice();
    Run(1);
    EXPECT_EQ(HandShown(e), c.during);
    Run(static_cast<int>(c.back * 60) - 6);
    EXPECT_EQ(HandShown(e), c.during);
    Run(12);
    EXPECT_EQ(HandShown(e), !c.during);
    w->UnInstall();
    EXPECT_FALSE(notice);
  }
}

// 1003 lands on the target itself, 1057 within a cell of it.
TEST_F(HandsAndBoomerangsTest, LobVariantsKeepTheirScatterSize) {
  EntityBase* e = Shooter();
  EXPECT_EQ(Arm(e, 1003)->ParabolaSize, 0);
  EXPECT_EQ(Arm(e, 1064)->ParabolaSize, 0);
  EXPECT_EQ(Arm(e, 1057)->ParabolaSize, 1);
}

TEST_F(HandsAndBoomerangsTest, TheHeldSkillComesAndGoesWithTheWeapon) {
  EntityBase* e = Shooter();
  auto has = [e] {
    const auto& list = e->GetSkillList();
    return std::find(list.begin(), list.end(), 1100003) != list.end();
  };
  Arm(e, 1013);
  EXPECT_TRUE(has());
  e->ChangeWeapon(1004);
  EXPECT_FALSE(has());
}

TEST_F(HandsAndBoomerangsTest, ABoomerangHoldsTheAttackUntilItIsBack) {
  EntityBase* e = Shooter();
  Wall({0, 0, 4}, {20, 2, 0.5f}, LayerManager::MapOutWall());
  WeaponBase* w = Arm(e, 1020);
  int ends = 0;
  w->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
  w->Attack();
  log.Scan();
  w->OnAttackStartEndAction();
  ASSERT_EQ(Fired(1020).size(), 1u);
  BulletBase* b = Fired(1020)[0].bullet.Get();
  EXPECT_EQ(b->mBulletTransmit.mThroughEnemy, 1);
  EXPECT_FLOAT_EQ(b->mBulletTransmit.mThroughRatio, 1);
  EXPECT_FALSE(HandShown(e));
  // The clip ends long before the boomerang is back: no report yet.
  w->OnAttackEndEndAction();
  EXPECT_EQ(ends, 0);
  // A stun keeps the weapon on.
  e->OnDizzy.Invoke(true);
  EXPECT_TRUE(w->IsInstalled());
  ASSERT_TRUE(UntilBack(b));
  // Back near the shooter, after turning at the wall.
  EXPECT_LT(engine::Vector3::Distance(b->transform()->position(), e->position()), 2.5f);
  EXPECT_TRUE(HandShown(e));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(b->OnBulletCache);
}

TEST_F(HandsAndBoomerangsTest, TheFirstOfSeveralBoomerangsBackReleasesTheAttack) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    log = ShotLog();
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 1096);
    int ends = 0;
    w->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
    w->Attack();
    log.Scan();
    w->OnAttackStartEndAction();
    w->OnAttackEndEndAction();
    Run(30);
    const std::vector<Shot> shots = Fired(1096);
    ASSERT_EQ(shots.size(), 3u);
    // Three at once over 90, or three straight ones 0.15 s apart.
    if (shots[2].at == shots[0].at) {
      EXPECT_NEAR(Wrap(shots[0].yaw + 45), 0, Spread(1096));
      EXPECT_NEAR(Wrap(shots[2].yaw - 45), 0, Spread(1096));
    } else {
      EXPECT_GE(shots[1].at - shots[0].at, 0.15f - 1.0f / 60);
      EXPECT_NEAR(shots[1].yaw, 0, Spread(1096));
    }
    EXPECT_FALSE(HandShown(e));
    shots[1].bullet->BulletDestroyNoEffect();
    EXPECT_TRUE(HandShown(e));
    EXPECT_EQ(ends, 1);
    shots[0].bullet->BulletDestroyNoEffect();
    EXPECT_EQ(ends, 1);
  }
}

// The next attack replaces the weapon while the boomerang is still out: its
// return must not reach the weapon that is gone, nor the pooled object's
// next life.
TEST_F(HandsAndBoomerangsTest, ABoomerangBackAfterItsWeaponIsGoneCallsNothing) {
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 1020);
  w->Attack();
  log.Scan();
  BulletBase* b = Fired(1020)[0].bullet.Get();
  e->ChangeWeapon(1004);
  b->BulletDestroyNoEffect();
  EXPECT_FALSE(b->OnBulletCache);
  // The same pooled object thrown by a fresh boomerang reports to that one.
  WeaponBase* again = Arm(e, 1020);
  int ends = 0;
  again->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
  again->OnAttackEndEndAction();
  again->Attack();
  log.Scan();
  BulletBase* second = Fired(1020).back().bullet.Get();
  second->BulletDestroyNoEffect();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace attackstest
