// The texts chapter 1 shows, in English: every skill's name and description
// on the skill choice, the battle screens' own texts and the chapter's name.
#include <gtest/gtest.h>

#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/core/Engine.h"
#include "tables/TableSource.h"
#include "tables/generated/Language_lauguageModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"

namespace {

using TableTool::LocalModelManager;

class ChapterTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  }
  void TearDown() override {
    TableTool::TableSource::SetContentRoot("");
    engine::Engine::Instance().Reset();
  }
};

TEST_F(ChapterTextsTest, EverySkillHasANameAndADescription) {
  LanguageManager& lang = LanguageManager::Instance();
  for (const auto& skill : LocalModelManager::Instance().Skill_skill()->GetAllBeans()) {
    // A skill with icon 0 only carries an effect: it is never shown.
    if (skill->SkillIcon == 0) continue;
    SCOPED_TRACE("skill " + std::to_string(skill->SkillID));
    const std::string icon = std::to_string(skill->SkillIcon);
    const std::string name = lang.GetSkillName(skill->SkillID), text = lang.GetSkillContent(skill->SkillID);
    // An unknown key comes back as itself.
    EXPECT_FALSE(name.empty() || name == "技能名称" + icon);
    EXPECT_FALSE(text.empty() || text == "技能描述" + icon);
  }
}

TEST_F(ChapterTextsTest, TheBattleScreensTextsHaveEnglish) {
  const char* const keys[] = {
      "battleloading_content", "battle_level_wave", "battle_level_nexttime", "Skill_1000114",
      "ResUI_RoleHpMax",       "LevelUpSkill_初始", "LevelUpSkill_MaxLevel", "LevelUpSkill_升到了",
      "LevelUpSkill_选择",     "暂停_标题",         "暂停_技能学习",         "恢复战斗",
      "ChapterName_1",         "popwindow_sure",    "popwindow_cancel"};
  for (const char* key : keys) {
    const auto* row = LocalModelManager::Instance().Language_lauguage()->GetBeanById(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_FALSE(row->EN.empty()) << key;
  }
  // The skill choice's title takes the level into its placeholder.
  EXPECT_EQ(LanguageManager::Instance().GetLanguageByTID("LevelUpSkill_升到了", {"3"}), "Reached level 3");
}

}  // namespace
