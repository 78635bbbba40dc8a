// The owner's reactions on live entities with their table rows: buffs at a
// dodge or a blow taken, debuffs on the one that struck, the bullet ring at a
// dodge, the last stand, and the bonuses switched by the owner's share of HP,
// by walking or standing, and the walking buff that stacks up to its limit;
// with the faults of their arguments reported and nothing hooked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "skills/buffs/BuffAloneBase.h"
#include "skills/effects/SkillAlone1002_1112.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

// Adds reaction skills to live entities by id, invokes the entities' own events by hand, and reads
// the outcome from buffs, attributes, HP, bullets or the effect object. Each test starts with a
// hero, a monster and an enemy count of one. The tests that loop over skills rebuild this state
// for each case through Fresh, which replaces both entities, so pointers and baselines must be
// taken again afterwards. Most skills are also checked after removal, when the same event must
// change nothing.
class ReactionEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();
    hero = Make(1001, 100);
    monster = Make(3002);
    for (EntityBase* e : {hero, monster}) {
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
    }
    Enemies(1);
  }
  // The one-argument call takes a change, not a total, so the difference is passed: going from 1
  // to 0 passes -1. This sets the count exactly, whatever it was before.
  static void Enemies(int32_t n) { GameLogic::EnemyCount(n - GameLogic::EnemyCount()); }
  // Runs the fixture's teardown and setup in the middle of a test. Pointers to entities or effects
  // taken before the call are stale after it.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // A buff may sit in either of two places, by id or in the OverBuffs list, whose entries may be
  // null, so both are searched. An entity without a BuffCtrl holds no buff.
  static bool Has(EntityBase* e, int32_t buff) {
    BuffCtrl* b = Buffs(e);
    if (b == nullptr) return false;
    if (b->CheckBuffByID(buff)) return true;
    return std::any_of(b->OverBuffs().begin(), b->OverBuffs().end(),
                       [buff](const auto& one) { return one != nullptr && one->BuffID() == buff; });
  }
  // The owner's HP share as the HP-change event tells it.
  void ShareIs(float share) {
    // Only the event is sent; CurrentHP stays as it was. Rounding keeps the HP in step with the
    // share: with a maximum of 1000, 0.29 gives 290 even if the float product falls just short.
    // The change of -1 makes it a loss.
    const int64_t max = hero->m_EntityData->MaxHP;
    hero->OnChangeHPAction.Invoke(static_cast<int64_t>(std::llround(share * static_cast<float>(max))), max, share, -1);
  }
  // Returns the first effect of the class or of one derived from it, or null if the skill is
  // absent or has none. The skill keeps ownership, so the pointer must not be used after
  // RemoveSkill or Fresh.
  template <class Effect>
  static Effect* EffectOf(EntityBase* e, int32_t skillId) {
    auto it = e->skillsList.find(skillId);
    if (it == e->skillsList.end()) return nullptr;
    auto* skill = dynamic_cast<SkillBase*>(it->second.get());
    if (skill == nullptr) return nullptr;
    for (const auto& effect : skill->Effects())
      if (auto* one = dynamic_cast<Effect*>(effect.get())) return one;
    return nullptr;
  }
  int64_t Attack() const { return hero->m_EntityData->attribute->AttackValue.ValueLong(); }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

// The trigger receives the entities as arguments because Fresh replaces them for each case; a
// captured pointer would be stale.
struct ReactionCase {
  const char* what;
  int32_t skill;
  std::function<void(EntityBase* hero, EntityBase* monster)> trigger;
  bool onHero;  // else on the monster
  int32_t buff;
};

TEST_F(ReactionEffectsTest, DodgesAndBlowsLayTheirBuffs) {
  const std::vector<ReactionCase> cases = {
      {"a dodge buffs the owner", 1101002, [](EntityBase* h, EntityBase*) { h->OnMiss.Invoke(); }, true, 2057},
      {"a dodge buffs the owner (tolerant)", 1101110, [](EntityBase* h, EntityBase*) { h->OnMiss.Invoke(); }, true,
       2057},
      {"an HP loss buffs the owner", 1101109,
       [](EntityBase* h, EntityBase*) { h->OnChangeHPAction.Invoke(900, 1000, 0.9f, -100); }, true, 2057},
      {"thorns on the one that struck", 1101057, [](EntityBase* h, EntityBase* m) { h->OnHitted.Invoke(m, -10); },
       false, 1022},
      {"a debuff on the one that struck", 1101066, [](EntityBase* h, EntityBase* m) { h->OnHitted.Invoke(m, -10); },
       false, 2048},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(c.skill);
    EntityBase* on = c.onHero ? hero : monster;
    // Rules out a buff laid by adding the skill, so the check after the trigger proves that the
    // event laid it.
    EXPECT_FALSE(Has(on, c.buff));
    c.trigger(hero, monster);
    EXPECT_TRUE(Has(on, c.buff));
    EXPECT_FALSE(Has(c.onHero ? monster : hero, c.buff));
    // Gone with the skill.
    Fresh();
    hero->AddSkill(c.skill);
    // The skill goes before the event fires, so a handler left hooked would show up as a buff.
    hero->RemoveSkill(c.skill);
    c.trigger(hero, monster);
    EXPECT_FALSE(Has(c.onHero ? hero : monster, c.buff));
  }
  // Healing and a dead striker lay nothing.
  Fresh();
  hero->AddSkill(1101109);
  hero->OnChangeHPAction.Invoke(1000, 1000, 1.0f, 50);
  EXPECT_FALSE(Has(hero, 2057));
  hero->AddSkill(1101057);
  // The striker is dead before the blow is told, which is the only difference from the thorns case
  // above that does lay 1022.
  monster->m_EntityData->CurrentHP = 0;
  hero->OnHitted.Invoke(monster, -10);
  EXPECT_FALSE(Has(monster, 1022));
}

TEST_F(ReactionEffectsTest, ADodgeFiresFourBulletsAroundTheOwner) {
  hero->SetPosition({1, 0, 2});
  hero->AddSkill(1101004);
  hero->OnMiss.Invoke();
  std::vector<float> yaws;
  for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) {
    // Inactive bullets and those of other weapons are skipped, so only the ring is counted.
    if (!b->gameObject()->activeInHierarchy() || b->m_Data == nullptr || b->m_Data->WeaponID != 3010) continue;
    yaws.push_back(b->bulletAngle);
    // The hero stands at height 0 and x 1, so the bullets start one unit above its position.
    EXPECT_NEAR(b->transform()->position().y, 1, 1e-4);
    EXPECT_NEAR(b->transform()->position().x, 1, 1e-4);
  }
  // The search promises no order. Sorting lets index i stand for the angle 90 * i: 0, 90, 180,
  // 270.
  std::sort(yaws.begin(), yaws.end());
  ASSERT_EQ(yaws.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(std::fmod(yaws[i] + 360.0f, 360.0f), 90.0f * i, 1e-3);
}

TEST_F(ReactionEffectsTest, ABlowSendsEightShotsWithinHalfASecondAndLengthensTheGrace) {
  // Searches anew at each call and counts only active bullets, so shots that have ended drop out.
  auto shots = [] {
    std::vector<float> yaws;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && b->m_Data != nullptr && b->m_Data->WeaponID == 3009)
        yaws.push_back(b->bulletAngle);
    return yaws;
  };
  hero->AddSkill(1101052);
  hero->OnHitted.Invoke(monster, -10);
  StepSeconds(0.55f);
  EXPECT_EQ(shots().size(), 8u);
  // Gone with the skill: the shots still waiting are dropped (the first
  // eight have flown their range by then).
  hero->OnHitted.Invoke(monster, -10);
  hero->RemoveSkill(1101052);
  StepSeconds(0.6f);
  EXPECT_TRUE(shots().empty());

  const float grace = hero->m_EntityData->HittedInterval;
  hero->AddSkill(1101053);
  // The longer interval comes with the skill itself, before a blow is taken, and removal must
  // restore the exact old value even after one.
  EXPECT_FLOAT_EQ(hero->m_EntityData->HittedInterval, grace + 0.3f);
  hero->OnHitted.Invoke(monster, -10);
  hero->RemoveSkill(1101053);
  EXPECT_FLOAT_EQ(hero->m_EntityData->HittedInterval, grace);
}

TEST_F(ReactionEffectsTest, TheBuffComesAtTheSecondAndThirdBlowThatWouldHaveKilled) {
  hero->AddSkill(1101103);
  struct Blow {
    int64_t left;    // HP after the blow
    int64_t change;  // the blow
    bool buff;
  };
  // A blow that took less than was left does not count; the first that
  // counts only arms it; the fourth finds it spent.
  const std::vector<Blow> blows = {
      {500, -100, false}, {50, -100, false}, {50, -100, true}, {50, -100, true}, {50, -100, false}};
  int expected = 0;
  for (const Blow& b : blows) {
    // Event_OnHitted carries no arguments, so the remaining HP and the size of the blow are put
    // where the effect reads them. With 500 left a blow of 100 does not count; with 50 left it
    // does.
    hero->m_EntityData->CurrentHP = b.left;
    hero->hp = b.change;
    hero->Event_OnHitted.Invoke();
    if (b.buff) {
      ++expected;
      // A grant overwrites the stored change, here -100 becomes 50. This also reveals the second
      // grant, which Has cannot tell from the first.
      EXPECT_EQ(hero->hp, b.left);  // spent for any later test of the same loss
    }
    // The buff stays once laid, so the last blow still finds it although it grants nothing new.
    EXPECT_EQ(Has(hero, SkillAlone1103::kBuff), expected > 0);
  }
  auto* effect = EffectOf<SkillAlone1103>(hero, 1101103);
  ASSERT_NE(effect, nullptr);
  // Four blows counted, but the index stops at 3.
  EXPECT_EQ(effect->index, 3);
}

TEST_F(ReactionEffectsTest, TheHitAuraBuffsEveryFoeInRangeAndHealsOncePerFoe) {
  struct AuraCase {
    int32_t skill;
    int32_t buff;
  };
  // Both skills run the same effect class and differ in the buff they lay.
  for (const AuraCase& c : {AuraCase{1101087, 2053}, AuraCase{1101088, 2054}}) {
    SCOPED_TRACE(c.skill);
    Fresh();
    hero->SetPosition({0, 0, 0});
    monster->SetPosition({1, 0, 0});
    EntityBase* second = Make(3002);
    EntityBase* third = Make(3002);
    EntityBase* far = Make(3002);
    // The near foes stand at distances 1, 2 and about 1.8, the far one at 6, so the range is
    // pinned only between 2 and 6.
    second->SetPosition({0, 0, -2});
    third->SetPosition({-1.5f, 0, 1});
    far->SetPosition({6, 0, 0});
    for (EntityBase* e : {second, third, far}) {
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
    }
    for (EntityBase* e : {monster, second, third, far}) release->Entity().Add(e);  // the room's enemies
    hero->m_EntityData->ExcuteAttributes("BeHittedAddHP%", 500);                   // 5 % of max HP a foe
    hero->AddSkill(c.skill);
    auto* aura = EffectOf<SkillAlone1087>(hero, c.skill);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->buffID, c.buff);
    EXPECT_NE(aura->effect, nullptr);
    // Leaves room below the maximum, so that the heal is not cut off.
    hero->m_EntityData->CurrentHP = 500;
    hero->Event_OnHitted.Invoke();

    for (EntityBase* near : {monster, second, third}) EXPECT_TRUE(Has(near, c.buff));
    EXPECT_FALSE(Has(far, c.buff));
    EXPECT_FALSE(Has(hero, c.buff));
    // 500 is in ten-thousandths: 5 % of 1000 is 50 per foe, and three foes in range bring 500 to
    // 650. The far one adds nothing.
    EXPECT_EQ(hero->m_EntityData->CurrentHP, 500 + 3 * 50);
    ASSERT_NE(aura->effect2, nullptr);
    EXPECT_FLOAT_EQ(aura->effect2->transform()->localScale().x, 3);
    // Without the heal share the foes are still buffed and nobody heals.
    hero->m_EntityData->ExcuteAttributes("BeHittedAddHP%", -500);
    // The -500 cancels the earlier share, so this blow must leave HP at 650.
    hero->Event_OnHitted.Invoke();
    EXPECT_EQ(hero->m_EntityData->CurrentHP, 650);
    // Gone with the skill: its looks go back and blows lay nothing more.
    engine::GameObject* look = aura->effect.Get();
    // The look is fetched beforehand because aura belongs to the skill and must not be read after
    // this call. The object itself remains, only inactive.
    hero->RemoveSkill(c.skill);
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->activeInHierarchy());
  }
}

TEST_F(ReactionEffectsTest, HealthShareBonusesSwitchOnAndOffOnce) {
  struct Step {
    float share;
    bool on;
  };
  struct Case {
    const char* what;
    int32_t skill;
    bool onAtInstall;
    std::vector<Step> steps;
  };
  // The steps of a case run in order on one installed skill. Each threshold itself counts as off:
  // 0.30 and 0.5 are not below, 0.9 is not above.
  const std::vector<Case> cases = {
      {"below 30 %", 1101081, false, {{0.31f, false}, {0.29f, true}, {0.1f, true}, {0.30f, false}, {0.2f, true}}},
      {"above 0.9", 1101106, true, {{0.95f, true}, {0.9f, false}, {0.5f, false}, {0.91f, true}}},
      {"below 0.5", 1111106, false, {{0.6f, false}, {0.4f, true}, {0.5f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const int64_t base = Attack();
    hero->AddSkill(c.skill);
    // No HP event has been sent yet, so a bonus seen here was applied by the install itself.
    EXPECT_EQ(Attack() > base, c.onAtInstall);
    int64_t bonus = 0;
    for (const Step& s : c.steps) {
      ShareIs(s.share);
      EXPECT_EQ(Attack() > base, s.on) << "at " << s.share;
      if (s.on) {
        // The first step that is on measures the bonus and later ones must match it, so going from
        // 0.29 to 0.1 must not add it twice.
        if (bonus == 0) bonus = Attack() - base;
        EXPECT_EQ(Attack() - base, bonus) << "applied once at " << s.share;
      }
    }
    hero->RemoveSkill(c.skill);
    // The first two cases end with the bonus on and the third with it off, so removal must take
    // back exactly what is still applied.
    EXPECT_EQ(Attack(), base);
  }
}

TEST_F(ReactionEffectsTest, StandingBonusFollowsMovementWhileEnemiesAreLeft) {
  const int64_t base = Attack();
  hero->AddSkill(1101107);  // -1: while standing
  struct Step {
    bool moving;
    int32_t enemies;
    bool on;
  };
  for (const Step& s : {Step{false, 1, true}, Step{false, 1, true}, Step{true, 1, false}, Step{false, 0, false},
                        Step{false, 2, true}}) {
    // The count is set before the event because the effect judges both together: standing with 0
    // enemies gives no bonus. A bonus added twice by the repeated standing step would show at the
    // moving step that follows.
    Enemies(s.enemies);
    hero->OnMoveEvent.Invoke(s.moving);
    EXPECT_EQ(Attack() > base, s.on) << "moving " << s.moving << " enemies " << s.enemies;
  }
  hero->RemoveSkill(1101107);
  EXPECT_EQ(Attack(), base);
}

TEST_F(ReactionEffectsTest, WalkingGrantsTheBuffOncePerCooldownUpToItsLimit) {
  hero->AddSkill(1101112);  // 1 s; buff 2080; 3 grants
  auto* walk = EffectOf<SkillAlone1112>(hero, 1101112);
  ASSERT_NE(walk, nullptr);
  hero->OnMoveEvent.Invoke(true);
  struct Step {
    float wait;
    int grants;
  };
  // A step within the cooldown grants nothing; the fourth is past the limit.
  for (const Step& s : {Step{0.5f, 0}, Step{0.6f, 1}, Step{0.5f, 1}, Step{0.6f, 2}, Step{1.1f, 3}, Step{1.1f, 3}}) {
    // Waits add up until a grant: 0.5 s is too early, 1.1 s gives the first, and another 0.5 + 0.6
    // s the second. The first full 1.1 s wait gives the third, the next none.
    StepSeconds(s.wait);
    hero->OnKeepMoving.Invoke();
    EXPECT_EQ(walk->countAdd, s.grants) << "after " << s.wait;
    EXPECT_EQ(Has(hero, 2080), s.grants > 0);
  }
  // A room without enemies takes the buff away.
  Enemies(0);
  hero->OnKeepMoving.Invoke();
  EXPECT_FALSE(Has(hero, 2080));
  // The count returns to zero with the buff, so the limit of three starts over.
  EXPECT_EQ(walk->countAdd, 0);
  // Stopping restarts the count: a new walk grants again after a cooldown.
  Enemies(1);
  hero->OnMoveEvent.Invoke(false);
  hero->OnMoveEvent.Invoke(true);
  // The new walk has only just begun, so this step must wait out a full cooldown first.
  hero->OnKeepMoving.Invoke();
  EXPECT_FALSE(Has(hero, 2080));
  StepSeconds(1.1f);
  hero->OnKeepMoving.Invoke();
  EXPECT_TRUE(Has(hero, 2080));
  EXPECT_EQ(walk->countAdd, 1);
}

TEST_F(ReactionEffectsTest, FaultyArgumentsAreReportedAndHookNothing) {
  struct Case {
    const char* what;
    int32_t skill;
    const char* report;
    std::function<void(EntityBase*)> trigger;
  };
  const std::vector<Case> cases = {
      {"a buff id that is not one", 1111002, "SkillAlone1002", [](EntityBase* h) { h->OnMiss.Invoke(); }},
      {"a debuff missing", 1111066, "SkillAlone1066 m_SkillData.Args.Length = 0",
       [](EntityBase* h) { h->OnMiss.Invoke(); }},
      {"one argument", 1111081, "SkillID:1111081 args.length:1 != 2",
       [](EntityBase* h) { h->OnChangeHPAction.Invoke(1, 1000, 0.001f, -999); }},
      {"a share that is not a number", 1121081, "SkillID:1121081 args[0] is not a float type.",
       [](EntityBase* h) { h->OnChangeHPAction.Invoke(1, 1000, 0.001f, -999); }},
      {"a bonus that does not parse", 1131081, "SkillID:1131081 args[1] is invalid.",
       [](EntityBase* h) { h->OnChangeHPAction.Invoke(1, 1000, 0.001f, -999); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const int64_t base = Attack();
    hero->AddSkill(c.skill);
    // The fault is reported once, when the skill is added and before an event fires.
    EXPECT_EQ(Reports(c.report), 1);
    c.trigger(hero);
    EXPECT_FALSE(Has(hero, 2057));
    // The HP triggers tell a share of 0.001, low enough to switch on a below-threshold bonus had
    // one been hooked.
    EXPECT_EQ(Attack(), base);
    // Removal must also get through for a skill whose effect hooked nothing.
    hero->RemoveSkill(c.skill);
  }
}

}  // namespace
}  // namespace skilltest
