// Shields and room entries on live entities with their table rows: count
// shields that add up or are renewed to one by a room or a boss room, value
// shields refilled by a room or the angel's window, the bonus that lasts a
// while after each room entry (one copy at most), buffs laid at each entry,
// the shield renewed by monster deaths, and the room-entry bonus's faults
// reported with nothing hooked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1005_1104.h"
#include "skills/effects/SkillAlone1108.h"

namespace skilltest {
namespace {

class ShieldAndRoomEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();
    hero = Make(1001, 100);
    monster = Make(3002);
    hero->m_EntityData->ExcuteAttributes("HPMax", 1000);
    hero->m_EntityData->Reborn();
  }
  void Fresh() {
    TearDown();
    SetUp();
  }
  static void NextRoom() { GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }
  int64_t Count() const { return hero->m_EntityData->GetShieldCount(); }
  int64_t Attack() const { return hero->m_EntityData->attribute->AttackValue.ValueLong(); }
  static bool Has(EntityBase* e, int32_t buff) { return Buffs(e) != nullptr && Buffs(e)->CheckBuffByID(buff); }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
};

TEST_F(ShieldAndRoomEffectsTest, CountShieldsAddUpAndRenewToOneAtTheirOccasion) {
  struct Case {
    const char* what;
    int32_t skill;  // its count in the row
    std::function<void(EntityBase*)> occasion;
    int64_t installed;
    int64_t after;
  };
  const std::vector<Case> cases = {
      {"kept: three blows, untouched by a room", 1101005, [](EntityBase*) { NextRoom(); }, 3, 3},
      {"renewed to one at each room", 1101038, [](EntityBase*) { NextRoom(); }, 3, 1},
      {"renewed to one in the boss room", 1101051, [](EntityBase* h) { h->OnInBossRoom.Invoke(); }, 2, 1},
      {"the boss-room shield ignores a plain room", 1101051, [](EntityBase*) { NextRoom(); }, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(c.skill);
    EXPECT_EQ(Count(), c.installed);
    c.occasion(hero);
    EXPECT_EQ(Count(), c.after);
    hero->RemoveSkill(c.skill);
    c.occasion(hero);
    EXPECT_LE(Count(), c.after);  // nothing renews it any more
  }
  // Two skills add up at install.
  Fresh();
  hero->AddSkill(1101005);
  hero->AddSkill(1101038);
  EXPECT_EQ(Count(), 6);
}

TEST_F(ShieldAndRoomEffectsTest, ValueShieldsRefillAtTheirOccasion) {
  struct Case {
    const char* what;
    int32_t skill;
    std::function<void(EntityBase*)> occasion;
  };
  for (const Case& c :
       {Case{"at each room", 1101039, [](EntityBase*) { NextRoom(); }},
        Case{"when the angel's window closes", 1101050, [](EntityBase* h) { h->OnMissAngel.Invoke(); }}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(c.skill);
    EntityData& d = *hero->m_EntityData;
    EXPECT_EQ(d.attribute->Shield.ValueLong(), 200);
    d.ResetShieldHitValue();
    d.UpdateShieldValueChange(-150);
    EXPECT_EQ(d.Shield_CurrentHitValue, 50);
    c.occasion(hero);
    EXPECT_EQ(d.Shield_CurrentHitValue, 200);
    hero->RemoveSkill(c.skill);
    EXPECT_EQ(d.attribute->Shield.ValueLong(), 0);
  }
}

TEST_F(ShieldAndRoomEffectsTest, TheRoomEntryBonusLastsFromTheFirstEntryOnly) {
  const int64_t base = Attack();
  hero->AddSkill(1101084);  // 5 s of Attack% + 20
  EXPECT_EQ(Attack(), base);
  NextRoom();
  const int64_t raised = Attack();
  EXPECT_GT(raised, base);
  StepSeconds(3);
  NextRoom();  // a second entry does not stack
  EXPECT_EQ(Attack(), raised);
  StepSeconds(1.9f);
  EXPECT_EQ(Attack(), raised);
  StepSeconds(0.2f);  // 5 s after the first entry
  EXPECT_EQ(Attack(), base);
  // The second entry's wait ends later and finds nothing to take back.
  StepSeconds(3.5f);
  EXPECT_EQ(Attack(), base);
  // Taken back at once when the skill goes.
  NextRoom();
  EXPECT_GT(Attack(), base);
  hero->RemoveSkill(1101084);
  EXPECT_EQ(Attack(), base);
  StepSeconds(6);
  EXPECT_EQ(Attack(), base);
}

TEST_F(ShieldAndRoomEffectsTest, RoomEntriesLayTheirBuffs) {
  struct Case {
    const char* what;
    int32_t skill;
    int32_t buff;
  };
  for (const Case& c : {Case{"the bonus with its buff", 1141084, 2057}, Case{"buff from the first foe", 1101096, 2071},
                        Case{"quickened", 1101104, 2029}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->SetHatredTarget(monster);
    hero->AddSkill(c.skill);
    EXPECT_FALSE(Has(hero, c.buff));
    NextRoom();
    EXPECT_TRUE(Has(hero, c.buff));
  }
}

TEST_F(ShieldAndRoomEffectsTest, EachListedSkillGrantsItsAttackBonusOnce) {
  for (bool& g : SkillAlone1099::granted) g = false;
  const int64_t base = hero->m_EntityData->attribute->Attack_Value.ValuePercent();
  hero->AddSkill(1000156);
  hero->AddSkill(1101099);
  ASSERT_NE(std::find(hero->GetSkillList().begin(), hero->GetSkillList().end(), 1000156), hero->GetSkillList().end());
  NextRoom();
  const int64_t one = hero->m_EntityData->attribute->Attack_Value.ValuePercent();
  EXPECT_GT(one, base);
  NextRoom();  // no more for the same skill
  EXPECT_EQ(hero->m_EntityData->attribute->Attack_Value.ValuePercent(), one);
  hero->AddSkill(1000165);  // a second listed skill: its own bonus
  NextRoom();
  EXPECT_EQ(hero->m_EntityData->attribute->Attack_Value.ValuePercent() - one, one - base);
  for (bool& g : SkillAlone1099::granted) g = false;
}

TEST_F(ShieldAndRoomEffectsTest, TheRoomEntryBonusReportsItsFaultsAndHooksNothing) {
  struct Case {
    int32_t skill;
    const char* report;
  };
  for (const Case& c : {Case{1111084, "SkillID:1111084 args.length:1 != 2"},
                        Case{1121084, "SkillID:1121084 args[0] is not a float type."},
                        Case{1131084, "SkillID:1131084 args[1] is null."}}) {
    SCOPED_TRACE(c.report);
    Fresh();
    const int64_t base = Attack();
    hero->AddSkill(c.skill);
    EXPECT_EQ(Reports(c.report), 1);
    NextRoom();
    EXPECT_EQ(Attack(), base);
    EXPECT_FALSE(Has(hero, 2057));
    hero->RemoveSkill(c.skill);
  }
}

TEST_F(ShieldAndRoomEffectsTest, MonsterDeathsByAnyoneRenewTheKillCountShield) {
  const auto die = [] { GameLogic::MonsterDead(std::vector<std::string>{"3002", "", "", "", "", ""}); };
  hero->AddSkill(1101108);  // three deaths in a normal run
  auto* shield =
      dynamic_cast<SkillAlone1108*>(dynamic_cast<SkillBase*>(hero->GetCurSkill(1101108))->Effects().front().get());
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->targetCount, 3);
  die();
  die();
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Live("Effect/KillWard"), 0);
  die();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Live("Effect/KillWard"), 1);
  EXPECT_EQ(shield->curCount, 0);
  // A blow spends the shield and hides the look; three more deaths renew both.
  EXPECT_TRUE(hero->m_EntityData->GetCanShieldCount());
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Live("Effect/KillWard"), 0);
  for (int k = 0; k < 3; ++k) die();
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(Live("Effect/KillWard"), 1);
  // Another game-wide listener hears the same deaths.
  int heard = 0;
  struct Ear {
    int* n;
    void Hear() { ++*n; }
  } ear{&heard};
  GameLogic::entityDeadAction.Add({&ear, &Ear::Hear});
  die();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(shield->curCount, 1);
  GameLogic::entityDeadAction.Remove({&ear, &Ear::Hear});
  // Taken back: the look goes, and later deaths reach no listener of the
  // gone effect (the sanitiser tree sees any that would).
  hero->RemoveSkill(1101108);
  EXPECT_EQ(Live("Effect/KillWard"), 0);
  for (int k = 0; k < 3; ++k) die();
  EXPECT_EQ(Live("Effect/KillWard"), 0);
}

TEST_F(ShieldAndRoomEffectsTest, AKillCountShieldWithABadArgumentHooksNothing) {
  hero->AddSkill(1111108);
  auto* shield =
      dynamic_cast<SkillAlone1108*>(dynamic_cast<SkillBase*>(hero->GetCurSkill(1111108))->Effects().front().get());
  ASSERT_NE(shield, nullptr);
  EXPECT_FALSE(shield->bInit);
  for (int k = 0; k < 4; ++k) GameLogic::MonsterDead(std::vector<std::string>{"3002", "", "", "", "", ""});
  EXPECT_EQ(Count(), 0);
}

}  // namespace
}  // namespace skilltest
