// Effects that watch their owner (health under a threshold, standing still,
// a dodge, a killing blow on an elite or boss) and effects of the run's
// milestones and the hero's growing build (rooms, cleared waves, learned
// skills, extra bullets, pets), through real entities, their events and
// the fixture's compiled rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityType.h"
#include "entities/HitStruct.h"
#include "platform/core/Log.h"

namespace skilltest {
namespace {

// Puts skills on real entities by id, sets off what they wait for (an HP change, an event of the
// entity, a new room or another learned skill), and reads the outcome from attributes, buffs, HP,
// effect objects or the log. Several tests then remove the skill and set off the same thing again,
// to see that it no longer answers and which gains stay behind. The steps inside a test build on
// each other, because the entity and its attributes carry over from one step to the next. Log
// texts gather in one shared list from SetUp until TearDown.
class WatcherAndMilestoneEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    GameLogic::Release()->Mode();  // the run's mode manager, whose room event the effects follow
    // Takes the text of each log entry whatever its kind. The lambda holds `this`, so it may not
    // stay registered longer than the fixture lives.
    listener_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogKind) { lines.push_back(text); });
  }
  void TearDown() override {
    // Removed before the base teardown, so entries logged there no longer reach `lines`.
    engine::Log::RemoveListener(listener_);
    SkillsTest::TearDown();
  }
  // A live entity with `max` HP, all of it left.
  EntityBase* WithHP(int32_t charId, int64_t max) {
    EntityBase* e = Make(charId);
    EntityData& d = *e->m_EntityData;
    // ExcuteAttributes adds to an attribute and does not set it, so the difference to the present
    // maximum is passed: from 400 to 1000 that is 600.
    d.ExcuteAttributes("HPMax", max - d.MaxHP);
    // Comes after the new maximum, so that the refill goes up to it.
    d.Reborn();
    return e;
  }
  // Changes the entity's HP to `hp` through its own HP rules.
  static void SetHP(EntityBase* e, int64_t hp) { e->ChangeHP(nullptr, hp - e->m_EntityData->CurrentHP); }
  // Percent values count 10000 as the whole: a tag of 0.15 reads as 1500 here, and one of 0.02 as
  // 200.
  static int64_t AttackSpeedPercent(EntityBase* e) { return e->m_EntityData->attribute->AttackSpeed.ValuePercent(); }
  static int64_t AttackPercent(EntityBase* e) { return e->m_EntityData->attribute->AttackValue.ValuePercent(); }
  // Raises the run's room event with only the room's number filled in.
  static void NextRoom(int32_t id) {
    RoomGenerateBase::Room room;
    room.RoomID = id;
    GameLogic::Release()->Mode().OnGotoNextRoom(room);
  }
  // Compares whole texts, so a line that merely contains `text` does not count.
  bool Logged(const std::string& text) const {
    for (const std::string& l : lines)
      if (l == text) return true;
    return false;
  }
  // Grows through the whole test; a test that loops over cases has to clear it, or a line of an
  // earlier case would match.
  std::vector<std::string> lines;

 private:
  int listener_ = 0;
};

// ---- Watchers ---------------------------------------------------------------------------------------

TEST_F(WatcherAndMilestoneEffectsTest, AttackSpeedHoldsWhileHealthIsAtOrUnderTheThreshold) {
  EntityBase* e = WithHP(1001, 1000);
  SetHP(e, 400);                        // already low before the skill
  e->AddSkill(1103002);                 // 0.5 and 3000
  EXPECT_EQ(AttackSpeedPercent(e), 0);  // nothing until the next change
  struct Step {
    int64_t hp;
    int64_t bonus;
  };
  // Half of 1000 HP is 500, so 500 still earns the bonus and 501 does not. The step from 500 to
  // 300 stays under the threshold and must not add a second 3000; the last step shows that the
  // bonus can come back after it was lost.
  for (const Step& s : {Step{500, 3000}, Step{300, 3000}, Step{501, 0}, Step{900, 0}, Step{500, 3000}}) {
    SetHP(e, s.hp);
    EXPECT_EQ(AttackSpeedPercent(e), s.bonus) << "at " << s.hp;
  }
  // HP stands at 500 here, so the removal itself has to take the 3000 back.
  e->RemoveSkill(1103002);  // while it holds
  EXPECT_EQ(AttackSpeedPercent(e), 0);
  // A change far under the threshold would bring the bonus back if the effect still followed the
  // owner's health.
  SetHP(e, 100);
  EXPECT_EQ(AttackSpeedPercent(e), 0);
}

TEST_F(WatcherAndMilestoneEffectsTest, ResistanceAndItsLookHoldWhileTheOwnerStandsStill) {
  EntityBase* e = Make(1001);
  const auto resist = [e] { return e->m_EntityData->attribute->Damage_Resistance.ValuePercent(); };
  const int64_t before = resist();
  e->AddSkill(1103003);  // 2000
  EXPECT_EQ(resist(), before);
  e->OnMoveEvent.Invoke(false);
  e->OnMoveEvent.Invoke(false);  // twice still: once
  EXPECT_EQ(resist(), before + 2000);
  // Counts the live effect objects: the second still event may not spawn another one.
  EXPECT_EQ(Live("Effect/StandGuard"), 1);
  e->OnMoveEvent.Invoke(true);
  EXPECT_EQ(resist(), before);
  EXPECT_EQ(Live("Effect/StandGuard"), 0);
  // Standing still again before the removal leaves both the bonus and the effect object in place,
  // so the removal has to clear both.
  e->OnMoveEvent.Invoke(false);
  e->RemoveSkill(1103003);
  EXPECT_EQ(resist(), before);
  EXPECT_EQ(Live("Effect/StandGuard"), 0);
}

TEST_F(WatcherAndMilestoneEffectsTest, LowHealthGiftsComeOncePerInstall) {
  EntityBase* e = WithHP(1001, 1000);
  // The attack gift takes its size from this tag: 0.15 shows up as 1500 below.
  e->m_EntityData->AddOrUpdateTag("TalentLowHPAttack", 0, 0.15f);
  e->AddSkill(1108003);
  e->AddSkill(1108008);
  // One point above 30 % of 1000, so neither gift may come yet.
  SetHP(e, 301);
  EXPECT_FALSE(e->getBuffType(7102));
  EXPECT_EQ(AttackPercent(e), 0);
  SetHP(e, 300);  // exactly 30 %
  EXPECT_TRUE(e->getBuffType(7102));
  EXPECT_EQ(AttackPercent(e), 1500);
  // The buff is taken away by hand; otherwise one still held would hide whether the second fall in
  // health gives it again.
  Remove(e, 7102);
  // Health rises over the threshold and falls under it once more, which may not repeat a gift
  // within the same install.
  SetHP(e, 900);
  SetHP(e, 100);
  EXPECT_FALSE(e->getBuffType(7102));
  EXPECT_EQ(AttackPercent(e), 1500);
  // The attack bonus stays after uninstall; a new install can give again.
  e->RemoveSkill(1108008);
  EXPECT_EQ(AttackPercent(e), 1500);
  e->RemoveSkill(1108003);
  e->AddSkill(1108003);
  // HP was 100 at the new install and now rises to 200: a change that ends under the threshold is
  // enough, it need not come from above. The buff was removed earlier, so it can only be this
  // install's gift.
  SetHP(e, 200);
  EXPECT_TRUE(e->getBuffType(7102));
}

TEST_F(WatcherAndMilestoneEffectsTest, ADodgeGivesTheStrikeBackBuffOnlyWhenNotHeld) {
  EntityBase* e = Make(1001);
  EntityBase* enemy = Make(3002);
  e->m_EntityData->AddOrUpdateTag("MissMasterAttack", 0, 0.2f);
  e->AddSkill(1108006);
  // `real` is the HP change the hit really made, and `withSource` tells whether the hit names an
  // attacker.
  struct Case {
    const char* what;
    HitType type;
    int64_t real;
    bool withSource;
    bool gives;
  };
  // The first three cases each miss one condition, and the true dodge has to come last: all cases
  // share one entity, and the buff it gains would make any later check for no buff fail.
  for (const Case& c : {Case{"a blocked hit", HitType::Block, 0, true, false},
                        Case{"a dodge without a source", HitType::Miss, 0, false, false},
                        Case{"a miss that still hurt", HitType::Miss, -5, true, false},
                        Case{"a dodge", HitType::Miss, 0, true, true}}) {
    SCOPED_TRACE(c.what);
    HitStruct hit;
    if (c.withSource) hit.source = engine::Ref<EntityBase>(enemy);
    hit.type = c.type;
    hit.real_hit = c.real;
    e->m_EntityAction->OnHittedWithData.Run(hit);
    EXPECT_EQ(e->getBuffType(7105), c.gives);
  }
  // Reads Attack_Value, which is another attribute than the AttackValue behind AttackPercent.
  const auto strikeBack = [e] { return e->m_EntityData->attribute->Attack_Value.ValuePercent(); };
  const int64_t once = strikeBack();
  EXPECT_GT(once, 0);
  HitStruct dodge;
  dodge.source = engine::Ref<EntityBase>(enemy);
  dodge.type = HitType::Miss;
  // The bonus must be equal to `once` afterwards; a second buff on top of the first would raise
  // it.
  e->m_EntityAction->OnHittedWithData.Run(dodge);  // already held: nothing more
  EXPECT_EQ(strikeBack(), once);
}

TEST_F(WatcherAndMilestoneEffectsTest, KillingAnEliteOrABossHeals) {
  EntityBase* owner = WithHP(1001, 1000);
  owner->m_EntityData->AddOrUpdateTag("TalentKillBossHPRecover", 0, 0.1f);
  owner->AddSkill(1108009);
  struct Case {
    const char* what;
    int32_t charId;
    bool elite;
    int64_t blow;  // against 50 HP left
    bool heals;
  };
  // The target has 50 HP left, so a blow of -51 ends below zero and counts as a kill, while -50
  // ends at exactly 0 and does not.
  for (const Case& c : {Case{"a plain monster", 3002, false, -51, false}, Case{"an elite", 3002, true, -51, true},
                        Case{"a boss", 5021, false, -51, true}, Case{"a boss left at 0", 5021, false, -50, false},
                        Case{"a boss not killed", 5021, false, -10, false}}) {
    SCOPED_TRACE(c.what);
    // Set back for each case, since the heal of an earlier one would otherwise already lie above
    // 100.
    SetHP(owner, 100);
    EntityBase* target = Make(c.charId);
    if (c.charId == 5021) target->SetEntityType(EntityType::Boss);
    target->SetElite(c.elite);
    // Written directly and not through SetHP, so the target has exactly 50 left without its own HP
    // rules taking part.
    target->m_EntityData->CurrentHP = 50;
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(owner);
    hit.real_hit = c.blow;
    // The handlers get the hit and pass it on. The effect only looks at the blow, so real_hit has
    // to come back unchanged.
    EXPECT_EQ(owner->m_EntityAction->OnMakeHitWithData.Run(hit, target).real_hit, c.blow);
    EXPECT_EQ(owner->m_EntityData->CurrentHP > 100, c.heals);
  }
}

TEST_F(WatcherAndMilestoneEffectsTest, AnAttributesOnlyEffectGivesItsRowAndTakesItBack) {
  EntityBase* e = Make(1001, 100);
  e->AddSkill(1103004);
  // The row adds 15 to the base of 100, and the removal has to take off exactly that amount.
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 115);
  e->RemoveSkill(1103004);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 100);
}

TEST_F(WatcherAndMilestoneEffectsTest, ArgumentsThatAreMissingOrNotNumbersAreReportedAndGiveNothing) {
  EntityBase* e = WithHP(1001, 1000);
  e->AddSkill(1113002);  // "half", and no second argument
  EXPECT_EQ(Reports("SkillAlone3002: OnInstall SkillAlone3002 argument 0 is not a number: \"half\""), 1);
  EXPECT_EQ(Reports("SkillAlone3002: OnInstall SkillAlone3002 argument 1 is missing"), 1);
  // At 1 of 1000 HP a working threshold would long be passed, so a bonus of 0 shows that the badly
  // written skill gives nothing.
  SetHP(e, 1);
  EXPECT_EQ(AttackSpeedPercent(e), 0);
  e->AddSkill(1113001);  // no room number: it stays through room 0 only
  EXPECT_EQ(Reports("SkillAlone3001: OnInstall SkillAlone3001 argument 0 is missing"), 1);
  // Room 1 already lies past room 0, so the effect without a room number ends here, before the
  // next skill is added.
  NextRoom(1);
  e->AddSkill(1103004);  // the run goes on: other skills install as before
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 115);
}

// ---- Rooms and waves ---------------------------------------------------------------------------------

TEST_F(WatcherAndMilestoneEffectsTest, AFirstRoomsEffectEndsItselfPastItsRoom) {
  EntityBase* e = Make(1001, 100);
  e->AddSkill(1103001);  // through room 3
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 125);
  // Room 3 is the last one that still counts, so the 25 attack stays; room 4 is the first one past
  // it.
  NextRoom(3);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 125);
  NextRoom(4);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 100);
  // Another room and a removal follow after the effect has ended. Taking the bonus off a second
  // time would leave 75 and not 100.
  NextRoom(5);
  e->RemoveSkill(1103001);  // finds it uninstalled already
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), 100);
}

TEST_F(WatcherAndMilestoneEffectsTest, EveryNewRoomGivesTheHeroItsBuffs) {
  EntityBase* hero = Make(1001);
  EntityBase* partner = Make(1001);
  partner->AddSkill(1108004);  // the hero gets them, whoever holds the effect
  partner->AddSkill(1108005);
  // Installing gives nothing by itself; the buffs wait for the room event.
  EXPECT_FALSE(hero->getBuffType(7103));
  NextRoom(1);
  EXPECT_TRUE(hero->getBuffType(7103));
  EXPECT_TRUE(hero->getBuffType(7104));
  EXPECT_FALSE(partner->getBuffType(7103));
  // Cleared so that a buff found after room 2 could only be a new one.
  Remove(hero, 7103);
  Remove(hero, 7104);
  partner->RemoveSkill(1108004);
  partner->RemoveSkill(1108005);
  NextRoom(2);
  EXPECT_FALSE(hero->getBuffType(7103));
  EXPECT_FALSE(hero->getBuffType(7104));
}

TEST_F(WatcherAndMilestoneEffectsTest, ClearedWavesHealByTheTagRoundedHalfToEven) {
  struct Case {
    float tag;
    int32_t wave;
    const char* applied;  // none: no healing
  };
  // A tag of 0.025 is 2.5 percent and goes to 2, the even neighbour, while 0.035 is 3.5 percent
  // and goes to 4. Plain rounding up at the half would give 3 for the first. Wave 0 heals nothing
  // even with a valid tag.
  for (const Case& c : {Case{0.05f, 0, nullptr}, Case{0.05f, 1, "attr is HPRecover% + 5"},
                        Case{0.025f, 2, "attr is HPRecover% + 2"}, Case{0.035f, 3, "attr is HPRecover% + 4"}}) {
    SCOPED_TRACE(c.wave);
    lines.clear();
    EntityBase* e = WithHP(1001, 1000);
    SetHP(e, 100);
    e->m_EntityData->AddOrUpdateTag("WaveCompleteHPRecover", 0, c.tag);
    e->AddSkill(1108007);
    e->m_EntityAction->OnWaveCompleted.Invoke(c.wave);
    if (c.applied == nullptr) {
      EXPECT_EQ(e->m_EntityData->CurrentHP, 100);
    } else {
      EXPECT_TRUE(Logged(c.applied));
      EXPECT_TRUE(Logged("curWave is " + std::to_string(c.wave)));
      EXPECT_GT(e->m_EntityData->CurrentHP, 100);
    }
    e->RemoveSkill(1108007);
    SetHP(e, 100);
    // The wave number is raised by one so that the first case, too, asks with a wave that would
    // heal if the effect were still there.
    e->m_EntityAction->OnWaveCompleted.Invoke(c.wave + 1);
    EXPECT_EQ(e->m_EntityData->CurrentHP, 100);
  }
}

// ---- Growth and pets ---------------------------------------------------------------------------------

TEST_F(WatcherAndMilestoneEffectsTest, AttackSpeedIsPaidForEverySkillLearned) {
  EntityBase* e = Make(1001);
  e->m_EntityData->AddOrUpdateTag("SkillLearnAttackSpeedBoost", 0, 0.02f);
  // Learned before the paying effect, so their share has to be caught up when it is installed.
  for (int32_t id : {1000090, 1000091, 1000092}) e->AddSkill(id);
  e->AddSkill(1108001);  // the fourth: pays for all four at once
  // 4 skills at 200 each make 800; the effect's own skill is one of the four.
  EXPECT_EQ(AttackSpeedPercent(e), 800);
  e->AddSkill(1103004);
  EXPECT_EQ(AttackSpeedPercent(e), 1000);
  e->RemoveSkill(1108001);  // the bonus stays; no more payments
  e->RemoveSkill(1103004);
  // Learned again after the effect is gone: a payment would give 1200.
  e->AddSkill(1103004);
  EXPECT_EQ(AttackSpeedPercent(e), 1000);
}

TEST_F(WatcherAndMilestoneEffectsTest, AttackIsPaidForEveryExtraBulletOfTheVolley) {
  EntityBase* e = Make(1001);
  EntityData& d = *e->m_EntityData;
  d.AddOrUpdateTag("BulletNumAttackBoost", 0, 0.1f);
  const EntityAttributeBase& a = *d.attribute;
  // Bullets beyond the volley's own one. Side and for-side values count twice: 1 forward and 1
  // side make 1 + 2 - 1 = 2.
  const auto extra = [&a] {
    return a.Bullet_Forward.ValueLong() + a.Bullet_Backward.ValueLong() + a.Bullet_Continue.ValueLong() +
           2 * (a.Bullet_Side.ValueLong() + a.Bullet_ForSide.ValueLong()) - 1;
  };
  // One forward bullet and nothing else beside the volley's own: paid for
  // from the start.
  d.ExcuteAttributes("BulletForward", 1 - a.Bullet_Forward.ValueLong());
  d.ExcuteAttributes("BulletContinue", -a.Bullet_Continue.ValueLong());
  // An ASSERT, as the counts below all start from zero; side bullets the entity already had would
  // shift them.
  ASSERT_EQ(extra(), 0);
  e->AddSkill(1108002);
  EXPECT_EQ(AttackPercent(e), 0);
  d.ExcuteAttributes("BulletForward", 1);  // count 1: still paid for
  e->AddSkill(1000090);
  EXPECT_EQ(AttackPercent(e), 0);
  d.ExcuteAttributes("BulletForward", -1);
  // One forward bullet is swapped for a side value, which lifts the count from 1 to 2. The first
  // extra is free, so one payment of 0.1 is due, read as 1000.
  d.ExcuteAttributes("BulletSide", 1);  // count 2: one more paid
  e->AddSkill(1000091);
  EXPECT_EQ(AttackPercent(e), 1000);
  d.ExcuteAttributes("BulletSide", -1);  // fewer later: nothing taken back
  e->AddSkill(1000092);
  EXPECT_EQ(AttackPercent(e), 1000);
}

TEST_F(WatcherAndMilestoneEffectsTest, PetsOfTheNamedKindGetAttackAndBuffsOnceAtInstall) {
  EntityBase* hero = Make(1001, 100);
  EntityBase* owner = Make(1001);
  std::vector<EntityBase*> pets = {Make(3002), Make(3002), Make(3003)};
  for (EntityBase* p : pets) owner->m_EntityData->mBabies.emplace_back(p);
  const auto attack = [](EntityBase* p) { return p->m_EntityData->attribute->AttackValue.ValueCount(); };
  const int64_t before = attack(pets[0]);
  // 30 percent of the hero's base attack, not the owner's, cut to a whole number. That is why hero
  // and owner are two entities here.
  const auto share = static_cast<int64_t>(30 * 0.01f * static_cast<float>(hero->m_EntityData->GetAttackBase(0)));

  owner->AddSkill(1107001);  // 3002 and 30
  EXPECT_EQ(attack(pets[0]), before + share);
  EXPECT_EQ(attack(pets[1]), before + share);
  EXPECT_EQ(attack(pets[2]), before);
  // Joins after the attack skill was installed. It gets no share later on, which shows that pets
  // are looked up only at the install.
  EntityBase* late = Make(3002);
  owner->m_EntityData->mBabies.emplace_back(late);
  owner->AddSkill(1117001);  // one argument: pets of id 0 only
  EXPECT_EQ(attack(late), before);
  // Installing another skill may not pay the first pets a second time.
  EXPECT_EQ(attack(pets[0]), before + share);

  owner->AddSkill(1117002);  // one argument: no pet of id 0
  for (EntityBase* p : pets) EXPECT_FALSE(p->getBuffType(10006));
  owner->AddSkill(1107002);  // 3002 and 10006
  EXPECT_TRUE(pets[0]->getBuffType(10006));
  // This pet came too late for the attack share but is there when the buff skill is installed, so
  // it does get the buff.
  EXPECT_TRUE(late->getBuffType(10006));
  EXPECT_FALSE(pets[2]->getBuffType(10006));
  owner->RemoveSkill(1107002);  // the buff is not taken back
  EXPECT_TRUE(pets[0]->getBuffType(10006));
}

}  // namespace
}  // namespace skilltest
