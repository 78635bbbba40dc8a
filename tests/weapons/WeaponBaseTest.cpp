// The weapon base on a real entity: where the four groups of a volley stand
// and fly, continued repeats on the game clock held by a pause, install and
// removal restoring the owner's clips and attack speed, and the weapon
// after a stun.
#include <cmath>

#include "WeaponsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "weapons/WeaponBase.h"

namespace weaponstest {
namespace {

// A weapon that remembers every bullet it places.
class ProbeWeapon : public WeaponBase {
 public:
  void OnBulletCreate(BulletBase* bullet) override { placed.push_back(bullet); }
  std::vector<BulletBase*> placed;
};

float BulletYaw(const BulletBase* b) {
  float y = std::fmod(b->transform()->eulerAngles().y, 360.0f);
  if (y > 180) y -= 360;
  if (y <= -180) y += 360;
  return y;
}

class WeaponBaseTest : public WeaponsTest {
 protected:
  // A shooter at the origin facing +z with the animation facade.
  EntityBase* Shooter() {
    EntityBase* e = Monster({0, 0, 0});
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    e->m_AniCtrl->Init(*e);
    return e;
  }
  ProbeWeapon* Arm(EntityBase* e, int32_t id = 7001) {
    auto w = std::make_unique<ProbeWeapon>();
    ProbeWeapon* raw = w.get();
    e->m_Weapon = std::move(w);
    raw->Init(*e, id);
    return raw;
  }
  static EntityAttributeBase& A(EntityBase* e) { return *e->m_EntityData->attribute; }
};

TEST_F(WeaponBaseTest, AVolleyPlacesItsFourGroups) {
  struct Case {
    const char* what;
    int forward, backward, forside, side;
    std::vector<float> x, z, yaw;
  };
  const Case cases[] = {
      {"forward 3", 3, 0, 0, 0, {-0.3f, 0, 0.3f}, {0, 0, 0}, {0, 0, 0}},
      {"forward 2", 2, 0, 0, 0, {-0.15f, 0.15f}, {0, 0}, {0, 0}},
      {"backward 1", 0, 1, 0, 0, {0}, {0}, {180}},
      {"fan 2 of 90", 0, 0, 2, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {-30, -60, 30, 60}},
      {"fan 1 of 90", 0, 0, 1, 0, {0, 0}, {0, 0}, {-45, 45}},
      {"side pairs 2", 0, 0, 0, 2, {0, 0, 0, 0}, {-0.35f, 0.35f, -0.35f, 0.35f}, {90, 90, -90, -90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* e = Shooter();
    ProbeWeapon* w = Arm(e);
    A(e).Bullet_Forward.InitValueCount(c.forward);
    A(e).Bullet_Backward.InitValueCount(c.backward);
    A(e).Bullet_ForSide.InitValueCount(c.forside);
    A(e).Bullet_Side.InitValueCount(c.side);
    const engine::Vector3 node = e->GetBulletCreateNode(0)->position();
    w->CreateBullets(false);
    ASSERT_EQ(w->placed.size(), c.yaw.size());
    for (size_t i = 0; i < c.yaw.size(); ++i) {
      const engine::Vector3 p = w->placed[i]->transform()->position() - node;
      EXPECT_NEAR(p.x, c.x[i], 1e-4f) << i;
      EXPECT_NEAR(p.z, c.z[i], 1e-4f) << i;
      EXPECT_NEAR(std::remainder(BulletYaw(w->placed[i]) - c.yaw[i], 360.0f), 0, 1e-3f) << i;
    }
    for (BulletBase* b : w->placed) b->BulletCache();
    e->UnInstallWeapon();
  }
}

TEST_F(WeaponBaseTest, TheFrontBulletCarriesTheFrontHitHookAndBonusesScaleTheGroups) {
  EntityBase* e = Shooter();
  ProbeWeapon* w = Arm(e);
  A(e).Bullet_Forward.InitValueCount(2);
  A(e).Bullet_Side.InitValueCount(1);
  A(e).ForwardAttackValue.InitValuePercent(5000);
  int fronts = 0;
  e->m_EntityAction->PlayerFrontBulletHitAction.Add(
      engine::Event<BulletBase*>::Handler(this, "front", [&fronts](BulletBase*) { ++fronts; }));
  w->CreateBullets(false);
  ASSERT_EQ(w->placed.size(), 4u);
  ASSERT_TRUE(w->placed[0]->OnTriggered);
  EXPECT_FALSE(w->placed[1]->OnTriggered);
  w->placed[0]->OnTriggered(w->placed[0]);
  EXPECT_EQ(fronts, 1);
  // Forward bullets carry the forward bonus, side pairs none.
  EXPECT_NEAR(w->placed[0]->mBulletTransmit.attackratio, 1.5f * w->placed[2]->mBulletTransmit.attackratio, 1e-4f);
}

TEST_F(WeaponBaseTest, AnEmptyGroupStillDrawsItsDeviation) {
  // Four draws per volley whatever the counts: the next draw matches a
  // generator that made four draws.
  EntityBase* e = Shooter();
  ProbeWeapon* w = Arm(e, 7002);
  A(e).Bullet_Forward.InitValueCount(0);
  Zek::link::GameLogic::SetRandomSeed(5);
  w->CreateBullets(false);
  const float after = GameLogic::Random(-10.0f, 10.0f);
  Zek::link::GameLogic::SetRandomSeed(5);
  for (int i = 0; i < 4; ++i) GameLogic::Random(-10.0f, 10.0f);
  EXPECT_EQ(after, GameLogic::Random(-10.0f, 10.0f));
  EXPECT_TRUE(w->placed.empty());
}

TEST_F(WeaponBaseTest, ContinuedRepeatsFollowOnTheGameClockAndWaitOutAPause) {
  EntityBase* e = Shooter();
  ProbeWeapon* w = Arm(e);
  A(e).Bullet_Continue.InitValueCount(3);
  int once = 0, after = 0;
  e->m_EntityAction->FireOnce.Add(engine::Event<>::Handler(this, "once", [&once] { ++once; }));
  e->m_EntityAction->FireAfter.Add(engine::Event<>::Handler(this, "after", [&after] { ++after; }));
  w->Attack();
  EXPECT_EQ(w->placed.size(), 1u);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(after, 0);
  Steps(3);
  EXPECT_EQ(w->placed.size(), 1u);
  Zek::link::GameLogic::SetPause(true);
  Steps(60);
  EXPECT_EQ(w->placed.size(), 1u);  // held while paused
  Zek::link::GameLogic::SetPause(false);
  Steps(6);  // 0.1 s of game time since the attack (plus queue steps)
  EXPECT_EQ(w->placed.size(), 2u);
  EXPECT_EQ(after, 0);
  Steps(8);
  EXPECT_EQ(w->placed.size(), 3u);
  Steps(2);  // the report is the queue's next step
  EXPECT_EQ(after, 1);
  EXPECT_EQ(once, 1);

  // A single shot reports at once.
  A(e).Bullet_Continue.InitValueCount(1);
  w->Attack();
  EXPECT_EQ(after, 2);
}

TEST_F(WeaponBaseTest, OnlyTheFirstVolleyOfAChargedAttackGetsTheChargedLook) {
  EntityBase* e = Shooter();
  ProbeWeapon* w = Arm(e);
  A(e).Bullet_Continue.InitValueCount(2);
  e->m_EntityAction->SetIsCharged(true);
  e->m_EntityAction->ChargedBulletEffectId01 = 2000006;
  w->Attack();
  Steps(20);
  ASSERT_EQ(w->placed.size(), 2u);
  EXPECT_TRUE(w->placed[0]->OnOverDistanced);
  EXPECT_FALSE(w->placed[1]->OnOverDistanced);
}

TEST_F(WeaponBaseTest, InstallAndRemovalRestoreClipsAndSpeed) {
  EntityBase* e = Shooter();
  auto* animator = dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get());
  AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e);
  ASSERT_NE(ctrl, nullptr);
  ASSERT_NE(ctrl->Find("AttackPrev"), nullptr);
  const std::string prev = animator->GetString("AttackPrev");
  const std::string end = animator->GetString("AttackEnd");
  ProbeWeapon* w = Arm(e);
  EXPECT_TRUE(w->IsInstalled());
  EXPECT_EQ(animator->GetString("AttackPrev"), "WPrev");
  EXPECT_EQ(animator->GetString("AttackEnd"), "WEnd");
  EXPECT_FLOAT_EQ(ctrl->Find("AttackPrev")->Speed_Weapon, 1.5f);
  w->Install();  // twice: nothing more
  EXPECT_FLOAT_EQ(ctrl->Find("AttackEnd")->Speed_Weapon, 1.5f);
  w->UnInstall();
  w->UnInstall();
  EXPECT_FALSE(w->IsInstalled());
  EXPECT_EQ(animator->GetString("AttackPrev"), prev);
  EXPECT_EQ(animator->GetString("AttackEnd"), end);
  EXPECT_NEAR(ctrl->Find("AttackPrev")->Speed_Weapon, 1.0f, 1e-6f);
  EXPECT_NEAR(ctrl->Find("AttackEnd")->Speed_Weapon, 1.0f, 1e-6f);
}

TEST_F(WeaponBaseTest, TheEndOfTheFollowThroughReportsTheEndOfTheAttack) {
  EntityBase* e = Shooter();
  ProbeWeapon* w = Arm(e);
  int ends = 0;
  w->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
  w->SetAttackEndActionEnd(false);
  w->OnAttackEndEndAction();
  EXPECT_EQ(ends, 0);  // held back
  w->SetAttackEndActionEnd(true);
  EXPECT_EQ(ends, 1);  // reported when released
  w->SetAttackEndActionEnd(true);
  EXPECT_EQ(ends, 1);
  w->OnAttackEndEndAction();
  EXPECT_EQ(ends, 2);
}

TEST_F(WeaponBaseTest, AStunRemovesTheWeaponUntilItEnds) {
  EntityBase* e = Shooter();
  auto* animator = dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get());
  AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e);
  const std::string prev = animator->GetString("AttackPrev");
  ProbeWeapon* w = Arm(e);
  e->OnDizzy.Invoke(true);
  EXPECT_FALSE(w->IsInstalled());
  EXPECT_EQ(animator->GetString("AttackPrev"), prev);
  EXPECT_NEAR(ctrl->Find("AttackPrev")->Speed_Weapon, 1.0f, 1e-6f);
  e->OnDizzy.Invoke(false);
  EXPECT_TRUE(w->IsInstalled());
  EXPECT_EQ(animator->GetString("AttackPrev"), "WPrev");
  EXPECT_FLOAT_EQ(ctrl->Find("AttackPrev")->Speed_Weapon, 1.5f);
  // The repeats run again after the stun.
  A(e).Bullet_Continue.InitValueCount(2);
  w->Attack();
  Steps(10);
  EXPECT_EQ(w->placed.size(), 2u);
  // A second stun removes and returns it the same way; the end handler is
  // not added twice.
  e->OnDizzy.Invoke(true);
  e->OnDizzy.Invoke(false);
  int ends = 0;
  w->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
  w->OnAttackEndEndAction();
  EXPECT_EQ(ends, 1);

  // A weapon the stun may not remove stays.
  w->SetDizzyCantRemove();
  e->OnDizzy.Invoke(true);
  EXPECT_TRUE(w->IsInstalled());
}

TEST_F(WeaponBaseTest, TheSameWeaponAskedForAgainStartsAsNew) {
  EntityBase* e = Shooter();
  auto* animator = dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get());
  AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e);
  const std::string prev = animator->GetString("AttackPrev");
  e->ChangeWeapon(7001);
  auto* w = dynamic_cast<WeaponBase*>(e->m_Weapon.get());
  ASSERT_NE(w, nullptr);
  // Everything a used weapon carries: a listener, a held report, a stun
  // rule, a notice and repeats still queued.
  int oldListener = 0, oldNotice = 0, after = 0;
  w->SubscribeAttackEnd(this, [&oldListener] { ++oldListener; });
  w->Event_EntityAttack_AttackEnd = [&oldNotice] { ++oldNotice; };
  w->SetAttackEndActionEnd(false);
  w->SetDizzyCantRemove();
  e->m_EntityAction->FireAfter.Add(engine::Event<>::Handler(this, "after", [&after] { ++after; }));
  A(e).Bullet_Continue.InitValueCount(3);
  w->Attack();

  e->ChangeWeapon(7001);
  auto* again = dynamic_cast<WeaponBase*>(e->m_Weapon.get());
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsInstalled());
  EXPECT_EQ(again->m_WeaponID, 7001);
  EXPECT_TRUE(again->DizzyRemoves());
  EXPECT_TRUE(again->bAttackEndActionEnd());
  EXPECT_EQ(animator->GetString("AttackPrev"), "WPrev");
  EXPECT_FLOAT_EQ(ctrl->Find("AttackPrev")->Speed_Weapon, 1.5f);
  Steps(30);
  EXPECT_EQ(after, 0);  // the queued repeats went with the old install
  // One end handler, and none of the old listeners or notices.
  int ends = 0;
  again->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
  again->OnAttackEndEndAction();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(oldListener, 0);
  EXPECT_EQ(oldNotice, 0);
  // It fires and repeats as a new one would.
  again->Attack();
  Steps(30);
  EXPECT_EQ(after, 1);
  // Its removal gives back the clips found before the first install.
  e->UnInstallWeapon();
  EXPECT_EQ(animator->GetString("AttackPrev"), prev);
  EXPECT_NEAR(ctrl->Find("AttackPrev")->Speed_Weapon, 1.0f, 1e-6f);
}

TEST_F(WeaponBaseTest, AWeaponPutDownForAnotherIsTakenUpAgainAsNew) {
  EntityBase* e = Shooter();
  auto* animator = dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get());
  const std::string prev = animator->GetString("AttackPrev");
  e->ChangeWeapon(7001);
  auto* first = dynamic_cast<WeaponBase*>(e->m_Weapon.get());
  ASSERT_NE(first, nullptr);
  int oldListener = 0, oldNotice = 0;
  first->SubscribeAttackEnd(this, [&oldListener] { ++oldListener; });
  first->Event_EntityAttack_AttackEnd = [&oldNotice] { ++oldNotice; };
  first->SetDizzyCantRemove();

  // An attack of another kind: the other weapon's clips, and the first
  // weapon out of play (a stun and an end notice no longer reach it).
  e->ChangeWeapon(7002);
  ASSERT_NE(e->m_Weapon, nullptr);
  EXPECT_EQ(e->m_Weapon->m_WeaponID, 7002);
  EXPECT_NE(animator->GetString("AttackPrev"), "WPrev");
  e->OnDizzy.Invoke(true);
  e->OnDizzy.Invoke(false);

  // Back to the first kind, again and again: the same object, installed as
  // a new one, and no more objects put aside than the kinds used.
  for (int round = 0; round < 3; ++round) {
    e->ChangeWeapon(7001);
    auto* again = dynamic_cast<WeaponBase*>(e->m_Weapon.get());
    ASSERT_EQ(again, first);
    EXPECT_TRUE(again->IsInstalled());
    EXPECT_EQ(again->m_WeaponID, 7001);
    EXPECT_TRUE(again->DizzyRemoves());
    EXPECT_EQ(animator->GetString("AttackPrev"), "WPrev");
    int ends = 0;
    again->Event_EntityAttack_AttackEnd = [&ends] { ++ends; };
    again->OnAttackEndEndAction();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(oldListener, 0);
    EXPECT_EQ(oldNotice, 0);
    e->ChangeWeapon(7002);
    EXPECT_EQ(e->m_Weapon->m_WeaponID, 7002);
    EXPECT_EQ(e->m_ParkedWeapons.size(), 1u);
  }
  // The weapon's removal still gives back the clips found before.
  e->UnInstallWeapon();
  EXPECT_EQ(animator->GetString("AttackPrev"), prev);
}

TEST_F(WeaponBaseTest, EntitiesFallBackToThePlainWeaponAndFindNumberedOnes) {
  EntityBase* e = Shooter();
  e->ChangeWeapon(7001);
  EXPECT_NE(dynamic_cast<WeaponBase*>(e->m_Weapon.get()), nullptr);
  e->ChangeWeapon(8003);
  ASSERT_NE(e->m_Weapon, nullptr);
  EXPECT_NE(std::string(typeid(*e->m_Weapon).name()).find("Weapon8003"), std::string::npos);
}

}  // namespace
}  // namespace weaponstest
