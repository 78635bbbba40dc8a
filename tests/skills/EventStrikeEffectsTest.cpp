// The effects that answer one event of their owner on live entities: a hit
// taken, a critical hit, the hero's active skill, an attack on a weak
// target, a repeating timer and walking; each gives its buff or hit only
// when its condition holds, and its uninstall stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "skills/effects/SkillAlone2002_2023.h"

namespace skilltest {
namespace {

class EventStrikeEffectsTest : public EffectSendsTest {
 public:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
    Place(monster, 3);
    hero->SetHatredTarget(monster);
  }
  // A blow of 100 taken by the hero from the monster.
  void Blow() {
    const HitStruct hit = GameLogic::GetHitStruct(monster, -100, HitType::Normal, nullptr, HitSourceType::eSkill,
                                                  EElementType::eNone, 0, 0);
    hero->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  }
  HitStruct Dealt(HitType type, int64_t value) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(hero);
    hit.before_hit = hit.real_hit = value;
    hit.type = type;
    return hero->m_EntityAction->OnMakeHitWithData.Run(hit, monster);
  }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

struct EventCase {
  int32_t effect;
  const char* what;
  std::function<void(EventStrikeEffectsTest&)> fire;
  bool onHero;  // the buff goes to the hero, else to the monster
  int32_t buff;
};

TEST_F(EventStrikeEffectsTest, EachEventGivesItsBuffWhileInstalledAndNotAfter) {
  using T = EventStrikeEffectsTest;
  const std::vector<EventCase> table = {
      {1173, "a blow taken guards the hero", [](T& t) { t.Blow(); }, true, 3100},
      {1211, "a critical hit quickens the attacker", [](T& t) { t.hero->OnCritWithEntity.Invoke(t.hero, t.monster); },
       true, 2186},
      {1212, "the active skill strengthens the hero", [](T& t) { t.hero->m_EntityAction->OnHeroSkillExcuted.Invoke(); },
       true, 2188},
      {1190, "a critical damage hit marks its target", [](T& t) { t.Dealt(HitType::Crit, -50); }, false, 2132},
      {2025, "an attack on a frail target exposes it",
       [](T& t) {
         t.monster->m_EntityData->Frailty = true;
         t.hero->Event_OnAttack.Invoke();
       },
       false, 7082},
  };
  for (const EventCase& c : table) {
    SCOPED_TRACE(c.what);
    EntityBase* to = c.onHero ? hero : monster;
    SkillBase* s = Install(hero, Row(c.effect));
    c.fire(*this);
    EXPECT_EQ(SentCount(to, c.buff), 1);
    for (const Sent& x : sent) {
      if (x.buffId == c.buff) {
        EXPECT_EQ(x.source, hero);
      }
    }
    s->Uninstall();
    c.fire(*this);
    EXPECT_EQ(SentCount(to, c.buff), 1) << "still answered after the uninstall";
    sent.clear();
    monster->m_EntityData->Frailty = false;
  }
}

TEST_F(EventStrikeEffectsTest, ConditionsThatAreNotMetGiveNothing) {
  // A hit that is not critical or heals; the hit passes on unchanged.
  Install(hero, Row(1190));
  Dealt(HitType::Normal, -50);
  EXPECT_EQ(Dealt(HitType::Crit, 20).real_hit, 20);
  EXPECT_EQ(SentCount(monster, 2132), 0);
  EXPECT_EQ(Dealt(HitType::Crit, -50).real_hit, -50);
  EXPECT_EQ(SentCount(monster, 2132), 1);
  // An attack on a target at full speed, not stunned, not frail; or with no
  // target at all.
  Install(hero, Row(2025));
  hero->Event_OnAttack.Invoke();
  hero->SetHatredTarget(nullptr);
  hero->Event_OnAttack.Invoke();
  EXPECT_EQ(SentCount(monster, 7082), 0);
}

TEST_F(EventStrikeEffectsTest, TheGuardIsNotGivenAgainWhileHeld) {
  Install(hero, Row(1173));
  Blow();
  ASSERT_EQ(SentCount(hero, 3100), 1);
  ASSERT_TRUE(hero->getBuffType(3100));
  Blow();
  EXPECT_EQ(SentCount(hero, 3100), 1);
  // Once it has run out, the next blow guards again.
  StepSeconds(3.2f);
  ASSERT_FALSE(hero->getBuffType(3100));
  Blow();
  EXPECT_EQ(SentCount(hero, 3100), 2);
}

TEST_F(EventStrikeEffectsTest, BlowsTakenRaiseAttackForGood) {
  auto percent = [this] { return hero->m_EntityData->attribute->AttackValue.ValuePercent(); };
  const int64_t before = percent();
  SkillBase* s = Install(hero, Row(1174));
  for (int i = 0; i < 3; ++i) Blow();
  EXPECT_EQ(percent(), before + 1500);
  s->Uninstall();
  EXPECT_EQ(percent(), before + 1500);
  Blow();
  EXPECT_EQ(percent(), before + 1500);
}

TEST_F(EventStrikeEffectsTest, TheActiveSkillBlastHitsOnlyEnemiesWithinFive) {
  EntityBase* far = Live();
  Place(far, 6);
  Install(hero, Row(1213));
  hero->m_EntityAction->OnHeroSkillExcuted.Invoke();
  const int64_t want = -static_cast<int64_t>(std::ceil(2.0 * static_cast<double>(hero->m_EntityData->GetAttackBase())));
  EXPECT_EQ(SkillHitsOn(monster), std::vector<int64_t>{want});
  EXPECT_TRUE(SkillHitsOn(far).empty());
  EXPECT_TRUE(SkillHitsOn(hero).empty());
  // Nobody near: no hit.
  Place(monster, 8);
  skillHits.clear();
  hero->m_EntityAction->OnHeroSkillExcuted.Invoke();
  EXPECT_TRUE(skillHits.empty());
}

TEST_F(EventStrikeEffectsTest, AttacksChainThunderByTheTagsChanceWithTheTagsDamage) {
  struct Case {
    const char* chance;
    int least, most;  // of 200 attacks
  };
  for (const Case& c : {Case{"ThunderChainPlus + 0%", 0, 0}, Case{"ThunderChainPlus + 30%", 35, 85},
                        Case{"ThunderChainPlus + 70%", 200, 200}}) {
    SCOPED_TRACE(c.chance);
    sent.clear();
    Tag(hero, c.chance);
    Tag(hero, "ThunderSkill2DamagePlus + 50%");
    SkillBase* s = Install(hero, Row(1214));
    for (int i = 0; i < 200; ++i) hero->Event_OnAttack.Invoke();
    EXPECT_GE(SentCount(monster, 2143), c.least);
    EXPECT_LE(SentCount(monster, 2143), c.most);
    s->Uninstall();
  }
  // Each chain carries -(1 + 0.5 + 0.5 + 0.5) x base attack.
  const float base = static_cast<float>(hero->m_EntityData->GetAttackBase());
  ASSERT_FALSE(sent.empty());
  const Sent& last = sent.back();
  ASSERT_EQ(last.args.size(), 1u);
  EXPECT_FLOAT_EQ(last.args[0], -2.5f * base);
  const int before = SentCount(monster, 2143);
  for (int i = 0; i < 20; ++i) hero->Event_OnAttack.Invoke();
  EXPECT_EQ(SentCount(monster, 2143), before);
}

TEST_F(EventStrikeEffectsTest, TheTimedStrikeFallsEveryIntervalUntilUninstalled) {
  SkillBase* s = Install(hero, Row(1163));
  StepSeconds(2.9f);
  EXPECT_EQ(SentCount(monster, 3229), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(SentCount(monster, 3229), 1);
  StepSeconds(3);
  EXPECT_EQ(SentCount(monster, 3229), 2);
  s->Uninstall();
  StepSeconds(7);
  EXPECT_EQ(SentCount(monster, 3229), 2);
}

TEST_F(EventStrikeEffectsTest, WalkingStrikesAtMostOncePerPauseAndStandingStillNever) {
  Tag(hero, "MoveSpeedAddThunder + 100%");
  Tag(hero, "MoveSpeedThunderTime + 200%");
  Place(hero, 0.01f);
  SkillBase* s = Install(hero, Row(1210));
  Steps(1);  // the first step only remembers where the hero is
  StepSeconds(3);
  EXPECT_EQ(SentCount(monster, 6003), 0);
  // Walking 0.2 a frame for 3 s: a strike, a 2 s pause, a second strike.
  float x = 0.01f;
  const float end = Now() + 3;
  while (Now() < end) {
    x += 0.2f;
    Place(hero, x);
    Steps(1);
  }
  EXPECT_EQ(SentCount(monster, 6003), 2);
  s->Uninstall();
  StepSeconds(3);
  Place(hero, x + 1);
  Steps(2);
  EXPECT_EQ(SentCount(monster, 6003), 2);
}

TEST_F(EventStrikeEffectsTest, EachKillGivesTheOwnerItsBuffFromTheKilled) {
  struct Case {
    std::vector<std::string> args;
    int32_t buff;
  };
  for (const Case& c : {Case{{}, 2077}, Case{{"2059"}, 2059}, Case{{"fast"}, 2077}}) {
    SCOPED_TRACE(c.buff);
    sent.clear();
    SkillBase* s = Install(hero, Row(2002, c.args));
    hero->OnMonsterDeadAction.Invoke(monster);
    ASSERT_EQ(SentCount(hero, c.buff), 1);
    EXPECT_EQ(sent.back().source, monster);
    s->Uninstall();
    hero->OnMonsterDeadAction.Invoke(monster);
    EXPECT_EQ(SentCount(hero, c.buff), 1);
  }
}

TEST_F(EventStrikeEffectsTest, AnExtraVolleyAtMostOnceInItsIntervalAndTakenBackAtTheNextAttack) {
  auto volleys = [this] { return hero->m_EntityData->attribute->Bullet_Continue.ValueCount(); };
  SkillBase* s = Install(hero, Row(2023));
  auto* e = dynamic_cast<SkillAlone2023*>(s->Effects().front().get());
  ASSERT_NE(e, nullptr);
  e->rate = 1;  // every roll succeeds
  const int64_t base = volleys();
  StepSeconds(2.6f);
  hero->m_EntityAction->FireOnce.Invoke();
  EXPECT_EQ(volleys(), base + 1);
  hero->m_EntityAction->FireOver.Invoke();
  EXPECT_EQ(volleys(), base);
  // Within 2.5 s of the last: none.
  StepSeconds(1);
  hero->m_EntityAction->FireOnce.Invoke();
  EXPECT_EQ(volleys(), base);
  StepSeconds(1.6f);
  hero->m_EntityAction->FireOnce.Invoke();
  EXPECT_EQ(volleys(), base + 1);
  // The uninstall takes a volley still in force back.
  s->Uninstall();
  EXPECT_EQ(volleys(), base);
}

}  // namespace
}  // namespace skilltest
