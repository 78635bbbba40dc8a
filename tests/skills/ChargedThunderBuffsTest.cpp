// Charged thunder: the ball volley kept for a living target, the thunder
// buff laid at the next hit by the hero's skills, the single charged attack
// that ends its buff, and the room-long twin.
#include <gtest/gtest.h>

#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone2142_2189.h"

namespace skilltest {
namespace {

class ChargedThunderBuffsTest : public SkillsTest {
 protected:
  static void Volley(EntityBase* e) { e->m_EntityAction->FireOnce.Invoke(); }
  // Held as a keyed buff or running as one that is not (2143).
  static bool Holds(EntityBase* e, int32_t id) {
    if (e->getBuffType(id)) return true;
    for (const auto& b : Buffs(e)->OverBuffs())
      if (b->BuffID() == id && !b->isEnd) return true;
    return false;
  }
};

TEST_F(ChargedThunderBuffsTest, TheChargedHitLaysTheThunderBuffTheHerosSkillsChoose) {
  struct Case {
    const char* what;
    std::vector<int32_t> heroSkills;
    bool installed1000159;
    int32_t laid;
  };
  const Case cases[] = {
      {"neither", {}, false, 2143},
      {"1150020 only", {1150020}, false, 3304},
      {"1150022 only", {1150022}, false, 3303},
      {"both", {1150020, 1150022}, false, 3305},
      {"1000159 installed, whatever the list", {1150020, 1150022}, true, 3302},
  };
  // The run's hero, whose skills choose the buff.
  auto* h = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Monster/SkillsHero", 1001).Get());
  ASSERT_NE(h, nullptr);
  h->SetEntityType(EntityType::Hero);
  release->Entity().SetSelf(h);
  EntityBase* hero = h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h->mHeroSkillList = c.heroSkills;
    if (c.installed1000159) hero->AddSkill(1000159);
    EntityBase* target = Make(3002);
    hero->SetHatredTarget(target);
    Send(hero, 2142, hero);
    hero->Event_Hit_Target.Invoke();  // not charged: no handler yet
    EXPECT_FALSE(Holds(target, c.laid));
    StepSeconds(1.1f);
    auto* buff = dynamic_cast<BuffAlone2142*>(Buffs(hero)->GetBuff(2142));
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(buff->isCharged);
    EXPECT_TRUE(buff->regEvent);
    // A volley spends the charge; the hit handler waits on to the next hit.
    Volley(hero);
    EXPECT_FALSE(buff->isCharged);
    hero->Event_Hit_Target.Invoke();
    EXPECT_TRUE(Holds(target, c.laid));
    EXPECT_FALSE(buff->regEvent);
    // Charged again, then removed before the hit: its waiting handler goes
    // with it and lays nothing.
    StepSeconds(1.1f);
    ASSERT_TRUE(buff->regEvent);
    Remove(hero, 2142);
    EntityBase* later = Make(3002);
    hero->SetHatredTarget(later);
    hero->Event_Hit_Target.Invoke();
    EXPECT_FALSE(Holds(later, c.laid));
    if (c.installed1000159) hero->RemoveSkill(1000159);
  }
}

TEST_F(ChargedThunderBuffsTest, OneChargedAttackEndsItsBuffAndTakesItsBonusBack) {
  EntityBase* hero = Make(1001);
  EntityAttributeBase& a = *hero->m_EntityData->attribute;
  const int64_t attack = a.AttackValue.ValuePercent();
  Send(hero, 2184, hero);
  StepSeconds(3.1f);
  ASSERT_TRUE(hero->m_EntityAction->IsCharged());
  EXPECT_EQ(a.AttackValue.ValuePercent(), attack + 4000);
  Volley(hero);
  EXPECT_FALSE(hero->getBuffType(2184));
  EXPECT_EQ(a.AttackValue.ValuePercent(), attack);
  StepSeconds(4);
  EXPECT_EQ(a.AttackValue.ValuePercent(), attack);
}

TEST_F(ChargedThunderBuffsTest, TheBallChargeWaitsForALivingTarget) {
  for (int32_t id : {2175, 2189}) {
    SCOPED_TRACE(id);
    EntityBase* hero = Make(1001);
    Send(hero, id, hero);
    auto* buff = dynamic_cast<BuffAlone2175*>(Buffs(hero)->GetBuff(id));
    ASSERT_NE(buff, nullptr);
    StepSeconds(1.1f);  // past the period of either row
    ASSERT_TRUE(buff->isCharged);
    EXPECT_EQ(Live("Effect/Charge"), 1);
    // No target, then a dead one: the charge and its effect stay.
    Volley(hero);
    EntityBase* target = Make(3002);
    hero->SetHatredTarget(target);
    target->m_EntityData->CurrentHP = 0;
    Volley(hero);
    EXPECT_TRUE(buff->isCharged);
    EXPECT_EQ(Live("Effect/Charge"), 1);
    // A living target: the volley goes and the charge with it (2189 here
    // fires no ball, the hero lacking its ball count, yet still spends it).
    target->m_EntityData->CurrentHP = 100;
    hero->SetHatredTarget(target);
    Volley(hero);
    EXPECT_FALSE(buff->isCharged);
    EXPECT_EQ(Live("Effect/Charge"), 0);
    EXPECT_EQ(buff->bulletCount, id == 2175 ? 1 : 0);
    Remove(hero, id);
  }
}

}  // namespace
}  // namespace skilltest
