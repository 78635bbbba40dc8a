// The language manager's named lookups: skill names and descriptions by the
// skill's icon number, the chapter-and-layer text of an overall level, the
// equipment screen's level and count labels, and the seconds text.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSaveParts.h"

namespace {

class LanguageLookupsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    roomfall::test::ServeCompiledTables(
        {{"Language_lauguage",
          "TID,CN_s,CN_t,EN,FR,DE,ID,JP,KR,PT_BR,RU,ES_ES\n"
          "技能名称7,,,Arrow Rain,,,,,,,,\n"
          "技能描述7,,,Shoots\\nmore,,,,,,,,\n"
          "stagelist_stage_layer,,,Chapter %s1 - %s2,,,,,,,,\n"
          "EquipUI_Level,,,Level,,,,,,,Уровень,\n"
          "EquipUI_Count,,,Count,,,,,,,,\n"
          "倒计时_s,,,%s1s,,,,,,,%s1:%s10,\n"},
         {"Skill_skill",
          "SkillID,SkillIcon,MarkIcon,Element,SkillCategory,SkillPriority,Attributes,Effects,Buffs,Debuffs,"
          "LearnEffectID,Args\n"
          "1001,7,,0,0,0,,,,,0,\n"
          "1002,8,,0,0,0,,,,,0,\n"}});
  }
  void SetUp() override {
    engine::PlayerPrefs::SetFile({});
    LanguageManager::SetDeviceLanguage(LanguageManager::English);
    LanguageManager::ResetInstance();
  }
  void TearDown() override { LanguageManager::ResetInstance(); }
};

TEST_F(LanguageLookupsTest, SkillTextsGoThroughTheIconNumber) {
  LanguageManager& lang = LanguageManager::Instance();
  struct Case {
    int32_t skill;
    const char* name;
    const char* content;
  };
  const Case cases[] = {
      {1001, "Arrow Rain", "Shoots\nmore"},  // icon 7: both rows exist
      {1002, "技能名称8", "技能描述8"},      // icon 8 has no texts: the ids show
      {9999, "", ""},                        // no such skill: nothing to show
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(lang.GetSkillName(c.skill), c.name);
    EXPECT_EQ(lang.GetSkillContent(c.skill), c.content);
  }
}

TEST_F(LanguageLookupsTest, StageLayerCountsChaptersOfTheStageProgress) {
  LocalSaveParts parts;
  parts.services.maxChapter = [] { return 2; };
  parts.services.chapterLayers = [](int32_t c) { return c == 1 ? 10 : 20; };
  LanguageManager& lang = LanguageManager::Instance();
  struct Case {
    int32_t level;
    const char* text;
  };
  const Case cases[] = {
      {1, "Chapter 1 - 1"},  {10, "Chapter 1 - 10"},                          // a chapter's last layer stays in it
      {11, "Chapter 2 - 1"}, {30, "Chapter 2 - 20"}, {45, "Chapter 2 - 20"},  // beyond the last chapter: its last layer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(lang.GetStageLayer(c.level), c.text);
    EXPECT_EQ(lang.argsLength, 2);
  }
}

TEST_F(LanguageLookupsTest, StageLayerWithoutASaveModelIsALayerOfChapterOne) {
  EXPECT_EQ(LanguageManager::Instance().GetStageLayer(7), "Chapter 1 - 7");
}

TEST_F(LanguageLookupsTest, LevelAndCountLabelsFollowTheLanguage) {
  LanguageManager& lang = LanguageManager::Instance();
  EXPECT_EQ(lang.Level(), "Level");
  EXPECT_EQ(lang.Count(), "Count");
  lang.SetLanguage(LanguageManager::Russian);
  EXPECT_EQ(lang.Level(), "Уровень");
  EXPECT_EQ(lang.Count(), "");  // an empty cell stays empty
}

// The seconds text is the countdown text with every "%s1" filled, the same
// as the general lookup gives with the number as its one argument; appended
// after what a buffer holds, it leaves that in front.
TEST_F(LanguageLookupsTest, TheSecondsTextFillsEveryPlaceholderOfTheCountdown) {
  LanguageManager& lang = LanguageManager::Instance();
  struct Case {
    LanguageManager::SystemLanguage language;
    int64_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {LanguageManager::English, 10, "10s"},
      {LanguageManager::English, 0, "0s"},
      {LanguageManager::Russian, 7, "7:70"},  // two places, one of them "%s10"
      {LanguageManager::Korean, 7, ""},       // no text in that language
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    lang.SetLanguage(c.language);
    EXPECT_EQ(lang.GetSecond(c.seconds), c.text);
    EXPECT_EQ(lang.GetSecond(c.seconds), lang.GetLanguageByTID("倒计时_s", {std::to_string(c.seconds)}));
    std::string out = "Next wave:";
    LanguageManager::AppendSecond(out, lang.CountdownText(), c.seconds);
    EXPECT_EQ(out, std::string("Next wave:") + c.text);
  }
  // A countdown without a placeholder (the id, when the table has no row)
  // comes back as it is.
  std::string out;
  LanguageManager::AppendSecond(out, "倒计时_s", 5);
  EXPECT_EQ(out, "倒计时_s");
}

}  // namespace
