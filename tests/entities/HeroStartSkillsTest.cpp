// The hero's start-of-run skills on the fixture tables: worn equipment and
// pet equipment, technology items, cards with their unlocks and tips, star,
// level, lab and passive skills, the editor test choice, the super skill and
// the final-skill text query.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroProgressFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "save/parts/SaveDataParts.h"
#include "skills/SuperSkillBase.h"
#include "ui/ScrollCircle.h"

namespace entitytest {
namespace {

using HeroStartSkillsTestIds = std::vector<int32_t>;

HeroStartSkillsTestIds HeroStartSkillsTestWithout(HeroStartSkillsTestIds list, const HeroStartSkillsTestIds& drop) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](int32_t id) { return std::find(drop.begin(), drop.end(), id) != drop.end(); }),
             list.end());
  return list;
}

class HeroStartSkillsTest : public HeroProgressTest {
 protected:
  static bool HasTag(EntityHero& hero, const std::string& part) {
    for (const auto& [name, tag] : hero.m_EntityData->mSkillTagData)
      if (name.find(part) != std::string::npos && tag.value != 0) return true;
    return false;
  }
};

TEST_F(HeroStartSkillsTest, TheHerosStartUpRunsTheInstallersAndBuildsThePool) {
  SetBag({{"w", 145006, 1, 1, 1}});  // the worn item's skill is 2001
  prefs["SCardsTransform"] = R"({"1":170001})";
  SelfAttributeData::Instance().starSkills = {5101};
  prefs["ExtBabyAutoAttack"] = "1";
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->mExtBabyAutoAttack);  // drone weapon skills may be learned this run
  EXPECT_EQ(hero->equipskills, HeroStartSkillsTestIds{2001});
  EXPECT_EQ(hero->mHeroSkillList, HeroStartSkillsTestIds{5101});
  EXPECT_EQ(hero->mUnlockCardSkills.size(), 6u);
  // The pool left out the worn skill and was built after the card unlocks.
  EXPECT_EQ(std::count(hero->mSkillList.begin(), hero->mSkillList.end(), 2001), 0);
  EXPECT_EQ(hero->mSkillList.size(), 15u);
}

TEST_F(HeroStartSkillsTest, WornEquipmentInstallsAtOnceAndRoutesDroneSkillsAfterwards) {
  SetBag({{"a", 145004, 1, 1, 1}, {"b", 145005, 2, 1, 2}});  // skills 9030015, 6001 and 9030016, 6002
  ProbeHero* hero = MakeProbe();
  hero->mExtBabyAutoAttack = true;
  hero->InitEquipSkills();
  EXPECT_EQ(hero->equipskills, (HeroStartSkillsTestIds{9030015, 6001, 9030016, 6002}));
  EXPECT_EQ(hero->skillsOverlyingList.size(), 2u);
  // Only the listed drone weapon skill reaches the drones.
  EXPECT_EQ(hero->weaponSkills, HeroStartSkillsTestIds{9030015});
}

TEST_F(HeroStartSkillsTest, PetEquipmentAndTechnologyItemsGiveTheirSkillsAndTags) {
  SetBag({{"p", 190001, 1, 1, 6}, {"w", 145003, 2, 1, 1}});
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
    HeroStartSkillsTestIds learned;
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
    prefs["SCardsTransform"] = "{}";
    GameLogic::BattleData().mEnterSource =
        c.gold ? BattleModuleData::BattleSource::eGoldDungeon : BattleModuleData::BattleSource::eWorld;
    EntityHero* hero = MakeHero();
    ASSERT_NE(hero, nullptr);
    const HeroStartSkillsTestIds before = hero->GetSkillList();  // the role's passive skill
    prefs["SCardsTransform"] = c.cards;
    notes.clear();  // the start-up's own notices
    hero->InitCardSkills();
    for (int32_t id = 6100; id <= 6105; ++id) EXPECT_EQ(hero->mUnlockCardSkills.count(id), 1u) << c.name << id;
    EXPECT_TRUE(hero->IsCardSkillUnlock(4, 6103)) << c.name;
    EXPECT_FALSE(hero->IsCardSkillUnlock(4, 6106)) << c.name;
    HeroStartSkillsTestIds learned = HeroStartSkillsTestWithout(hero->GetSkillList(), before);
    EXPECT_EQ(learned, c.learned) << c.name;
    EXPECT_TRUE(HasTag(*hero, "CardTag")) << c.name;
    EXPECT_TRUE(notes.empty()) << c.name;  // the tip waits one second
    Steps(70);
    if (c.tip != nullptr)
      EXPECT_EQ(notes, std::vector<std::string>{c.tip}) << c.name;
    else
      EXPECT_TRUE(notes.empty()) << c.name;
  }
  GameLogic::BattleData().mEnterSource = BattleModuleData::BattleSource::eWorld;
}

TEST_F(HeroStartSkillsTest, StarLabAndPassiveSkillsGoOnlyToTheBattlesOwnHero) {
  // Both heroes start up before the stored progress is there.
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  EntityHero* other = MakeHero();
  ASSERT_NE(other, nullptr);
  const HeroStartSkillsTestIds heroStarted = hero->GetSkillList();  // the role's passive skill
  const HeroStartSkillsTestIds otherStarted = other->GetSkillList();
  SelfAttributeData& data = SelfAttributeData::Instance();
  data.starSkills = {5101};
  data.levelUpSkills = {5102};
  data.labTalentSkills = {5201};
  data.labTalentList = {"SP:LabTag + 5"};
  EntityManager::Create()->SetSelf(hero);
  const std::size_t overlying = hero->skillsOverlyingList.size();
  hero->InitLabTalents();
  hero->InitLabTalentSkills();
  hero->AddStarSkills();
  hero->InitPassiveSkill();
  EXPECT_TRUE(HasTag(*hero, "LabTag"));
  EXPECT_EQ(hero->skillsOverlyingList.size(), overlying + 1);
  EXPECT_EQ(hero->mHeroSkillList, (HeroStartSkillsTestIds{5101, 5102}));
  EXPECT_TRUE(hero->GetCurHeroSkill(5102));
  EXPECT_FALSE(hero->GetCurHeroSkill(5301));
  HeroStartSkillsTestIds added(hero->GetSkillList().begin() + static_cast<std::ptrdiff_t>(heroStarted.size()),
                               hero->GetSkillList().end());
  EXPECT_EQ(added, (HeroStartSkillsTestIds{5101, 5102}));
  EXPECT_EQ(heroStarted, HeroStartSkillsTestIds{5301});  // the passive skill, installed once
  EXPECT_FLOAT_EQ(hero->initSkillEnergy, 100);
  EXPECT_FLOAT_EQ(hero->skillEnergy, 100);

  // An entity that is not of the hero type gets none of them.
  other->m_Type = EntityType::Baby;
  other->InitLabTalents();
  other->InitLabTalentSkills();
  other->AddStarSkills();
  EXPECT_FALSE(HasTag(*other, "LabTag"));
  EXPECT_TRUE(other->mHeroSkillList.empty());
  EXPECT_EQ(other->GetSkillList(), otherStarted);
}

std::vector<std::string>& SuperLog() {
  static std::vector<std::string> log;
  return log;
}

class ProbeSuperSkill : public SuperSkillBase {
 public:
  ProbeSuperSkill() { SuperLog().push_back("make"); }
  void Init(EntityHero&) override { SuperLog().push_back("init"); }
  void DeInit() override { SuperLog().push_back("deinit"); }
  bool CanUseSkill() const override { return ready; }
  void UseSkill() override { SuperLog().push_back("use"); }
  static inline bool ready = false;
};

TEST_F(HeroStartSkillsTest, EditorTestChoiceAndTheDoubleTapSuperSkill) {
  EntityHero* hero = MakeHero();
  ASSERT_NE(hero, nullptr);
  notes.clear();  // the start-up's own notices
  hero->initEditorSkills();
  EXPECT_TRUE(notes.empty());
  LocalSave::EditorInfo& editor = *Save().editorInfo;
  editor.heroLevel = 4;
  hero->initEditorSkills();
  EXPECT_TRUE(notes.empty());  // a level without a map is no editor test
  editor.selectedMap = "test.tmx";
  hero->initEditorSkills();
  EXPECT_EQ(notes, std::vector<std::string>{"BATTLE_SKILL_CHOOSE_START 4"});

  // The super skill of an id is the behaviour registered under its name.
  SuperLog().clear();
  ProbeSuperSkill::ready = false;
  SuperSkillBase::Registry& registry = SuperSkillBase::Registry::Instance();
  registry.Replace("SuperSkill7", [] { return std::make_unique<ProbeSuperSkill>(); });
  hero->InitSuperSkill(7);
  ASSERT_TRUE(ScrollCircle::OnDoubleClick());
  ScrollCircle::OnDoubleClick()();  // not ready: nothing
  ProbeSuperSkill::ready = true;
  ScrollCircle::OnDoubleClick()();
  hero->InitSuperSkill(8);  // the old one goes first; no class is registered for 8
  EXPECT_EQ(hero->mSuperSkill, nullptr);
  ScrollCircle::OnDoubleClick()();
  hero->InitSuperSkill(7);
  hero->DeInitSuperSkill();
  EXPECT_FALSE(ScrollCircle::OnDoubleClick());
  EXPECT_EQ(SuperLog(), (std::vector<std::string>{"make", "init", "use", "deinit", "make", "init", "deinit"}));
  registry.Replace("SuperSkill7", {});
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
