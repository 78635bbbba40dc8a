// The charge buffs: a periodic firing charges the holder with the member's
// bonus and bullet effect, the next volley spends it; the family shares its
// charge effect and the holder's charge event.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone2098_2107.h"

namespace skilltest {
namespace {

class ChargeBuffsTest : public SkillsTest {
 protected:
  static void Volley(EntityBase* e) { e->m_EntityAction->FireOnce.Invoke(); }
  static BuffAlone2098* Charge(EntityBase* e, int32_t id) {
    return dynamic_cast<BuffAlone2098*>(Buffs(e)->GetBuff(id));
  }
};

TEST_F(ChargeBuffsTest, EachMemberChargesAtItsPeriodAndTheNextVolleySpendsIt) {
  using Read = std::function<int64_t(EntityAttributeBase&)>;
  struct Case {
    int32_t id;
    Read read;
    int64_t bonus;  // percent
    int32_t EntityAction::*slot;
    int32_t bulletFx;
  };
  const Read attackValue = [](EntityAttributeBase& a) { return a.Attack_Value.ValuePercent(); };
  const Read attack = [](EntityAttributeBase& a) { return a.AttackValue.ValuePercent(); };
  const Read crit = [](EntityAttributeBase& a) { return a.CritRate.ValuePercent(); };
  const Read speed = [](EntityAttributeBase& a) { return a.AttackSpeed.ValuePercent(); };
  const Case cases[] = {
      {2098, attackValue, 100, &EntityAction::ChargedBulletEffectId03, 6400003},
      {2099, attack, 40 + 25, &EntityAction::ChargedBulletEffectId01, 6400001},  // with its damage tag 0.25
      {2100, crit, 50, &EntityAction::ChargedBulletEffectId02, 6400002},
      {2101, speed, 500, &EntityAction::ChargedBulletEffectId03, 6400003},
      {2107, attackValue, 50, &EntityAction::ChargedBulletEffectId03, 6400003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EntityBase* hero = Make(1001);
    hero->m_EntityData->AddOrUpdateTag("ChargeAttackDamage", 0, 0.25f);
    hero->m_EntityData->AddOrUpdateTag("ChargeAttackReduceTime", 0, 0.5f);
    EntityBase* target = Make(3002);
    hero->SetHatredTarget(target);
    EntityAttributeBase& a = *hero->m_EntityData->attribute;
    const int64_t start = c.read(a);
    const float period = c.id == 2099 ? 1.5f : 1.0f;  // 2099: 3 s cut by half

    Send(hero, c.id, hero);
    EXPECT_EQ((*hero->m_EntityAction).*c.slot, c.bulletFx);
    Volley(hero);  // uncharged: nothing but the flag
    EXPECT_FALSE(hero->m_EntityAction->IsCharged());
    StepSeconds(period - 0.1f);
    EXPECT_EQ(c.read(a), start);
    StepSeconds(0.2f);
    EXPECT_TRUE(hero->m_EntityAction->IsCharged());
    EXPECT_EQ(c.read(a), start + c.bonus * 100);  // held in 1/10000
    EXPECT_EQ(Live("Effect/Charge"), 1);

    Volley(hero);
    EXPECT_FALSE(hero->m_EntityAction->IsCharged());
    EXPECT_EQ(c.read(a), start);
    EXPECT_EQ(Live("Effect/Charge"), 0);
    // The next charge is a whole period after the discharge.
    StepSeconds(period - 0.1f);
    EXPECT_FALSE(hero->m_EntityAction->IsCharged());
    StepSeconds(0.2f);
    EXPECT_TRUE(hero->m_EntityAction->IsCharged());
    Volley(hero);
    Remove(hero, c.id);
  }
}

TEST_F(ChargeBuffsTest, TagsShortenThePeriodAndGrowTheBonusTakenOff) {
  EntityBase* untagged = Make(1001);
  Send(untagged, 2099, untagged);
  StepSeconds(2.9f);
  EXPECT_FALSE(untagged->m_EntityAction->IsCharged());
  StepSeconds(0.2f);  // 3 s without the time tag
  EXPECT_TRUE(untagged->m_EntityAction->IsCharged());
  Remove(untagged, 2099);

  EntityBase* hero = Make(1001);
  hero->m_EntityData->AddOrUpdateTag("ChargeAttackReduceTime", 0, 0.5f);
  hero->m_EntityData->AddOrUpdateTag("ChargeAttackSpeed", 0, 0.3f);
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  const int64_t attack = a.AttackValue.ValuePercent();
  const int64_t speed = a.AttackSpeed.ValuePercent();
  Send(hero, 2099, hero);
  StepSeconds(1.4f);
  EXPECT_FALSE(hero->m_EntityAction->IsCharged());
  StepSeconds(0.2f);  // 1.5 s
  ASSERT_TRUE(hero->m_EntityAction->IsCharged());
  EXPECT_EQ(a.AttackValue.ValuePercent(), attack + 4000);
  EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed + 3000);
  // The damage tag grew while charged: the discharge takes off the new
  // amount; the speed taken off is the one given.
  hero->m_EntityData->AddOrUpdateTag("ChargeAttackDamage", 0, 0.1f);
  hero->m_EntityData->AddOrUpdateTag("ChargeAttackSpeed", 0, 0.9f);
  Volley(hero);
  EXPECT_EQ(a.AttackValue.ValuePercent(), attack - 1000);
  EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed);
}

TEST_F(ChargeBuffsTest, TheHealthyTargetRuleAndTheSharedChargeAndEffect) {
  // 2107 charges only against a target above half its HP: exactly half is not.
  EntityBase* hero = Make(1001);
  EntityBase* target = Make(3002);
  hero->SetHatredTarget(target);
  target->m_EntityData->CurrentHP = target->m_EntityData->MaxHP / 2;
  const int64_t start = hero->m_EntityData->attribute->Attack_Value.ValuePercent();
  Send(hero, 2107, hero);
  StepSeconds(1.1f);
  EXPECT_FALSE(hero->m_EntityAction->IsCharged());
  EXPECT_EQ(hero->m_EntityData->attribute->Attack_Value.ValuePercent(), start);
  target->m_EntityData->CurrentHP = target->m_EntityData->MaxHP / 2 + 1;
  StepSeconds(1.1f);
  EXPECT_TRUE(hero->m_EntityAction->IsCharged());
  Volley(hero);

  // Two members on one holder: the first to fire charges both, one effect
  // object is shown, and one volley spends both.
  EntityBase* other = Make(1001);
  Send(other, 2100, other);
  StepSeconds(0.5f);
  Send(other, 2101, other);
  StepSeconds(0.6f);  // 2100 fires
  ASSERT_NE(Charge(other, 2100), nullptr);
  ASSERT_NE(Charge(other, 2101), nullptr);
  EXPECT_TRUE(Charge(other, 2100)->isCharged);
  EXPECT_TRUE(Charge(other, 2101)->isCharged);
  EXPECT_EQ(Live("Effect/Charge"), 1);
  Volley(other);
  EXPECT_FALSE(Charge(other, 2100)->isCharged);
  EXPECT_FALSE(Charge(other, 2101)->isCharged);
  EXPECT_EQ(Live("Effect/Charge"), 0);

  // A room change keeps the charge; removal keeps a charge's bonus and stops
  // the volleys from spending it.
  StepSeconds(1.1f);
  ASSERT_TRUE(Charge(other, 2101)->isCharged);
  Charge(other, 2101)->OnGotoNextRoom();
  EXPECT_TRUE(Charge(other, 2101)->isCharged);
  const int64_t charged = other->m_EntityData->attribute->AttackSpeed.ValuePercent();
  Remove(other, 2101);
  Remove(other, 2100);
  Volley(other);
  EXPECT_EQ(other->m_EntityData->attribute->AttackSpeed.ValuePercent(), charged);
}

}  // namespace
}  // namespace skilltest
