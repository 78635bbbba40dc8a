// The level-up skill pool of a running headless chapter: the effect and buff
// skills of the content are in the hero's pool with their names and icons,
// the choice draws offer them, and a skill taken from the pool acts on the
// run's hero and monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

class LevelUpPoolInGameTest : public InGameFixture {
 protected:
  static bool InPool(const EntityHero* hero, int32_t id) {
    return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
  }
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("AddSkill") != std::string::npos || p.find("has no row") != std::string::npos ||
          p.find("Buff") != std::string::npos || p.find("Skill") != std::string::npos)
        out.push_back(p);
    return out;
  }
};

// One skill of each kind the pool now holds: defence, ball, hit rider, element
// grant, weapon look, room and growth effects, pets, and the buff skills.
const std::vector<int32_t> kPoolSkills = {1101138, 1101147, 1102038, 1102042, 1102700, 1109001,
                                          1109200, 1103002, 1108007, 1107001, 1201009, 1201015,
                                          1202045, 1202066, 1103031, 1101016, 1102174};

TEST_F(LevelUpPoolInGameTest, ThePoolOffersTheEffectAndBuffSkillsWithANameAndAnIcon) {
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  for (int32_t id : kPoolSkills) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(InPool(hero, id));
    EXPECT_GT(hero->SkillWeight(id), 0);
    EXPECT_FALSE(LanguageManager::Instance().GetSkillName(id).empty());
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
  // The choice's weighted draws offer effect and buff skills beside the
  // attribute skills (ids below 1100000).
  std::set<int32_t> offered;
  for (int choice = 0; choice < 10; ++choice)
    for (int32_t id : hero->GetSkill9()) offered.insert(id);
  EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](int32_t id) { return id > 1100000; }));
  EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [](int32_t id) { return id < 1100000; }));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

struct PoolLearnCase {
  int32_t skill;
  const char* what;
  // Checks the effect on the run's hero and a monster beside it.
  std::function<void(EntityHero*, EntityMonsterBase*)> acts;
};

TEST_F(LevelUpPoolInGameTest, ASkillTakenFromThePoolLeavesItAndActs) {
  const std::vector<PoolLearnCase> cases = {
      {1201009, "the frost aura stays on the hero",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_TRUE(h->getBuffType(1009)); }},
      {1201015, "the turret stays on the hero",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_TRUE(h->getBuffType(1015)); }},
      {1202045, "the thunder ring stays on the hero",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_TRUE(h->getBuffType(2045)); }},
      {1102042, "thunder hits grow by half",
       [](EntityHero* h, EntityMonsterBase* m) {
         HitStruct thunder;
         thunder.source = engine::Ref<EntityBase>(h);
         thunder.real_hit = -100;
         thunder.element = EElementType::eThunder;
         EXPECT_EQ(h->m_EntityAction->OnMakeHitWithData.Run(thunder, m).real_hit, -150);
       }},
      {1101140, "blows taken build up the dodge",
       [](EntityHero* h, EntityMonsterBase* m) {
         const float miss = h->m_EntityData->attribute->MissRate.Value;
         h->ChangeHP(m, -10);
         EXPECT_GT(h->m_EntityData->attribute->MissRate.Value, miss);
       }},
  };
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  for (const PoolLearnCase& c : cases) {
    SCOPED_TRACE(c.what);
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, c.skill));
    // The way the choice window hands over the picked skill.
    hero->LearnSkill(c.skill);
    hero->checkUpdateSkill();
    EXPECT_FALSE(InPool(hero, c.skill));
    EXPECT_NE(std::find(hero->GetSkillList().begin(), hero->GetSkillList().end(), c.skill), hero->GetSkillList().end());
    c.acts(hero, monster);
  }
  for (int frame = 0; frame < 60; ++frame) game->StepHeadless();
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

}  // namespace
