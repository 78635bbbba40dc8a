// The hero's attribute assembly from stored progress on the fixture tables:
// talents, pass, roles with their talents, stars and levels, lab talents,
// worn equipment, genes and cards, the breakdown by source, the written
// preferences, the global run bonuses and the copy into a hero's set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HeroProgressFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"

namespace entitytest {
namespace {

class SelfAttributeDataTest : public HeroProgressTest {
 protected:
  void SetUp() override {
    HeroProgressTest::SetUp();
    GameLogic::HeroDetailData = "x";
    GameLogic::My_EquipID = 7;
    EntityAttributeBase base(1001);
    baseAttack = base.AttackValue.Value;
    baseHp = base.HPValue.Value;
  }
  void TearDown() override {
    GameLogic::HeroDetailData.clear();
    GameLogic::My_EquipID = 0;
    HeroProgressTest::TearDown();
  }
  static std::string Detail(const std::string& key) {
    const auto json = nlohmann::json::parse(GameLogic::HeroDetailData);
    return json.at(key).get<std::string>();
  }
  static SelfAttributeData& Data() { return SelfAttributeData::Instance(); }
  int64_t Attack() const { return Data().attribute->AttackValue.Value; }
  int64_t Hp() const { return Data().attribute->HPValue.Value; }

  int64_t baseAttack = 0, baseHp = 0;
};

TEST_F(SelfAttributeDataTest, NoStoredProgressGivesTheFirstRoleAtLevelOne) {
  Data().Init();
  EXPECT_EQ(Attack(), baseAttack + 100);
  EXPECT_EQ(Hp(), baseHp + 500);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(prefs["HeroEquip" + std::to_string(i)], "0");
  EXPECT_EQ(prefs["HeroAttack"], std::to_string(baseAttack + 100));
  EXPECT_EQ(prefs["HeroHp"], std::to_string(baseHp + 500));
  EXPECT_EQ(Detail("role_lv"), "-1");
  EXPECT_EQ(Detail("role_star"), "-1");
  EXPECT_EQ(Detail("player_lv"), "0");
  EXPECT_EQ(Detail("role_atk"), "100");
  EXPECT_EQ(Detail("ATK"), std::to_string(baseAttack + 100));
  EXPECT_EQ(GameLogic::My_EquipID, 7);  // no look-changing item: the earlier value stays
}

TEST_F(SelfAttributeDataTest, StoredProgressAddsUpByTheAssemblyRules) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    int32_t hero;
    std::vector<HeroBagItem> bag;
    int64_t attack, hp;  // above the character row's base
    std::map<std::string, std::string> detail;
  };
  const std::vector<Case> cases = {
      // Slot 1 level 3 (two growth steps), slot 12 level 3; id 100 names no slot.
      {"talent flat values",
       {{"Talent", R"({"101":3,"112":3,"100":9})"}},
       111010,
       {},
       100 + 20,
       500 + 13,
       {{"talent_atk", "20"}, {"talent_hp", "13"}}},
      // 10 % from a talent and 20 % from a lab talent multiply the role's
      // values; the talent's flat attack is not multiplied.
      {"hero-wide percents",
       {{"Talent", R"({"101":1,"103":1})"}, {"udkey_labTalents", R"({"301":1})"}},
       111010,
       {},
       132 + 10,
       660,
       {{"talent_atk", "10"}, {"labtalent_atk", "0"}}},
      // Level 3, star 2, talent choices (1, 0), star skill row, level rows.
      {"owned second role",
       {{"udkey_heros", R"([{"HeroID":111020,"HeroLevel":3,"HeroStar":2,"HeroTalent":[1,0]}])"}},
       111020,
       {},
       240 + 5 + 4,
       1100,
       {{"role_lv", "3"}, {"role_star", "2"}}},
      // The weapon grows two levels; only its first attribute counts, plus
      // its plain addition; an unworn item adds nothing.
      {"worn equipment",
       {},
       111010,
       {{"a", 145003, 1, 3, 1}, {"b", 120001, 2, 1, 2}, {"c", 120001, 3, 9, 0}},
       100 + 70,
       500 + 200,
       {{"equip_atk", "70"},
        {"equip_hp", "200"},
        {"equip_1_id", "145003"},
        {"equip_1_lv", "3"},
        {"equip_2_id", "120001"}}},
      {"equipment under an equipment-wide talent",
       {{"Talent", R"({"111":1})"}},
       111010,
       {{"a", 145003, 1, 3, 1}, {"b", 120001, 2, 1, 2}},
       100 + 105,
       500 + 300,
       {{"equip_atk", "105"}}},
      // A gene counts its first attribute, a card all of them; an empty gene slot is skipped.
      {"genes and cards",
       {{"TechsTransform", R"({"x":160001,"y":0})"}, {"SCardsTransform", R"({"1":170001})"}},
       111010,
       {},
       100 + 30 + 11,
       500 + 22,
       {{"gene_1", "160001"}, {"gene_2", "0"}, {"gene_atk", "30"}, {"cards_atk", "11"}, {"cards_hp", "22"}}},
      // A seventh gene is not in the breakdown but still counts.
      {"seven genes",
       {{"TechsTransform", R"({"1":160002,"2":160002,"3":160002,"4":160002,"5":160002,"6":160002,"7":160002})"}},
       111010,
       {},
       100 + 7,
       500,
       {{"gene_6", "160002"}, {"gene_atk", "7"}}},
      // Tier 2 takes rows whose level text holds "2"; the marks start at 0.
      {"pass",
       {{"udkey_passTicket", R"({"isViper":2})"}},
       111010,
       {},
       100 + 10,
       500 + 100,
       {{"passticket_atk", std::to_string(baseAttack + 10)}, {"passticket_hp", std::to_string(baseHp + 100)}}},
  };
  for (const Case& c : cases) {
    prefs = c.stored;
    SetBag(c.bag);
    prefs["heroId"] = std::to_string(c.hero);
    Data().Init();
    EXPECT_EQ(Attack(), baseAttack + c.attack) << c.name;
    EXPECT_EQ(Hp(), baseHp + c.hp) << c.name;
    for (const auto& [key, value] : c.detail) EXPECT_EQ(Detail(key), value) << c.name << " " << key;
  }
}

TEST_F(SelfAttributeDataTest, SkillListsTagsAndWrittenCopiesOfTheAssembly) {
  prefs = {{"udkey_heros", R"([{"HeroID":111020,"HeroLevel":3,"HeroStar":2,"HeroTalent":[]}])"},
           {"udkey_labTalents", R"({"301":1,"302":3})"},
           {"Talent", R"({"104":1,"105":2})"}};
  SetBag({{"a", 145003, 1, 1, 1}, {"p", 190001, 2, 1, 6}});
  prefs["heroId"] = "111020";
  Data().Init();
  // A star row's id above 0 is a skill, its "0" nothing; a level row's "0" is a skill id 0.
  EXPECT_EQ(Data().starSkills, (std::vector<int32_t>{5101}));
  EXPECT_EQ(Data().levelUpSkills, (std::vector<int32_t>{0}));
  EXPECT_EQ(Data().labTalentSkills, (std::vector<int32_t>{5201}));
  // Lab tags grow with the level: 5 % + 2 × 1 %, and 2 + 2 × 1.
  EXPECT_EQ(Data().labTalentList, (std::vector<std::string>{"SP:LabTag + 7%", "SP:LabCount + 4"}));
  EXPECT_EQ(Data().levelups, (std::vector<std::string>{"LevelUp:HPRecoverFixed + 20"}));
  // Slot 5 at level 2 (2 + 1) and the worn weapon's plain addition (3).
  EXPECT_EQ(Data().attribute->CritRate.ValuePercent(), 600);
  EXPECT_EQ(GameLogic::My_EquipID, 145003);
  EXPECT_EQ(prefs["HeroEquip1"], "145003");
  EXPECT_EQ(prefs["HeroEquip6"], "190001");
  EXPECT_EQ(prefs["HeroEquip2"], "0");
  // A hero made now starts from the assembled set and its waiting level-up strings.
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->m_EntityData->attribute->HPValue.Value, Hp());
  EXPECT_EQ(hero->m_EntityData->MaxHP, Hp());
  // Pet items become pet skills of the battle's hero, only in a battle.
  EntityManager::Create()->SetSelf(hero);
  const std::size_t before = hero->skillsOverlyingList.size();
  Data().InitBabies();
  EXPECT_EQ(hero->skillsOverlyingList.size(), before);
  Zek::link::GameLogic::SetInGame(true);
  Data().InitBabies();
  EXPECT_EQ(hero->skillsOverlyingList.size(), before + 1);
  Zek::link::GameLogic::SetInGame(false);
}

TEST_F(SelfAttributeDataTest, GlobalBonusesByNameAndAttributeStrings) {
  Data().Init();
  Data().Excute("Global_UP_EquipAll% + 10");
  EXPECT_FLOAT_EQ(Data().GetUpPercent(1), 0.1f);
  EXPECT_FLOAT_EQ(Data().GetUpPercent(2), 0.1f);
  EXPECT_FLOAT_EQ(Data().GetUpPercent(5), 0.1f);
  EXPECT_FLOAT_EQ(Data().GetUpPercent(6), 0.1f);
  EXPECT_FLOAT_EQ(Data().GetUpPercent(0), 0.0f);
  EXPECT_FLOAT_EQ(Data().GetUpPercent(3), 0.0f);
  EXPECT_TRUE(Data().Excute("Global_HarvestLevel", 3));
  EXPECT_FALSE(Data().Excute("Attack", 3));
  // The set takes what the bonuses refuse; a "LevelUp:" string waits; others drop.
  const int64_t attack = Attack();
  Data().Excute("Attack + 5");
  Data().Excute("LevelUp:Attack + 9");
  Data().Excute("Nonsense + 9");
  EXPECT_EQ(Attack(), attack + 5);
  EXPECT_EQ(Data().levelups, (std::vector<std::string>{"LevelUp:Attack + 9"}));
  // An in-run bonus through the numbers reaches the run's attributes.
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  hero->m_EntityData->ExcuteAttributes("Global_InGameExp% + 25");
  EXPECT_FLOAT_EQ(Data().InGameExp.Value, 0.25f);
  Data().ClearBattle();
  EXPECT_FLOAT_EQ(Data().GetUpPercent(1), 0.0f);
  EXPECT_FLOAT_EQ(Data().InGameExp.Value, 0.0f);
  EXPECT_EQ(SelfAttributeData::IDToStringValue("Attack", 1.5f), "Attack + 1.5");
  EXPECT_EQ(SelfAttributeData::Judge('7'), 1);
  EXPECT_EQ(SelfAttributeData::Judge('Q'), 2);
  EXPECT_EQ(SelfAttributeData::Judge('q'), 3);
  EXPECT_EQ(SelfAttributeData::Judge('-'), 0);
}

TEST_F(SelfAttributeDataTest, UnreadableStoredTextsCountAsNoProgress) {
  prefs = {{"Talent", "{not json"},
           {"udkey_heros", "[oops"},
           {"TechsTransform", "12345"},
           {"udkey_labTalents", R"({"abc":1,"999":2})"}};
  Data().Init();
  EXPECT_EQ(Attack(), baseAttack + 100);
  EXPECT_EQ(Hp(), baseHp + 500);
}

}  // namespace
}  // namespace entitytest
