// The hit-modifier effects on live entities through their life rules: the
// softened first blow of each attacker per room, the healing dodge, the dodge
// that builds up to its cap and goes at the first dodge (and with the
// effect), the buffs laid by the owner's blows and the doubled blows.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"

namespace skilltest {
namespace {

class HitModifierEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();  // the room event is there before skills install
    hero = Make(1001);
    hero->m_EntityData->ExcuteAttributes("HPMax", 10000);
    hero->m_EntityData->Reborn();
  }
  // A skill blow of `value` from `source`, through the target's life rules;
  // answers the HP the target lost.
  static int64_t Blow(EntityBase* target, EntityBase* source, int64_t value) {
    const int64_t before = target->m_EntityData->CurrentHP;
    const HitStruct hit = GameLogic::GetHitStruct(source, value, HitType::Normal, nullptr, HitSourceType::eSkill,
                                                  EElementType::eNone, 0, 0);
    target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
    return before - target->m_EntityData->CurrentHP;
  }
  // The owner's outgoing chain on a hit of `value` by `source`.
  static HitStruct Dealt(EntityBase* owner, EntityBase* source, EntityBase* target, int64_t value) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(source);
    hit.before_hit = hit.real_hit = value;
    return owner->m_EntityAction->OnMakeHitWithData.Run(hit, target);
  }
  static float Miss(EntityBase* e) { return e->m_EntityData->attribute->MissRate.Value; }
  static void NextRoom() { GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }

  EntityBase* hero = nullptr;
};

TEST_F(HitModifierEffectsTest, EachAttackersFirstDamagingBlowInARoomIsSoftened) {
  struct Case {
    int32_t skill;
    int64_t first;  // of a blow of 100
  };
  for (const Case& c : {Case{1101138, 80}, Case{1111138, 50}}) {
    SCOPED_TRACE(c.skill);
    EntityBase* a = Make();
    EntityBase* b = Make();
    hero->AddSkill(c.skill);
    EXPECT_EQ(Blow(hero, a, -100), c.first);
    EXPECT_EQ(Blow(hero, a, -100), 100);
    EXPECT_EQ(Blow(hero, b, -100), c.first);    // another attacker
    EXPECT_EQ(Blow(hero, nullptr, -100), 100);  // no attacker
    NextRoom();
    EXPECT_EQ(Blow(hero, a, -100), c.first);
    hero->RemoveSkill(c.skill);
    NextRoom();
    EXPECT_EQ(Blow(hero, a, -100), 100);
    hero->m_EntityData->Reborn();
  }
}

TEST_F(HitModifierEffectsTest, ASureDodgeTurnsEveryBlowIntoAMissThatHeals) {
  EntityBase* monster = Make();
  hero->m_EntityData->CurrentHP = 5000;
  hero->AddSkill(1101139);
  // 3 % of base HP back on each blow, none lost.
  const int64_t healed = -Blow(hero, monster, -100);
  EXPECT_GT(healed, 0);
  EXPECT_EQ(-Blow(hero, monster, -100), healed);
  const int64_t after = hero->m_EntityData->CurrentHP;
  EXPECT_EQ(Blow(hero, nullptr, -100), 100);  // a blow without a source is whole
  hero->RemoveSkill(1101139);
  EXPECT_EQ(Blow(hero, monster, -100), 100);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, after - 200);
}

TEST_F(HitModifierEffectsTest, DodgeBuildsUpFromBlowsToItsCapAndGoesAtTheFirstDodge) {
  EntityBase* monster = Make();
  struct Case {
    int32_t skill;
    float start;               // the owner's own dodge rate
    std::vector<float> after;  // the rate after each blow
  };
  const Case cases[] = {
      {1101140, 0, {0.05f, 0.10f, 0.15f}},
      {1101140, 0.68f, {0.70f, 0.70f}},
      {1101140, 0.75f, {0.75f}},
      {1101142, 0.1f, {0.2f, 0.3f, 0.3f}},  // its own step and cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.skill << " from " << c.start);
    EntityBase* e = Make(1001);
    e->m_EntityData->ExcuteAttributes("HPMax", 10000);
    e->m_EntityData->Reborn();
    const float base = Miss(e);
    e->m_EntityData->ExcuteAttributes("MissRate%", static_cast<int64_t>(std::llround(c.start * 10000)));
    const float own = Miss(e);
    ASSERT_NEAR(own - base, c.start, 1e-4f);
    e->AddSkill(c.skill);
    for (float rate : c.after) {
      e->ChangeHP(monster, -10);
      EXPECT_NEAR(Miss(e) - base, rate, 2e-4f);  // the gain is cut to whole 1/10000
    }
    // A dodge takes all of the gained dodge back.
    HitStruct miss;
    miss.source = engine::Ref<EntityBase>(monster);
    miss.type = HitType::Miss;
    e->m_EntityAction->OnHittedWithData.Run(miss);
    EXPECT_NEAR(Miss(e), own, 1e-4f);
    // Gained again, then given back when the effect goes.
    e->ChangeHP(monster, -10);
    e->RemoveSkill(c.skill);
    EXPECT_NEAR(Miss(e), own, 1e-4f);
  }
}

TEST_F(HitModifierEffectsTest, TheOwnersDamagingBlowsLayBuffsAndAreDoubled) {
  struct Case {
    int32_t skill;
    int64_t dealt;   // of a blow of -100 by the owner
    bool ownerBuff;  // 2001 on the owner
    bool targetBuff;
  };
  const Case cases[] = {
      {1101143, -100, true, false},  {1101144, -100, false, true},  {1111144, -100, false, false},  // chance 0
      {1101147, -200, false, false}, {1111147, -100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EntityBase* owner = Make(3002);
    EntityBase* target = Make(3002);
    owner->AddSkill(c.skill);
    EXPECT_EQ(Dealt(owner, owner, target, 50).real_hit, 50);  // a heal passes untouched
    EXPECT_FALSE(owner->getBuffType(2001) || target->getBuffType(2001));
    EXPECT_EQ(Dealt(owner, owner, target, -100).real_hit, c.dealt);
    EXPECT_EQ(owner->getBuffType(2001), c.ownerBuff);
    EXPECT_EQ(target->getBuffType(2001), c.targetBuff);
    owner->RemoveSkill(c.skill);
    Remove(owner, 2001);
    Remove(target, 2001);
    EXPECT_EQ(Dealt(owner, owner, target, -100).real_hit, -100);
    EXPECT_FALSE(owner->getBuffType(2001) || target->getBuffType(2001));
  }
}

}  // namespace
}  // namespace skilltest
