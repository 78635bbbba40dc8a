// The hero's run buffs on live entities and their table rows: the unhurt
// kill streak, the kill record of each kill (weapon, element marks, kind,
// class) kept once per entity, the active-skill energy that kills bring up to
// its cap, the hurt follow-up and the damage total, and the bonuses against
// slowed targets and for each new element.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityParts.h"
#include "entities/HitStruct.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone10000_10007.h"

namespace skilltest {
namespace {

class HeldWeapon : public EntityWeapon {
 public:
  explicit HeldWeapon(int32_t id) { m_WeaponID = id; }
  void UnInstall() override {}
};

class RunBuffTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    GameLogic::Noinjury = 0;
    GameLogic::Weapondamage = 0;
    GameLogic::integral = 0;
    GameLogic::var_entitylist.clear();
    hero = MakeHero();  // the run's hero
    ASSERT_EQ(GameLogic::Self(), hero->gameObject());
  }
  // A hero of the role row; its HP does not come from its character row.
  EntityBase* MakeHero() {
    EntityBase* e = Make(1001);
    e->m_EntityData->ExcuteAttributes("HPMax", 1000);
    e->m_EntityData->Reborn();
    return e;
  }

  EntityBase* hero = nullptr;
};

TEST_F(RunBuffTest, TheStreakCountsKillsWithoutAnHpChangeAndKeepsItsLongest) {
  struct Case {
    const char* steps;  // k: a kill, h: a hit taken, r: a heal
    int32_t longest;
  };
  const Case cases[] = {
      {"kkk", 3}, {"kkkhkk", 3}, {"kkkrkk", 3}, {"khkkkk", 4}, {"hkk", 2}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    GameLogic::Noinjury = 7;  // a run's start sets it afresh
    EntityBase* e = MakeHero();
    e->ChangeHPMust(nullptr, -50);  // room for a heal
    Send(e, 10000, e);
    EXPECT_EQ(GameLogic::Noinjury, 0);
    EntityBase* victim = Make();
    for (const char* s = c.steps; *s != 0; ++s) {
      const int64_t before = e->m_EntityData->CurrentHP;
      if (*s == 'k') e->OnMonsterDeadAction.Invoke(victim);
      if (*s == 'h') e->ChangeHP(victim, -10);
      if (*s == 'r') e->ChangeHPMust(nullptr, 5);
      if (*s != 'k') {
        ASSERT_NE(e->m_EntityData->CurrentHP, before);
      }
    }
    EXPECT_EQ(GameLogic::Noinjury, c.longest);
    StepSeconds(0.2f);
    EXPECT_TRUE(HitsOn(e).empty());  // the row's amounts deal nothing
    Remove(e, 10000);
    e->OnMonsterDeadAction.Invoke(victim);
    e->OnMonsterDeadAction.Invoke(victim);
    EXPECT_EQ(GameLogic::Noinjury, c.longest) << "still counting after its removal";
  }
}

TEST_F(RunBuffTest, EachKillIsRecordedOnceWithWeaponMarksKindAndClass) {
  struct Case {
    int32_t charId;
    std::vector<int32_t> marks;       // buffs the killed entity holds
    std::vector<std::string> places;  // all but the class id
  };
  const Case cases[] = {
      {5021, {2050}, {"0", "0,10", "0,3", "0,2", "0"}},
      {3002, {2025, 2049}, {"0", "0,10", "0,3,2", "0,1", "0"}},
      {3031, {}, {"0", "0,10", "0", "0", "0"}},  // an elite: neither kind
  };
  hero->m_Weapon = std::make_unique<HeldWeapon>(1001);
  Send(hero, 10002, hero);
  auto* records = dynamic_cast<BuffAlone10002*>(Buffs(hero)->GetBuff(10002));
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->weaponid, 10);
  size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charId);
    EntityBase* killed = Make(c.charId);
    killed->ClassID = 4000 + c.charId;
    for (int32_t mark : c.marks) Send(killed, mark);
    // Killed by the hero, who hears of it before the body's logic is torn
    // down (the marks are still on it).
    killed->ChangeHPMust(hero, -killed->m_EntityData->CurrentHP);
    ASSERT_TRUE(killed->GetIsDead());
    hero->OnMonsterDeadAction.Invoke(killed);  // the same death told again
    ASSERT_EQ(GameLogic::var_entitylist.size(), ++expected);
    std::vector<std::string> want = c.places;
    want.push_back(std::to_string(4000 + c.charId));
    EXPECT_EQ(GameLogic::var_entitylist.back(), want);
  }
  hero->OnMonsterDeadAction.Invoke(hero);  // the hero is never recorded
  EXPECT_EQ(GameLogic::var_entitylist.size(), expected);
}

TEST_F(RunBuffTest, KillsBringActiveSkillEnergyUpToTheCap) {
  // The role needs 5; a tag takes 20 % off: a full skill needs 4.
  hero->m_EntityData->GetTagData("RoleSkillEnergyReduce").percent = 0.2f;
  Send(hero, 10001, hero);
  auto* energy = dynamic_cast<BuffAlone10001*>(Buffs(hero)->GetBuff(10001));
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->energy, 4);
  struct Step {
    int32_t killed;  // 3003 has a soldier row worth 3; 3002 has none
    float integral;
  };
  const Step steps[] = {{3002, 1}, {3002, 2}, {3003, 4}, {3002, 4}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.killed);
    hero->OnMonsterDeadAction.Invoke(Make(s.killed));
    EXPECT_FLOAT_EQ(GameLogic::integral, s.integral);
  }
  // A second active skill doubles the cap; a faster gain rate scales each kill.
  hero->m_EntityData->ExcuteAttributes("activeSkillTime", 1);
  hero->m_EntityData->activeSkillEnergyAddPercent = 2;
  hero->OnMonsterDeadAction.Invoke(Make(3002));
  EXPECT_FLOAT_EQ(GameLogic::integral, 6);
  hero->OnMonsterDeadAction.Invoke(Make(3003));
  EXPECT_FLOAT_EQ(GameLogic::integral, 8);
  Remove(hero, 10001);
  EXPECT_FLOAT_EQ(GameLogic::integral, 0);
}

TEST_F(RunBuffTest, HurtMarksTheHolderAndDamageDealtAddsUp) {
  Send(hero, 10003, hero);
  Send(hero, 10004, hero);
  EntityBase* monster = Make();
  hero->ChangeHPMust(nullptr, -5);  // an HP change that is no hit
  EXPECT_FALSE(hero->getBuffType(10005));
  // Nobody has hit the hero and it has no target yet: nothing to add.
  hero->OnHitTarget();
  EXPECT_EQ(GameLogic::Weapondamage, 0);
  monster->ChangeHP(hero, -30);  // the hero's hit on the monster
  hero->ChangeHP(monster, -10);  // the monster's on the hero
  EXPECT_TRUE(hero->getBuffType(10005));
  EXPECT_EQ(Buffs(hero)->GetBuff(10005)->m_Target.Get(), hero);
  hero->OnHitTarget();
  hero->OnHitTarget();
  EXPECT_EQ(GameLogic::Weapondamage, 60);
}

TEST_F(RunBuffTest, NewElementsRaiseTheHolderOnceEachWhileTheTagIsSet) {
  struct Case {
    float tag;
    std::vector<int32_t> elementBuffs;  // 109 lays fire, 108 ice, 110 poison
    int rewards;
  };
  const Case cases[] = {
      {0.1f, {109}, 1}, {0.1f, {109, 109}, 1}, {0.1f, {109, 108, 110}, 3}, {0.0f, {109, 108}, 0}, {0.1f, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tag) + " " + std::to_string(c.elementBuffs.size()));
    hero = MakeHero();
    hero->m_EntityData->GetTagData("AllAttributesPlus").percent = c.tag;
    EntityAttributeBase& a = *hero->m_EntityData->attribute;
    const int64_t attack = a.AttackValue.ValuePercent();
    const int64_t hpMax = a.HPValue.ValuePercent();
    const int64_t speed = a.AttackSpeed.ValuePercent();
    Send(hero, 10007, hero);
    for (int32_t id : c.elementBuffs) Send(Make(), id);
    // 10 % is 1000 in ten-thousandths.
    EXPECT_EQ(a.AttackValue.ValuePercent(), attack + 1000 * c.rewards);
    EXPECT_EQ(a.HPValue.ValuePercent(), hpMax + 1000 * c.rewards);
    EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed + 1000 * c.rewards);
    Remove(hero, 10007);
    Send(Make(), 109);
    Send(Make(), 108);
    EXPECT_EQ(a.AttackValue.ValuePercent(), attack + 1000 * c.rewards) << "the bonuses stay, no more come";
  }
}

TEST_F(RunBuffTest, SlowedTargetsTakeMoreFromTheHoldersOwnHits) {
  struct Case {
    bool slowed;
    bool ownHit;
    int64_t hit;
    int64_t expected;
  };
  const Case cases[] = {
      {true, true, -100, -150},
      {false, true, -100, -100},
      {true, false, -100, -100},
      {true, true, 40, 40},
  };
  hero->m_EntityData->GetTagData("ReduceMoveSpeedDamagePlus").percent = 0.5f;
  hero->m_EntityData->GetTagData("ReduceMoveSpeedPlus").percent = 0.1f;
  Send(hero, 10007, hero);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slowed) + std::to_string(c.ownHit) + std::to_string(c.hit));
    EntityBase* target = Make();
    if (c.slowed) {
      ASSERT_TRUE(target->m_EntityData->ExcuteAttributes("MoveSpeed% - 30"));
    }
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(c.ownHit ? hero : Make());
    hit.real_hit = c.hit;
    const HitStruct out = hero->m_EntityAction->OnMakeHitWithData.Run(hit, target);
    EXPECT_EQ(out.real_hit, c.expected);
    EXPECT_EQ(target->getBuffType(2191), c.expected != c.hit);
  }
  StepSeconds(0.2f);
  EXPECT_TRUE(HitsOn(hero).empty());
}

}  // namespace
}  // namespace skilltest
