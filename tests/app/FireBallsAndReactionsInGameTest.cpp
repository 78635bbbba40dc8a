// The fire balls, the low-health rally, the room-entry rush, the walking
// volley and the room ward in a running headless chapter: each is a named
// skill of the level-up pool with its icon, taken the way the choice window
// hands a skill over, and acting on the run's hero and monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/MoveControl.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1005_1104.h"
#include "skills/effects/SkillAlone1037_1102.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/generated/Weapon_weapon.h"
#include "tables/generated/Weapon_weaponModel.h"
#include "weapons/BulletBase.h"

namespace {

// Puts skills to work in a live run: a test teaches the hero a skill, sets off its trigger by hand
// (an event, a health change, a room entry, a movement flag) and reads the outcome from bullets,
// attributes, buffs or the effect object itself. The helpers look at the run afresh on each call,
// so wait conditions can poll them between steps. Durations are differences of Now(), so the start
// has to be read right beside the trigger, with no step in between.
class FireBallsAndReactionsInGameTest : public InGameFixture {
 protected:
  // Filters the live bullet objects by id and by the hero as owner, so a monster's bullet of the
  // same id is not counted, nor is an object that exists but is switched off.
  static std::vector<BulletBase*> InFlight(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == id && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }
  // Finds the first effect of the wanted type inside a learned skill. Null means the skill is not
  // in the list, is not a SkillBase, or holds no such effect, so callers assert on the result
  // before using it. The skill keeps ownership of the effect.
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
  // Steps until the run enters its next room.
  bool NextRoom() {
    int rooms = 0;
    ReleaseModeManager* mode = GameLogic::Release()->ModeIfAny();
    if (mode == nullptr) return false;
    const int32_t token = mode->SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
    StepUntil([&rooms] { return rooms > 0; });
    // The handler refers to the local counter, so it must be removed before this function returns,
    // also when the wait ended without a new room.
    mode->UnsubscribeGotoNextRoom(token);
    return rooms > 0;
  }
  int64_t Attack() const { return Hero()->m_EntityData->attribute->AttackValue.ValueLong(); }
};

const std::vector<int32_t> kFireBallSkills = {1102026, 1101081, 1101084, 1101037, 1101038};

TEST_F(FireBallsAndReactionsInGameTest, TheSkillsAreNamedPoolSkillsWithIcons) {
  auto* pool = TableTool::LocalModelManager::Instance().Skill_slotin();
  for (int32_t id : kFireBallSkills) {
    SCOPED_TRACE(id);
    EXPECT_NE(pool->GetBeanById(id), nullptr);
    // A row of weight 0 would pass the check above, so the weight is asked for as well.
    EXPECT_GT(pool->GetWeightBySkillId(id, 2, 0), 0);
    EXPECT_FALSE(LanguageManager::Instance().GetSkillName(id).empty());
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
}

TEST_F(FireBallsAndReactionsInGameTest, ACriticalArrowCallsDownAFireBallOnAMonster) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  hero->LearnSkill(1102026);
  const TableTool::Weapon_weapon* bow =
      hero->m_Weapon ? TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(hero->m_Weapon->m_WeaponID)
                     : nullptr;
  ASSERT_NE(bow, nullptr);
  // The hit keeps only a pointer to this struct, so it has to outlive the event raised below.
  const HitBulletStruct arrow{bow, nullptr};
  HitStruct hit;
  hit.source = engine::Ref<EntityBase>(hero);
  // Damage is a negative number here, as in the ChangeHP calls of the next test.
  hit.before_hit = hit.real_hit = -10;
  hit.type = HitType::Crit;
  hit.bulletdata = &arrow;
  // Raising the event directly makes the critical hit certain, with no arrow to fly and no chance
  // to roll.
  hero->m_EntityAction->OnMakeHitWithData.Run(hit, monster);
  // Nothing may be in flight yet: the ball comes about 0.6 s after the hit, which the wait below
  // measures.
  EXPECT_TRUE(InFlight(5473).empty());
  const float start = Now();
  ASSERT_TRUE(StepUntil([] { return !InFlight(5473).empty(); }, 120));
  EXPECT_NEAR(Now() - start, 0.6f, 0.1f);
  const int64_t attack = Attack();
  // One and a half times the attack, halves rounded up: an attack of 100 gives 301 / 2 = 150, one
  // of 101 gives 304 / 2 = 152.
  for (BulletBase* b : InFlight(5473)) EXPECT_EQ(b->mBulletTransmit.GetAttack(), (attack * 3 + 1) / 2);
  EXPECT_EQ(Problems("Skill"), 0);
}

TEST_F(FireBallsAndReactionsInGameTest, TheRallyTheRushAndTheWardActOnTheHero) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  // The rally: below 30 % health the attack rises, and falls again above.
  const int64_t base = Attack();
  hero->LearnSkill(1101081);
  EXPECT_EQ(Attack(), base);
  EntityData& d = *hero->m_EntityData;
  // Brings health down to a fifth of the maximum: with 900 of 1000 left the change is -(900 - 200)
  // = -700, leaving 200, or 20 %.
  hero->ChangeHP(monster, -(d.CurrentHP - d.MaxHP / 5));
  EXPECT_GT(Attack(), base);
  // Half the maximum on top of that fifth makes about 70 %, well over the threshold. It also keeps
  // the rally out of the attack compared after the room entry.
  hero->ChangeHP(monster, d.MaxHP / 2);
  EXPECT_EQ(Attack(), base);

  // The rush and the ward: at the next room the attack rises for a while and
  // the hero holds one blow's shield.
  hero->LearnSkill(1101084);
  hero->LearnSkill(1101038);
  // Both skills act on entering a room, so they are learned before this wait.
  ASSERT_TRUE(NextRoom());
  EXPECT_GT(Attack(), base);
  EXPECT_EQ(d.GetShieldCount(), 1);
  // The bonus first goes 5 s after the entry, whatever rooms follow.
  auto* rush = EffectOf<SkillAlone1084>(hero, 1101084);
  ASSERT_NE(rush, nullptr);
  // Without this check a bonus that was never added would end the wait below at once.
  ASSERT_TRUE(rush->bAddAttribute);
  const float entered = Now();
  ASSERT_TRUE(StepUntil([&] { return !rush->bAddAttribute; }, 600));
  EXPECT_NEAR(Now() - entered, 5.0f, 0.1f);
  EXPECT_EQ(Problems("Skill"), 0);
}

TEST_F(FireBallsAndReactionsInGameTest, WalkingFiresVolleysAndStandingKeepsTheRest) {
  EntityHero* hero = Hero();
  hero->LearnSkill(1101037);  // every 0.5 s of walking
  auto* volley = EffectOf<SkillAlone1037>(hero, 1101037);
  ASSERT_NE(volley, nullptr);
  auto* move = dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get());
  ASSERT_NE(move, nullptr);
  // Movement is set by hand, so the walking time is exactly what the test gives it.
  move->SetMovingInternal(false);
  Step(30);
  EXPECT_EQ(volley->index, 0);
  move->SetMovingInternal(true);
  const float start = Now();
  StepUntil([&] { return Now() - start >= 1.2f; });
  move->SetMovingInternal(false);
  // In 1.2 s of walking the 0.5 s interval fills twice, at 0.5 and 1.0, and leaves 1.2 - 2 * 0.5 =
  // 0.2 s on the timer.
  EXPECT_EQ(volley->index, 2);
  EXPECT_NEAR(volley->time, 0.2f, 0.05f);
  Step(30);
  EXPECT_EQ(volley->index, 2);
  EXPECT_EQ(Problems("Skill"), 0);
}

TEST_F(FireBallsAndReactionsInGameTest, AKillDebuffsTheMonstersBesideTheCorpse) {
  EntityHero* hero = Hero();
  std::vector<EntityMonsterBase*> monsters = Monsters();
  if (monsters.size() < 2) {
    ASSERT_TRUE(StepUntil([this] { return Monsters().size() >= 2; }));
    monsters = Monsters();
  }
  EntityMonsterBase* dead = monsters[0];
  EntityMonsterBase* beside = monsters[1];
  // One unit away, well inside the skill's range of 3.
  beside->SetPosition(dead->position() + engine::Vector3{1, 0, 0});
  Step(1);
  hero->AddSkill(1101064);  // range 3, debuff 2048
  // Only the death event is raised; the monster itself is not killed, so its buffs can still be
  // asked for.
  hero->OnMonsterDeadAction.Invoke(dead);
  EXPECT_TRUE(beside->getBuffType(2048));
  // The corpse lies at the centre of the range, yet must be left out itself.
  EXPECT_FALSE(dead->getBuffType(2048));
  EXPECT_FALSE(hero->getBuffType(2048));
  EXPECT_EQ(Problems("Skill"), 0);
}

}  // namespace
