// Timed and attack-triggered strikes on live entities with their table rows:
// the debuff laid on every live entity each second, the owner's buff on a
// timer (with its faults reported and no timer made), and the buffs laid
// when the owner attacks a slowed, stunned or frail target or strikes one
// still above three quarters of its HP.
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
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAloneBase.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

// Puts a hero and a monster into the run's entity registry and checks what the hero's skills do to
// them. A test adds a skill by id, then either steps the battle clock past a timer or invokes one
// of the hero's events by hand, so no real attack has to play out. The outcome is read back as
// buffs on either entity, as recorded reports, or as bullets found in the scene. Tests that loop
// over cases rebuild the whole setup through Fresh, so no case inherits the buffs of the one
// before.
class StrikeEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();
    // The attack count of 100 is what the bullet checks build on: a ratio of 0.5 gives 50.
    hero = Make(1001, 100);
    monster = Make(3002);
    // The maximum is raised before Reborn, and both entities are then registered so that skills
    // searching the run's entities can find them.
    for (EntityBase* e : {hero, monster}) {
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
      release->Entity().Add(e);
    }
  }
  // Restarts the fixture inside a running test. The closing TearDown of the test still pairs with
  // the last SetUp. hero and monster point to new entities afterwards, so pointers taken earlier
  // must not be used.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Keyed or stacked.
  static bool Has(EntityBase* e, int32_t buff) {
    // An entity without a buff controller counts as not having the buff. The keyed lookup comes
    // first, then the stacked list, whose entries may be null.
    BuffCtrl* b = Buffs(e);
    if (b == nullptr) return false;
    if (b->CheckBuffByID(buff)) return true;
    for (const auto& one : b->OverBuffs())
      if (one != nullptr && one->BuffID() == buff) return true;
    return false;
  }
  static void Clear(EntityBase* e, int32_t buff) { Remove(e, buff); }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(StrikeEffectsTest, EveryLiveEntityIsDebuffedEachSecond) {
  EntityBase* far = Make(3002);
  far->m_EntityData->ExcuteAttributes("HPMax", 1000);
  far->m_EntityData->Reborn();
  // About 113 units from the origin, to show that the debuff has no short range.
  far->SetPosition({80, 0, 80});
  release->Entity().Add(far);
  hero->AddSkill(1101079);  // debuff 2048
  // 0.9 s and then 0.2 s bracket the firing at 1 s, because stepping goes by whole frames and
  // cannot land on it exactly.
  StepSeconds(0.9f);
  EXPECT_FALSE(Has(monster, 2048));
  StepSeconds(0.2f);
  for (EntityBase* e : {monster, far, hero}) EXPECT_TRUE(Has(e, 2048));
  hero->RemoveSkill(1101079);
  // Cleared after the skill is gone, so a debuff seen later could only come from another firing.
  for (EntityBase* e : {monster, far, hero}) Clear(e, 2048);
  StepSeconds(1.1f);
  EXPECT_FALSE(Has(monster, 2048));
}

TEST_F(StrikeEffectsTest, TheTimedBuffComesEveryIntervalUntilUninstall) {
  hero->AddSkill(1101082);  // every 2 s, buff 2057
  const float start = Now();
  for (int tick = 1; tick <= 3; ++tick) {
    SCOPED_TRACE(tick);
    // Each wait is measured from the start, so frame overshoot does not add up: tick 2 is checked
    // at about 3.9 s and 4.1 s.
    StepSeconds(start + 2.0f * tick - 0.1f - Now());
    EXPECT_FALSE(Has(hero, 2057));
    StepSeconds(start + 2.0f * tick + 0.1f - Now());
    EXPECT_TRUE(Has(hero, 2057));
    // Without this the next tick's check for absence would see the old buff.
    Clear(hero, 2057);
  }
  hero->RemoveSkill(1101082);
  StepSeconds(2.5f);
  EXPECT_FALSE(Has(hero, 2057));
}

TEST_F(StrikeEffectsTest, TheTimedBuffReportsItsFaultsAndMakesNoTimer) {
  struct Case {
    int32_t skill;
    const char* report;
  };
  for (const Case& c : {Case{1111082, "SkillID:1111082 args.length:1 != 2"},
                        Case{1121082, "SkillID:1121082 args[0] is not a float type."},
                        Case{1131082, "SkillID:1131082 args[1] is not a int type."}}) {
    SCOPED_TRACE(c.report);
    Fresh();
    hero->AddSkill(c.skill);
    EXPECT_EQ(Reports(c.report), 1);
    // Longer than the valid skill's 2 s interval, so a timer made by mistake at that interval
    // would show.
    StepSeconds(2.5f);
    EXPECT_FALSE(Has(hero, 2057));
  }
}

TEST_F(StrikeEffectsTest, AttacksOnWeakenedTargetsLayTheirBuffs) {
  struct Case {
    const char* what;
    int32_t skill;
    std::function<void(EntityBase* target)> weaken;
    int32_t buff;
    bool onTarget;
    bool laid;
  };
  // Slowing goes through the speed attribute, while frailty is only a flag and leaves the speed
  // alone; the cases use this to tell the two riders apart.
  auto slow = [](EntityBase* t) { t->m_EntityData->ExcuteAttributes("MoveSpeed", -50); };
  auto frail = [](EntityBase* t) { t->m_EntityData->Frailty = true; };
  auto none = [](EntityBase*) {};
  const std::vector<Case> cases = {
      {"frail rider: a slowed target", 1101094, slow, 2062, true, true},
      {"frail rider: a frail target", 1101094, frail, 2062, true, true},
      {"frail rider: a whole target", 1101094, none, 2062, true, false},
      {"slow rider: a slowed target", 1101098, slow, 2074, true, true},
      {"slow rider: a frail target at full speed", 1101098, frail, 2074, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(c.skill);
    hero->SetHatredTarget(monster);
    // Weakened after the skill is added, so the effect must notice a state that did not exist at
    // install.
    c.weaken(monster);
    hero->Event_OnAttack.Invoke();
    EXPECT_EQ(Has(monster, c.buff), c.laid);
    EXPECT_FALSE(Has(hero, c.buff));
  }
  // Without a target nothing happens.
  Fresh();
  hero->AddSkill(1101098);
  hero->Event_OnAttack.Invoke();
  EXPECT_FALSE(Has(monster, 2074));
}

TEST_F(StrikeEffectsTest, StrikingAMostlyWholeTargetBoostsTheOwner) {
  hero->AddSkill(1101102);
  hero->SetHatredTarget(monster);
  struct Step {
    int64_t permille;
    bool boosted;
  };
  const int64_t max = monster->m_EntityData->MaxHP;
  // The bound is strict: 750 of 1000 is exactly three quarters and gives no boost, 760 does.
  for (const Step& s : {Step{750, false}, Step{760, true}, Step{1000, true}, Step{300, false}}) {
    SCOPED_TRACE(s.permille);
    // Removes the boost of the step before, which would otherwise hide a missing or unwanted one.
    Clear(hero, 2078);
    monster->m_EntityData->CurrentHP = max * s.permille / 1000;
    hero->Event_Hit_Target.Invoke();
    EXPECT_EQ(Has(hero, 2078), s.boosted);
  }
}

TEST_F(StrikeEffectsTest, TheNearestEnemyInRangeIsDebuffedOnTheRepeat) {
  hero->SetPosition({0, 0, 0});
  // 3 units away, inside the range of 5.
  monster->SetPosition({3, 0, 0});
  hero->AddSkill(1101065);  // every 1 s, range 5, debuff 2048
  StepSeconds(0.9f);
  EXPECT_FALSE(Has(monster, 2048));
  StepSeconds(0.2f);
  EXPECT_TRUE(Has(monster, 2048));
  hero->RemoveSkill(1101065);
  Clear(monster, 2048);
  StepSeconds(1.1f);
  EXPECT_FALSE(Has(monster, 2048));
}

TEST_F(StrikeEffectsTest, AMeteoriteEntryJoinsTheOwnersAttacksAndOutlivesTheEffect) {
  hero->AddSkill(1101070);  // bullet 5473, weight 30, ratio 1.5
  const auto& entries = hero->m_EntityData->mAttackMeteorite.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->id, 5473);
  EXPECT_EQ(entries[0]->weight, 30);
  EXPECT_FLOAT_EQ(entries[0]->hitratio, 1.5f);
  hero->RemoveSkill(1101070);
  // Removing the skill leaves the entry in place, so the bad row below must also leave the count
  // at 1.
  EXPECT_EQ(hero->m_EntityData->mAttackMeteorite.Entries().size(), 1u);
  hero->AddSkill(1111070);  // a weight that is not a number
  EXPECT_EQ(hero->m_EntityData->mAttackMeteorite.Entries().size(), 1u);
  EXPECT_EQ(Reports("SkillAlone1070"), 1);
}

TEST_F(StrikeEffectsTest, TooFewArgumentsAreReportedWithTheirCount) {
  struct Case {
    int32_t skill;
    const char* report;
  };
  for (const Case& c : {Case{1111065, "SkillAlone1065 m_SkillData.Args.Length = 2"},
                        Case{1111067, "SkillAlone1067 m_SkillData.Args.Length = 1"}}) {
    SCOPED_TRACE(c.report);
    Fresh();
    // Close to the hero, so that distance is not what keeps the debuff away.
    monster->SetPosition({1, 0, 0});
    hero->AddSkill(c.skill);
    EXPECT_EQ(Reports(c.report), 1);
    StepSeconds(1.5f);
    EXPECT_FALSE(Has(monster, 2048));
  }
}

TEST_F(StrikeEffectsTest, ExtraBulletsComeWithAttacksLightHitsAndTheTimer) {
  // Collects the active bullets of one weapon. Each part below uses a weapon id of its own, so
  // bullets left from an earlier part do not disturb the counts.
  auto live = [](int32_t weapon) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && b->m_Data != nullptr && b->m_Data->WeaponID == weapon)
        out.push_back(b);
    return out;
  };
  hero->SetPosition({0, 0, 0});
  // With zero angles the hero faces along z: side shots differ in x only, and the monster straight
  // ahead makes the aimed angle 0.
  hero->transform()->SetEulerAngles({0, 0, 0});
  monster->SetPosition({0, 0, 6});

  // Two side shots, one unit either side of the owner's facing.
  hero->AddSkill(1101046);
  hero->Event_OnAttack.Invoke();
  std::vector<float> xs;
  for (BulletBase* b : live(3014)) xs.push_back(b->transform()->position().x);
  // Sorted because the search promises no order of the bullets.
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0], -1, 1e-3);
  EXPECT_NEAR(xs[1], 1, 1e-3);
  hero->RemoveSkill(1101046);

  // The aimed shot (chance 1) needs a target.
  hero->AddSkill(1101086);
  // No target is set yet, so even a chance of 1 must fire nothing.
  hero->Event_OnAttack.Invoke();
  EXPECT_TRUE(live(1119).empty());
  hero->SetHatredTarget(monster);
  hero->Event_OnAttack.Invoke();
  ASSERT_EQ(live(1119).size(), 1u);
  EXPECT_NEAR(live(1119)[0]->bulletAngle, 0, 1e-3);
  hero->RemoveSkill(1101086);

  // A light hit: the bolt falls on the one struck and the counter holds
  // while the effect does.
  hero->AddSkill(1101072);
  EXPECT_TRUE(hero->m_EntityData->GetLight45());
  hero->OnLight45.Invoke(monster);
  ASSERT_EQ(live(3013).size(), 1u);
  EXPECT_EQ(live(3013)[0]->mBulletTransmit.GetAttack(), 50);  // 0.5 x 100
  hero->RemoveSkill(1101072);
  EXPECT_FALSE(hero->m_EntityData->GetLight45());

  // The timer: one bullet two up each second, at half the attack.
  hero->AddSkill(1101071);
  StepSeconds(0.9f);
  EXPECT_TRUE(live(3012).empty());
  StepSeconds(0.2f);
  // Taken at about 1.1 s, after the first firing and well before the second, hence exactly one
  // bullet.
  const std::vector<BulletBase*> timed = live(3012);
  ASSERT_EQ(timed.size(), 1u);
  EXPECT_NEAR(timed[0]->transform()->position().y, 2, 1e-3);
  EXPECT_EQ(timed[0]->mBulletTransmit.GetAttack(), 50);
  hero->RemoveSkill(1101071);
}

}  // namespace
}  // namespace skilltest
