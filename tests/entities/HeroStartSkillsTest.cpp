// The hero's start-of-run skills on the fixture tables: worn equipment and
// pet equipment, technology items, cards with their unlocks and tips, star,
// level, lab and passive skills, the editor test choice, the super skill and
// the final-skill text query.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroProgressFixture.h"
#include "entities/EntityData.h"
#include "entities/EntityLink.h"
#include "entities/EntityManager.h"

namespace entitytest {
namespace {

using Ids = std::vector<int32_t>;

class HeroStartSkillsTest : public HeroProgressTest {
 protected:
  static bool HasTag(EntityHero& hero, const std::string& part) {
    for (const auto& [name, tag] : hero.m_EntityData->mSkillTagData)
      if (name.find(part) != std::string::npos && tag.value != 0) return true;
    return false;
  }
};

TEST_F(HeroStartSkillsTest, TheHerosStartUpRunsTheInstallersAndBuildsThePool) {
  HeroLink::Get().RunStartStep = defaultStartStep;
  HeroLink::Get().EquipSkills = [] { return Ids{2001}; };
  prefs["SCardsTransform"] = R"({"1":170001})";
  SelfAttributeData::Instance().starSkills = {5101};
  prefs["ExtBabyAutoAttack"] = "1";
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->mExtBabyAutoAttack);  // drone weapon skills may be learned this run
  EXPECT_EQ(hero->equipskills, Ids{2001});
  EXPECT_EQ(hero->mHeroSkillList, Ids{5101});
  EXPECT_EQ(hero->mUnlockCardSkills.size(), 6u);
  // The pool left out the worn skill and was built after the card unlocks.
  EXPECT_EQ(std::count(hero->mSkillList.begin(), hero->mSkillList.end(), 2001), 0);
  EXPECT_EQ(hero->mSkillList.size(), 15u);
}

TEST_F(HeroStartSkillsTest, WornEquipmentInstallsAtOnceAndRoutesDroneSkillsAfterwards) {
  HeroLink::Get().EquipSkills = [] { return Ids{9030015, 6001, 9030016, 6002}; };
  ProbeHero* hero = MakeProbe();
  hero->mExtBabyAutoAttack = true;
  hero->InitEquipSkills();
  EXPECT_EQ(hero->equipskills, (Ids{9030015, 6001, 9030016, 6002}));
  EXPECT_EQ(hero->skillsOverlyingList.size(), 2u);
  // Only the listed drone weapon skill reaches the drones.
  EXPECT_EQ(hero->weaponSkills, Ids{9030015});
}

TEST_F(HeroStartSkillsTest, PetEquipmentAndTechnologyItemsGiveTheirSkillsAndTags) {
  bag = {{"p", 190001, 1, 1, 6}, {"w", 145003, 2, 1, 1}};
  prefs["TechsTransform"] = R"({"a":160001,"b":0})";
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  const std::size_t before = hero->skillsOverlyingList.size();
  hero->InitBabyEquipSkills();
  EXPECT_TRUE(HasTag(*hero, "PetTag"));
  EXPECT_FALSE(HasTag(*hero, "EquipTag"));  // not pet equipment
  hero->InitTechSkills();
  hero->InitTechSPAttr();
  // Skills 6002 and the plain id 6003; the drone id went through the routing (not learned).
  EXPECT_EQ(hero->skillsOverlyingList.size(), before + 2);
  EXPECT_EQ(hero->skillsList.count(9030015), 0u);
  EXPECT_TRUE(HasTag(*hero, "TechTag"));
}

TEST_F(HeroStartSkillsTest, CardsUnlockTheirFamilyAndLearnItsFirstSkillBySlot) {
  struct Case {
    const char* name;
    const char* cards;
    bool gold;
    Ids learned;
    const char* tip;  // nullptr: no tip
  };
  const Case cases[] = {
      {"slot 2", R"({"2":170001})", false, {6100}, "BATTLE_CHOOSESKILL_TO_GETSKILL_TIPS 6100"},
      {"slot 4 only unlocks", R"({"4":170001})", false, {}, nullptr},
      {"gold dungeon learns all six", R"({"2":170001})", true, {6100, 6101, 6102, 6103, 6104, 6105}, nullptr},
      {"two cards, one tip",
       R"({"1":170001,"0":0,"3":170002})",
       false,
       {6100, 6110},
       "BATTLE_CHOOSESKILL_TO_GETSKILL_TIPS 6100, 6110"},
  };
  for (const Case& c : cases) {
    prefs["SCardsTransform"] = c.cards;
    HeroLink::Get().IsGoldDungeon = [g = c.gold] { return g; };
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    notes.clear();  // the start-up's own notices
    hero->InitCardSkills();
    for (int32_t id = 6100; id <= 6105; ++id) EXPECT_EQ(hero->mUnlockCardSkills.count(id), 1u) << c.name << id;
    EXPECT_TRUE(hero->IsCardSkillUnlock(4, 6103)) << c.name;
    EXPECT_FALSE(hero->IsCardSkillUnlock(4, 6106)) << c.name;
    Ids learned = hero->GetSkillList();
    EXPECT_EQ(learned, c.learned) << c.name;
    EXPECT_TRUE(HasTag(*hero, "CardTag")) << c.name;
    EXPECT_TRUE(notes.empty()) << c.name;  // the tip waits one second
    Steps(70);
    if (c.tip != nullptr)
      EXPECT_EQ(notes, std::vector<std::string>{c.tip}) << c.name;
    else
      EXPECT_TRUE(notes.empty()) << c.name;
  }
}

TEST_F(HeroStartSkillsTest, StarLabAndPassiveSkillsGoOnlyToTheBattlesOwnHero) {
  SelfAttributeData& data = SelfAttributeData::Instance();
  data.starSkills = {5101};
  data.levelUpSkills = {5102};
  data.labTalentSkills = {5201};
  data.labTalentList = {"SP:LabTag + 5"};
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EntityManager::Create()->SetSelf(hero);
  const std::size_t overlying = hero->skillsOverlyingList.size();
  hero->InitLabTalents();
  hero->InitLabTalentSkills();
  hero->AddStarSkills();
  hero->InitPassiveSkill();
  EXPECT_TRUE(HasTag(*hero, "LabTag"));
  EXPECT_EQ(hero->skillsOverlyingList.size(), overlying + 1);
  EXPECT_EQ(hero->mHeroSkillList, (Ids{5101, 5102}));
  EXPECT_TRUE(hero->GetCurHeroSkill(5102));
  EXPECT_FALSE(hero->GetCurHeroSkill(5301));
  EXPECT_EQ(hero->GetSkillList(), (Ids{5101, 5102, 5301}));
  EXPECT_FLOAT_EQ(hero->initSkillEnergy, 100);
  EXPECT_FLOAT_EQ(hero->skillEnergy, 100);

  // An entity that is not of the hero type gets none of them.
  EntityHero* other = MakeHero();
  ASSERT_NE(other, nullptr);
  other->m_Type = EntityType::Baby;
  other->InitLabTalents();
  other->InitLabTalentSkills();
  other->AddStarSkills();
  EXPECT_FALSE(HasTag(*other, "LabTag"));
  EXPECT_TRUE(other->mHeroSkillList.empty());
  EXPECT_TRUE(other->GetSkillList().empty());
}

class ProbeSuperSkill : public HeroSuperSkill {
 public:
  explicit ProbeSuperSkill(std::vector<std::string>& log) : log_(log) {}
  void Init(EntityHero&) override { log_.push_back("init"); }
  void DeInit() override { log_.push_back("deinit"); }
  bool CanUseSkill() const override { return ready; }
  void UseSkill() override { log_.push_back("use"); }
  bool ready = false;

 private:
  std::vector<std::string>& log_;
};

TEST_F(HeroStartSkillsTest, EditorTestChoiceAndTheDoubleTapSuperSkill) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  notes.clear();  // the start-up's own notices
  hero->initEditorSkills();
  EXPECT_TRUE(notes.empty());
  HeroLink::Get().EditorTest = [] { return std::pair<std::string, int32_t>{"test.tmx", 4}; };
  hero->initEditorSkills();
  EXPECT_EQ(notes, std::vector<std::string>{"BATTLE_SKILL_CHOOSE_START 4"});

  std::vector<std::string> log;
  std::function<void()> doubleTap;
  ProbeSuperSkill* made = nullptr;
  HeroLink::Get().SetDoubleClick = [&doubleTap](std::function<void()> f) { doubleTap = std::move(f); };
  HeroLink::Get().MakeSuperSkill = [&](int32_t id) -> std::unique_ptr<HeroSuperSkill> {
    log.push_back("make " + std::to_string(id));
    auto s = std::make_unique<ProbeSuperSkill>(log);
    made = s.get();
    return s;
  };
  hero->InitSuperSkill(7);
  ASSERT_TRUE(doubleTap);
  doubleTap();  // not ready: nothing
  made->ready = true;
  doubleTap();
  hero->InitSuperSkill(8);  // the old one goes first
  hero->DeInitSuperSkill();
  EXPECT_FALSE(doubleTap);
  EXPECT_EQ(log, (std::vector<std::string>{"make 7", "init", "use", "deinit", "make 8", "init", "deinit"}));
}

TEST_F(HeroStartSkillsTest, FinalSkillTextComesFromAHighQualityTechnologyItem) {
  prefs["TechsTransform"] = R"({"a":160002,"b":160001})";
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  // Family 7's final step is 2706; the quality 3 item is passed over.
  EXPECT_EQ(hero->GetFinalSkillProSkill(2702), std::optional<std::string>("final text"));
  EXPECT_EQ(hero->GetFinalSkillProSkill(2706), std::optional<std::string>("final text"));
  // Family 8 has no final step; an id without a row has family 0, which has none either.
  EXPECT_EQ(hero->GetFinalSkillProSkill(2801), std::nullopt);
  EXPECT_EQ(hero->GetFinalSkillProSkill(12345), std::nullopt);
}

}  // namespace
}  // namespace entitytest
