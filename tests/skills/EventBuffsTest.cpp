// Buffs acting on their holder's events: the shield on the active skill,
// heals and follow-ups on volleys, the hero's harder hits, the share of the
// hero's damage taken over, the source's follow-up on a hit and the buffs
// per kill.
#include <gtest/gtest.h>

#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "skills/BuffCtrl.h"

namespace skilltest {
namespace {

class EventBuffsTest : public SkillsTest {
 protected:
  static HitStruct Hit(EntityBase* source, int64_t value) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(source);
    hit.real_hit = value;
    return hit;
  }
};

TEST_F(EventBuffsTest, ShieldsHealsAndFollowUpsComeOnSkillsAndVolleys) {
  EntityBase* holder = Make(3002);
  const int64_t maxHp = holder->m_EntityData->MaxHP;
  ASSERT_GT(maxHp, 0);
  for (int32_t id : {3015, 3016}) {
    SCOPED_TRACE(id);
    const int64_t gain = static_cast<int64_t>((id == 3015 ? 0.1f : 0.3f) * static_cast<float>(maxHp));
    Send(holder, id, holder);
    const int64_t before = holder->m_EntityData->attribute->Shield.ValueCount();
    holder->m_EntityAction->OnHeroSkillExcuted.Invoke();
    EXPECT_EQ(holder->m_EntityData->attribute->Shield.ValueCount(), before + gain);
    Remove(holder, id);
    holder->m_EntityAction->OnHeroSkillExcuted.Invoke();
    EXPECT_EQ(holder->m_EntityData->attribute->Shield.ValueCount(), before + gain);
  }

  // A sure heal at the first volley, then none before 3 s of update time.
  EntityBase* hurt = Make(3002);
  hurt->m_EntityData->CurrentHP = hurt->m_EntityData->MaxHP / 2;
  Send(hurt, 3018, hurt);
  hurt->m_EntityAction->FireOnce.Invoke();
  const int64_t healed = hurt->m_EntityData->CurrentHP;
  EXPECT_GT(healed, hurt->m_EntityData->MaxHP / 2);
  hurt->m_EntityAction->FireOnce.Invoke();
  EXPECT_EQ(hurt->m_EntityData->CurrentHP, healed);

  // A sure follow-up, tried once per 2 s of update time: the buff's updates
  // come on its throttled passes and each adds one frame's delta, so that
  // takes about ten seconds of play.
  EntityBase* shooter = Make(1001);
  Send(shooter, 3020, shooter);
  shooter->m_EntityAction->FireOnce.Invoke();
  EXPECT_FALSE(shooter->getBuffType(3021));
  StepSeconds(7);
  shooter->m_EntityAction->FireOnce.Invoke();
  EXPECT_FALSE(shooter->getBuffType(3021));
  StepSeconds(4);
  shooter->m_EntityAction->FireOnce.Invoke();
  EXPECT_TRUE(shooter->getBuffType(3021));
  StepSeconds(0.6f);
  shooter->m_EntityAction->FireOnce.Invoke();
  EXPECT_FALSE(shooter->getBuffType(3021));
}

TEST_F(EventBuffsTest, HitChainsGrowTheHerosHitsAndTakeOverAFifthOfItsDamage) {
  EntityBase* hero = Make(1001);  // the run's hero
  EntityBase* other = Make(3002);
  EntityBase* marked = Make(3002);
  Send(marked, 3025, hero);
  struct Case {
    EntityBase* source;
    int64_t in, out;
  };
  for (const Case& c : {Case{hero, -100, -150}, Case{other, -100, -100}, Case{nullptr, -100, -100}})
    EXPECT_EQ(marked->m_EntityAction->OnHittedWithData.Run(Hit(c.source, c.in)).real_hit, c.out);

  EntityBase* guard = Make(3002);
  Send(guard, 3026, guard);
  EXPECT_TRUE(guard->getBuffType(3027));
  hits.clear();
  const int64_t guardHp = guard->m_EntityData->CurrentHP;
  EXPECT_EQ(hero->m_EntityAction->OnHittedWithData.Run(Hit(other, -100)).real_hit, -80);
  EXPECT_EQ(guard->m_EntityData->CurrentHP, guardHp - 20);                             // the fifth taken over
  EXPECT_EQ(hero->m_EntityAction->OnHittedWithData.Run(Hit(other, 50)).real_hit, 50);  // a heal passes
  Remove(guard, 3027);
  EXPECT_EQ(hero->m_EntityAction->OnHittedWithData.Run(Hit(other, -100)).real_hit, -100);
}

TEST_F(EventBuffsTest, HitsAndKillsSendTheirBuffs) {
  // 2069: the source's follow-up while the holder's last attacker has more
  // than half its HP.
  EntityBase* source = Make(1001);
  EntityBase* holder = Make(3002);
  EntityBase* attacker = Make(3002);
  Send(holder, 2069, source);
  holder->hit_Entity = engine::Ref<EntityBase>(attacker);
  attacker->m_EntityData->CurrentHP = attacker->m_EntityData->MaxHP / 2;
  holder->Event_Hit_Target.Invoke();
  EXPECT_FALSE(source->getBuffType(2078));
  attacker->m_EntityData->CurrentHP = attacker->m_EntityData->MaxHP / 2 + 1;
  holder->Event_Hit_Target.Invoke();
  EXPECT_TRUE(source->getBuffType(2078));
  Remove(holder, 2069);
  Remove(source, 2078);
  holder->Event_Hit_Target.Invoke();
  EXPECT_FALSE(source->getBuffType(2078));

  // 2081 and its alias: the command's buffs at each kill, and half a second
  // more; without arguments only the half second.
  for (int32_t id : {2081, 2088}) {
    SCOPED_TRACE(id);
    for (bool withArgs : {true, false}) {
      EntityBase* killer = Make(1001);
      Send(killer, id, killer, withArgs ? std::vector<float>{2011, 2012} : std::vector<float>{});
      const float end = Buffs(killer)->GetBuff(id)->endTime;
      killer->OnMonsterDeadAction.Invoke(Make(3002));
      killer->OnMonsterDeadAction.Invoke(Make(3002));
      EXPECT_EQ(killer->getBuffType(2011), withArgs);
      EXPECT_EQ(killer->getBuffType(2012), withArgs);
      EXPECT_FLOAT_EQ(Buffs(killer)->GetBuff(id)->endTime, end + 1.0f);
    }
  }
}

}  // namespace
}  // namespace skilltest
