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
#include "framework/util/ContentUseLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Lab_talent.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Skill_slotout.h"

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

// The first family's steps, walked through the game's own pool from the step
// that the first choice offers: each step is offered only once the one before
// it is held, and each takes hold on the hero when learned, the sharp eye's
// critical chance among them.
TEST_F(LevelUpPoolInGameTest, TheFirstFamilysStepsAreOfferedInTurnAndEachTakesHold) {
  Zek::Util::ContentUseLog::Enable(true);
  Zek::Util::ContentUseLog::Clear();
  EntityHero* hero = Hero();
  const std::vector<int32_t> steps = {1001, 1002, 1003, 1004, 1005, 1006};
  hero->LearnSkill(steps.front());
  for (size_t i = 1; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i]);
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, steps[i]));
    for (size_t later = i + 1; later < steps.size(); ++later) EXPECT_FALSE(InPool(hero, steps[later])) << steps[later];
    const int64_t critical = hero->m_EntityData->attribute->CritRate.ValuePercent();
    hero->LearnSkill(steps[i]);
    if (steps[i] == 1004) {
      EXPECT_GT(hero->m_EntityData->attribute->CritRate.ValuePercent(), critical);
    }
  }
  const std::string used = Zek::Util::ContentUseLog::Text();
  Zek::Util::ContentUseLog::Enable(false);
  for (int32_t id : steps)
    EXPECT_NE(used.find("skill " + std::to_string(id) + " loaded acted"), std::string::npos) << id;
  EXPECT_EQ(Problems("names no attribute"), 0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// Every attribute that the content's skills, buffs, lab talents and cards
// raise is one the hero knows, so none of them is refused whole when it is
// learned or sent (a misspelt name makes a skill install nothing).
TEST_F(LevelUpPoolInGameTest, EveryAttributeTheContentRaisesNamesOneTheHeroKnows) {
  EntityHero* hero = Hero();
  TableTool::LocalModelManager& tables = TableTool::LocalModelManager::Instance();
  std::vector<std::string> unknown;
  auto check = [&](const std::string& where, const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
      if (t.find("SP:") == std::string::npos && !hero->m_EntityData->CheckAttributeString(t))
        unknown.push_back(where + ": " + t);
  };
  for (const auto& row : tables.Skill_skill()->GetAllBeans())
    if (row) check("skill " + std::to_string(row->SkillID), row->Attributes);
  for (const auto& row : tables.Buff_alone()->GetAllBeans())
    if (row) check("buff " + std::to_string(row->BuffID), row->Attributes);
  for (const auto& row : tables.Lab_talent()->GetAllBeans())
    if (row) check("talent " + std::to_string(row->TalentID), row->BaseAttributes);
  for (const auto& row : tables.Skill_slotout()->GetAllBeans())
    if (row) check("card " + std::to_string(row->GroupID), row->BaseAttributes);
  EXPECT_EQ(unknown, std::vector<std::string>{});
}

}  // namespace
