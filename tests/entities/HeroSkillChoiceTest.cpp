// The hero's level-up skill choice on the fixture's skill-slot table: the
// pool and its family steps, the narrowing toward held families, the nine
// weighted draws (seeded), the first choice, and learning with its routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "HeroProgressFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManagerLink.h"
#include "save/snapshot/BattleInBase.h"
#include "save/stages/Stage.h"
#include "support/RunKind.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_babyslotin.h"

namespace entitytest {
namespace {

using Ids = std::vector<int32_t>;

// Every fixture row in file order.
const Ids kAllRows = {2001, 2002, 2003, 2004, 2005, 2701, 2702, 2703, 2706, 2709,
                      2710, 2801, 2802, 2902, 2906, 3101, 3201, 3301, 3401};

Ids Without(Ids list, const Ids& drop) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](int32_t id) { return std::find(drop.begin(), drop.end(), id) != drop.end(); }),
             list.end());
  return list;
}

class HeroSkillChoiceTest : public HeroProgressTest {};

TEST_F(HeroSkillChoiceTest, PoolTakesRowsByWeightStageWornSkillsAndCardUnlocks) {
  struct Case {
    const char* name;
    int32_t stage;
    Ids worn;
    bool cardUnlocked;
    Ids expected;
  };
  const Case cases[] = {
      // Stage 1 weighs by FirstWeight: the weight-0 row, the stage-5 row and
      // the locked card row stay out, so does a worn skill.
      {"first stage", 1, {2002}, false, Without(kAllRows, {2002, 2003, 2004, 2005})},
      {"late stage with the card", 5, {}, true, Without(kAllRows, {2003})},
  };
  for (const Case& c : cases) {
    SetRun(BattleModuleData::BattleSource::eWorld, c.stage);
    ProbeHero* hero = MakeProbe();
    hero->equipskills = c.worn;
    if (c.cardUnlocked) hero->mUnlockCardSkills[2005] = 1;
    hero->InitSkillList();
    EXPECT_EQ(hero->mSkillList, c.expected) << c.name;
    // A second start-up (the next hero of a line-up) holds each row once.
    hero->InitSkillList();
    EXPECT_EQ(hero->mSkillList, c.expected) << c.name;
  }
}

TEST_F(HeroSkillChoiceTest, RunStartCountsTriesAndWritesTheNarrowingSettings) {
  struct Case {
    const char* name;
    bool onCurrentStage, fromMain;
    int32_t storedTries;
    int32_t tries;  // what the run counts
    int32_t ranNum;
  };
  // The chapter row 103's SkillRanInfo 4, 30, 10: SkillRanNum =
  // min(30 + (tries - 1) * 10, 100).
  const Case cases[] = {
      {"third try on the current stage", true, true, 2, 3, 50},
      {"many tries are capped", true, true, 20, 21, 100},
      {"not from the chapter list", true, false, 2, 0, 20},
      {"another stage", false, true, 2, 0, 20},
  };
  LocalSaveParts::BattleInBase& battleIn = *Save().mBattleIn;
  for (const Case& c : cases) {
    prefs.clear();
    battleIn.stageTryCountList[3] = c.storedTries;
    battleIn.skillWeightPlusList = {{2001, 5}};
    Save().mStage->CurrentStage = c.onCurrentStage ? 3 : 4;
    SetRun(c.fromMain ? BattleModuleData::BattleSource::eWorld : BattleModuleData::BattleSource::eChallenge1, 3);
    MakeProbe()->InitSkillList();
    // A counted try is stored; the extra weights start empty without one.
    EXPECT_EQ(battleIn.stageTryCountList[3], c.tries != 0 ? c.tries : c.storedTries) << c.name;
    if (c.tries == 0) {
      EXPECT_TRUE(battleIn.skillWeightPlusList.empty()) << c.name;
    }
    EXPECT_EQ(prefs["SkillNum"], "4") << c.name;
    EXPECT_EQ(prefs["SkillRanNum"], std::to_string(c.ranNum)) << c.name;
  }
  // A chapter without three whole numbers leaves earlier settings in place.
  prefs = {{"SkillRanNum", "70"}};
  SetRun(BattleModuleData::BattleSource::eWorld, 4);
  MakeProbe()->InitSkillList();
  EXPECT_EQ(prefs["SkillRanNum"], "70");
  EXPECT_FALSE(prefs.Has("SkillNum"));
}

TEST_F(HeroSkillChoiceTest, SurvivorRunsDrawFromTheirOwnFile) {
  roomfall::test::SetSurvivorRun(true);
  ProbeHero* hero = MakeProbe();
  hero->InitSkillList();
  EXPECT_EQ(hero->mSkillList, (Ids{2001}));
  roomfall::test::SetSurvivorRun(false);
  hero->InitSkillList();
  EXPECT_EQ(hero->mSkillList.size(), 16u);
}

TEST_F(HeroSkillChoiceTest, UpdateOffersEachHeldFamilysNextStepAndOtherFamiliesOpening) {
  struct Case {
    const char* name;
    Ids learned;
    Ids worn;
    Ids expected;
  };
  const Case cases[] = {
      // Step 2 of family 7 held: its step 3 and its once-per-choice rows;
      // families 8 and 9 through their steps 1 and 6.
      {"step two of seven", {2702}, {}, {2001, 2002, 2703, 2709, 2710, 2801, 2906, 3101, 3201, 3301, 3401}},
      // Worn skills count as held and leave the pool.
      {"worn first step of eight",
       {},
       {2801},
       {2001, 2002, 2701, 2706, 2709, 2710, 2802, 2906, 3101, 3201, 3301, 3401}},
  };
  for (const Case& c : cases) {
    ProbeHero* hero = MakeProbe();
    hero->equipskills = c.worn;
    hero->InitSkillList();
    for (int32_t id : c.learned) hero->LearnSkill(id);
    hero->checkUpdateSkill();
    Ids sorted = hero->mSkillList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.expected) << c.name;
    EXPECT_EQ(std::set<int32_t>(sorted.begin(), sorted.end()).size(), sorted.size()) << c.name;
  }
}

TEST_F(HeroSkillChoiceTest, NarrowingFollowsTheHeldFamilyCount) {
  ProbeHero* hero = MakeProbe();
  hero->InitSkillList();
  // Four families held (0, 7, 8, 9): the whole pool.
  for (int32_t id : {2001, 2701, 2801, 2906}) hero->LearnSkill(id);
  hero->checkUpdateSkill();
  Ids list;
  hero->GetTotalSkillList(list);
  EXPECT_EQ(list, hero->mSkillList);
  // A fifth family: only the held families' rows.
  hero->LearnSkill(3101);
  hero->checkUpdateSkill();
  list.clear();
  hero->GetTotalSkillList(list);
  EXPECT_EQ(list, (Ids{2002, 2702, 2709, 2710, 2802}));
}

TEST_F(HeroSkillChoiceTest, PartialNarrowingTakesHeldRowsWithItsChanceAndOthersWithTheRest) {
  prefs["SkillRanNum"] = "30";
  ProbeHero* hero = MakeProbe();
  hero->InitSkillList();
  hero->LearnSkill(2701);
  hero->checkUpdateSkill();
  // Held family 7 has three rows in the pool, the others eight.
  int held = 0, others = 0;
  constexpr int kChoices = 2000;
  for (int i = 0; i < kChoices; ++i) {
    Ids list;
    hero->GetTotalSkillList(list);
    for (int32_t id : list) (id / 100 == 27 ? held : others)++;
  }
  EXPECT_NEAR(held / (3.0 * kChoices), 0.30, 0.03);
  EXPECT_NEAR(others / (8.0 * kChoices), 0.70, 0.03);
}

TEST_F(HeroSkillChoiceTest, NineWeightedDrawsAreDistinctSeededAndTakeOneOncePerChoiceRow) {
  auto draw = [](ProbeHero& hero, uint64_t seed) {
    Zek::link::GameLogic::SetRandomSeed(seed);
    Ids list = hero.mSkillList;
    Ids result;
    hero.GetRandomSkills(list, result);
    // The candidates keep every row, the chosen ones moved to the end.
    Ids back(list.end() - static_cast<std::ptrdiff_t>(result.size()), list.end());
    EXPECT_EQ(back, result);
    EXPECT_EQ(list.size(), hero.mSkillList.size());
    return result;
  };
  ProbeHero* hero = MakeProbe();
  hero->InitSkillList();
  hero->mSkillList = Without(hero->mSkillList, {2001, 2002});  // 13 rows with both once-per-choice rows
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    const Ids result = draw(*hero, seed);
    ASSERT_EQ(result.size(), 9u) << seed;
    EXPECT_EQ(std::set<int32_t>(result.begin(), result.end()).size(), 9u) << seed;
    const auto once = std::count_if(result.begin(), result.end(), [](int32_t id) { return id == 2709 || id == 2710; });
    EXPECT_LE(once, 1) << seed;
    EXPECT_EQ(draw(*hero, seed), result) << seed;
  }
  // Fewer than nine candidates give fewer ids.
  Ids list = {2001, 2701, 2801};
  Ids result;
  hero->GetRandomSkills(list, result);
  std::sort(result.begin(), result.end());
  EXPECT_EQ(result, (Ids{2001, 2701, 2801}));
}

TEST_F(HeroSkillChoiceTest, ChoiceAndFirstChoiceGiveNineIdsAndReportAShortFirstList) {
  std::vector<std::string> reports;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&reports](std::string_view name, std::string_view message,
                                                             std::string_view) {
    reports.push_back(std::string(name) + ": " + std::string(message));
  };
  ProbeHero* hero = MakeProbe();
  hero->InitSkillList();
  const Ids nine = hero->GetSkill9();
  EXPECT_EQ(std::set<int32_t>(nine.begin(), nine.end()).size(), 9u);
  const Ids first = hero->GetFirstSkill9();
  EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 9u);
  const Ids firstRows = {2001, 2002, 2701, 2801, 2906, 2702, 2802, 2902, 2703, 2706};
  for (int32_t id : first) EXPECT_NE(std::find(firstRows.begin(), firstRows.end(), id), firstRows.end()) << id;
  EXPECT_TRUE(reports.empty());
  // In stage 2 a saved extra weight of -100 takes 2001 out: the nine others remain.
  SetRun(BattleModuleData::BattleSource::eWorld, 2);
  Save().mBattleIn->skillWeightPlusList = {{2001, -100}};
  Ids rest = hero->GetFirstSkill9();
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (Ids{2002, 2701, 2702, 2703, 2706, 2801, 2802, 2902, 2906}));
  Save().mBattleIn->skillWeightPlusList = {{2001, -100}, {2002, -100}};
  EXPECT_EQ(hero->GetFirstSkill9().size(), 8u);
  EXPECT_EQ(reports, (std::vector<std::string>{"EntityHero_Skill: GetFirstSkill9 count = 8"}));
  Zek::link::SdkManagerLink::Reset();
}

TEST_F(HeroSkillChoiceTest, PetsDroneSkillPoolFollowsStagePrerequisitesExclusionsAndCounts) {
  GameLogic::BattleData().SetLevel_CurrentStage(1);
  ProbeHero* hero = MakeProbe();
  auto pool = [hero] {
    Ids ids;
    for (const auto* row : hero->mBabySkillList) ids.push_back(row->SkillID);
    return ids;
  };
  // Stage 1 without pets: the later row, the prerequisite row, the pets' row
  // and the weightless row stay out.
  hero->CheckUpdateBabySkill("7");
  EXPECT_EQ(pool(), (Ids{9100, 9103}));
  EXPECT_EQ(hero->babyWeightAll, 20);
  // 9100 given to a pet: its follower joins, its exclusion leaves.
  hero->equipskills.push_back(9100);
  hero->CheckUpdateBabySkill("7");
  EXPECT_EQ(pool(), (Ids{9100, 9102}));
  EXPECT_EQ(hero->babyWeightAll, 20);
  // A draw moves the chosen row to the end of the pool.
  const int32_t drawn = hero->GetBabyEquipSkill("7");
  ASSERT_TRUE(drawn == 9100 || drawn == 9102) << drawn;
  EXPECT_EQ(pool().back(), drawn);
  // A pet that got 9100 as often as the row allows no longer draws it; another pet still may.
  hero->babyLearnSkillsCount["7"][9100] = 2;
  hero->CheckUpdateBabySkill("7");
  EXPECT_EQ(pool(), Ids{9102});
  hero->CheckUpdateBabySkill("8");
  EXPECT_EQ(pool(), (Ids{9102, 9100}));
  // A hero without pets gives no drone skill at a level-up.
  const Ids before = hero->equipskills;
  hero->GetEquipSkillInBattle();
  EXPECT_EQ(hero->equipskills, before);
  GameLogic::BattleData().SetLevel_CurrentStage(0);
}

// The two "former" and two "repulsion" entries of a drone-skill row, as
// the pet's and the hero's draws both read them: either former skill opens
// the row, a second repulsion entry counts only beside a first one.
TEST(DroneSkillRowEntries, FormerAndRepulsionEntriesGateTheRow) {
  const std::set<int32_t> held = {5, 7};
  const auto isHeld = [&held](int32_t id) { return held.count(id) != 0; };
  struct Case {
    Ids former, repulsion;
    bool opens;
  };
  const Case cases[] = {
      {{}, {}, true},           // no entries at all
      {{0, 0}, {0, 0}, true},   // both unset
      {{5, 0}, {0, 0}, true},   // first former held
      {{6, 0}, {0, 0}, false},  // first former not held
      {{6, 7}, {0, 0}, true},   // second former held
      {{6, 8}, {0, 0}, false},  // neither former held
      {{0, 7}, {0, 0}, true},   // a second former beside an unset first is not needed
      {{0, 0}, {5, 0}, false},  // first repulsion held
      {{0, 0}, {6, 7}, false},  // second repulsion held
      {{0, 0}, {6, 8}, true},   // neither repulsion held
      {{0, 0}, {0, 7}, true},   // a second repulsion beside an unset first does not count
      {{5, 0}, {6, 7}, false},  // held former, held repulsion
  };
  for (const Case& c : cases) {
    TableTool::Skill_babyslotin row;
    row.Former = c.former;
    row.Repulsion = c.repulsion;
    EXPECT_EQ(EntityBabyBase::FollowsFormerAndRepulsion(row, isHeld), c.opens)
        << "former " << ::testing::PrintToString(c.former) << " repulsion " << ::testing::PrintToString(c.repulsion);
  }
}

TEST_F(HeroSkillChoiceTest, RandomSkillComesFromThePoolAndAnEmptyPoolGivesNone) {
  ProbeHero* hero = MakeProbe();
  EXPECT_EQ(hero->GetRandomSkill(), 0);
  hero->InitSkillList();
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(hero->GetRandomSkill());
  EXPECT_EQ(seen, std::set<int32_t>(hero->mSkillList.begin(), hero->mSkillList.end()));
}

TEST_F(HeroSkillChoiceTest, LearningRoutesDroneWeaponSkillsAndFillsExtraSlotsFirst) {
  struct Case {
    int32_t id;
    bool autoAttack;
    bool installed;
    bool toDrones;
  };
  const Case cases[] = {
      {2001, false, true, false},    {9030015, true, false, true}, {9030015, false, false, false},
      {9030016, true, false, false}, {9030085, true, false, true},
  };
  for (const Case& c : cases) {
    ProbeHero* hero = MakeProbe();
    hero->mExtBabyAutoAttack = c.autoAttack;
    hero->LearnSkill(c.id);
    EXPECT_EQ(hero->skillsList.count(c.id) != 0, c.installed) << c.id;
    EXPECT_EQ(hero->weaponSkills == Ids{c.id}, c.toDrones) << c.id;
    EXPECT_EQ(hero->mLearnSkillList, Ids{c.id});
  }
  // The level mode with two extra slots on the battle's hero.
  EntityHero* self = MakeHero();
  ASSERT_NE(self, nullptr);
  self->m_EntityData->attribute->ExtraSkill.InitValueCount(2);
  EntityManager::Create()->SetSelf(self);
  roomfall::test::SetGameMode(1001);
  ProbeHero* hero = MakeProbe();
  for (int32_t id : {2001, 2002, 2701}) hero->LearnSkill(id);
  EXPECT_EQ(hero->mExtraLearnSkillList, (Ids{2001, 2002}));
  EXPECT_EQ(hero->mLearnSkillList, (Ids{2701}));
  EXPECT_EQ(hero->GetLearnSkillCount(), 1);
  EXPECT_EQ(hero->GetSkillList(), (Ids{2001, 2002, 2701}));
}

}  // namespace
}  // namespace entitytest
