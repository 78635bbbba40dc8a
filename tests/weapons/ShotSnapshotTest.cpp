// The shot snapshot: hit values taken up to the next integer in 64 bits, the
// full snapshot's shared debuff list against its copied lasting list, reuse
// that leaves the shooter's list alone and keeps nothing of the earlier shot
// (also when a pooled bullet's snapshot is taken again in its own storage),
// and the eject floor of the debuff argument.
#include "WeaponsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "weapons/BulletTransmit.h"

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, HitValueIsTakenUpToTheNextIntegerWithoutLosingWideAttacks) {
  struct Case {
    int64_t attack;
    float ratio;
    int64_t expected;
  };
  const Case cases[] = {
      {100, 1.25f, -125},
      {100, 1.001f, -101},
      {100, 1.0f, -100},
      // Above 2^31: a 32-bit or single-precision product would lose it.
      {5000000000LL, 1.25f, -6250000000LL},
      {3000000001LL, 1.0f, -3000000001LL},
  };
  for (const Case& c : cases) {
    BulletTransmit t;
    t.SetAttack(c.attack);
    t.AddAttackRatio(c.ratio);
    const HitStruct hs = t.GetAttackStruct();
    EXPECT_EQ(hs.before_hit, c.expected) << c.attack << " x " << c.ratio;
    EXPECT_EQ(hs.type, HitType::Normal);
  }
}

TEST_F(WeaponsTest, FullSnapshotSharesLiveDebuffsAndReuseLeavesTheShooterAlone) {
  EntityBase* shooter = Monster({0, 0, 0});
  EntityBase* target = Monster({5, 0, 0});
  shooter->DebuffList = {11};
  shooter->ForeverDebuffList = {21};
  shooter->m_EntityData->attribute->AttackValue.InitValueCount(40);

  BulletTransmit full(shooter, 9901, false, 0);
  EXPECT_EQ(full.GetAttack(), 40);
  shooter->DebuffList.push_back(12);         // learnt after the shot
  shooter->ForeverDebuffList.push_back(22);  // not seen by the shot
  full.AddDebuffsToTarget(target);
  full.AddForeverDebuffsToTarget(target);
  std::vector<int32_t> sent;
  for (const auto& b : probes[target]->buffs) sent.push_back(b.buffId);
  EXPECT_EQ(sent, (std::vector<int32_t>{11, 12, 21}));

  full.SetCrit(0.3f);
  full.mHitSputter = 0;
  full.attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 2, 2);
  full.ReUse(shooter);
  EXPECT_EQ(shooter->DebuffList, (std::vector<int32_t>{11, 12}));
  EXPECT_TRUE(full.DebuffList().empty());
  // Nothing of the earlier shot stays: a reused snapshot is a fresh plain one.
  EXPECT_EQ(full.CritRate, 0.0f);
  EXPECT_EQ(full.attribute->ReboundWall.Count(), 0);
  EXPECT_EQ(full.GetAttack(), 40);

  BulletTransmit plain(shooter, 9901, true, 0);
  EXPECT_TRUE(plain.DebuffList().empty());
  EXPECT_EQ(plain.GetAttack(), 40);
  EXPECT_FALSE(plain.GetThroughEnemy());
}

TEST_F(WeaponsTest, RetakenSnapshotIsTheFreshOneInTheSameStorage) {
  EntityBase* shooter = Monster({0, 0, 0});
  shooter->DebuffList = {11};
  shooter->ForeverDebuffList = {21};
  shooter->m_EntityData->attribute->AttackValue.InitValueCount(40);
  shooter->m_EntityData->attribute->CritRate.InitValueCount(3000);
  struct Case {
    EntityBase* shooter;
    bool clear;
  };
  for (const Case& c : {Case{shooter, false}, Case{shooter, true}, Case{nullptr, false}}) {
    // An earlier shot with everything changed that a shot can change.
    BulletTransmit held(shooter, 9901, !c.clear, 0);
    held.SetCrit(0.9f);
    held.AddAttackRatio(3);
    held.SetEntityAttackRatio(2);
    held.SetBulletCritValue(4);
    held.SetFireStatusPlus(5);
    held.SetHitStructElement(EElementType::eFire);
    held.ArrowEjectAction(0.3f);
    held.mThroughEnemy = 2;
    held.mHitSputter = 1;
    held.AddDebuffs({31});
    held.attribute->ReboundWall = EntityAttributeBase::ValueRange(1, 2, 2);
    held.attribute->AttackValue.InitValueCount(999);
    const EntityAttributeBase* storage = held.attribute.get();

    held.Retake(c.shooter, 9901, c.clear, 3);
    const BulletTransmit fresh(c.shooter, 9901, c.clear, 3);
    const auto where = ::testing::Message() << (c.shooter ? "shooter" : "none") << " clear " << c.clear;
    EXPECT_EQ(held.attribute.get(), storage) << where;
    EXPECT_EQ(held.GetAttack(), fresh.GetAttack()) << where;
    EXPECT_EQ(held.CritRate, fresh.CritRate) << where;
    EXPECT_EQ(held.attackratio, fresh.attackratio) << where;
    EXPECT_EQ(held.GetEntityAttackRatio(), fresh.GetEntityAttackRatio()) << where;
    EXPECT_EQ(held.GetBulletCritValue(), fresh.GetBulletCritValue()) << where;
    EXPECT_EQ(held.GetFireStatusPlus(), fresh.GetFireStatusPlus()) << where;
    EXPECT_EQ(held.mThunderRatio, fresh.mThunderRatio) << where;
    EXPECT_EQ(held.mThroughEnemy, fresh.mThroughEnemy) << where;
    EXPECT_EQ(held.mHitSputter, fresh.mHitSputter) << where;
    EXPECT_EQ(held.trailType, fresh.trailType) << where;
    EXPECT_EQ(held.m_AttackStruct.element, fresh.m_AttackStruct.element) << where;
    EXPECT_EQ(held.bulletType, 3) << where;
    EXPECT_EQ(held.SharesShooterDebuffs(), fresh.SharesShooterDebuffs()) << where;
    EXPECT_EQ(held.DebuffList(), fresh.DebuffList()) << where;
    EXPECT_EQ(held.mForeverDebuffList, fresh.mForeverDebuffList) << where;
    EXPECT_EQ(held.attribute->ReboundWall.Count(), fresh.attribute->ReboundWall.Count()) << where;
    EXPECT_EQ(held.attribute->AttackValue.ValueLong(), fresh.attribute->AttackValue.ValueLong()) << where;
    EXPECT_EQ(held.attribute->CritRate.Value, fresh.attribute->CritRate.Value) << where;
    EXPECT_EQ(held.attribute->MoveSpeed.ValueLong(), fresh.attribute->MoveSpeed.ValueLong()) << where;
  }
}

TEST_F(WeaponsTest, EjectsLowerTheDebuffArgumentToItsFloor) {
  EntityBase* shooter = Monster({0, 0, 0});
  EntityBase* target = Monster({5, 0, 0});
  BulletTransmit t(shooter, 9901, true, 0);
  t.AddDebuffs({7});
  std::vector<float> args;
  for (int i = 0; i < 3; ++i) {
    t.ArrowEjectAction(0.2f);
    t.AddDebuffsToTarget(target);
    args.push_back(probes[target]->buffs.back().args->at(0));
  }
  EXPECT_NEAR(args[0], 0.8f, 1e-6);
  EXPECT_NEAR(args[1], 0.6f, 1e-6);
  EXPECT_NEAR(args[2], 0.5f, 1e-6);
}

TEST_F(WeaponsTest, SnapshotWithoutShooterIsEmpty) {
  BulletTransmit t(nullptr, 9901, false, 0);
  EXPECT_EQ(t.GetAttack(), 0);
  EXPECT_EQ(t.GetBulletId(), 9901);
  EXPECT_NE(t.attribute, nullptr);
  t.AddDebuffsToTarget(nullptr);  // an empty list sends nothing
}

}  // namespace
}  // namespace weaponstest
