// The chapter list: chapter count, per-chapter answers, names and colours,
// styles, level sums, rates and the drop pools with their weight shift.
#include <gtest/gtest.h>

#include <set>

#include "StageFixture.h"
#include "framework/lang/LanguageManager.h"
#include "save/LocalSaveParts.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::ChapterLevels;
using TableTool::ChapterList;
using TableTool::LocalModelManager;
using TableTool::StageRunLink;
using Texts = std::vector<std::string>;

// Row ids are 100 plus the chapter number, so 102 is chapter 2 with TiledID 2 and ArgsOpen 12.
// Each rate entry reads count, weight, lowest amount, highest amount: "1,60,2,4" has weight 60 and
// yields one amount from 2 to 4, while "0,40,0,0" has weight 40 and yields nothing.
Row Chapter(int id) {
  return {{"ID", std::to_string(id)},
          {"TiledID", std::to_string(id - 100)},
          {"GameType", "0"},
          {"StyleSequence", "01a;02b;03c"},
          {"EasyMode", "2"},
          {"LevelGold", "1.5"},
          {"EquipDrop", "1"},
          {"EquipDropID", "7"},
          {"EquipProb", "40"},
          {"ExpBase", "10"},
          {"ExpAdd", "3"},
          {"PetEnergy", "80"},
          {"PetEnergyBig", "120"},
          {"ArgsOpen", std::to_string(id - 90)},
          {"ScrollRate", "1,60,2,4;0,40,0,0"},
          {"ScrollRateBoss", "3,50,2,4"},
          {"RoleRate", "1,100,5,5"},
          {"GeneRate", "2,100,1,1"}};
}

// Level 4 alone carries a gold bonus, so the gold test can compare it with a level that has none.
std::string Levels(const std::string& table, int count) {
  std::vector<Row> rows;
  for (int l = 1; l <= count; ++l) {
    rows.push_back(
        {{"RoomID", std::to_string(l)}, {"Attributes", l == 4 ? "Attack + 1;GoldDrop% + 0.5" : "Attack + 1"}});
  }
  return Csv(table, rows);
}

class ChapterListTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    std::vector<Row> chapters;
    // 106 is missing on purpose: counting has to stop at chapter 5 although 107 exists.
    for (int id : {101, 102, 103, 104, 105, 107}) chapters.push_back(Chapter(id));
    // Index 1 is chapter 2. Chapters 2, 3 and 4 get game types 1, 2 and 3, the wave, vampire and
    // survivor kinds; chapters 1 and 5 stay at 0.
    chapters[1]["GameType"] = "1";
    chapters[1]["GameArgs"] = "3;20;1;40";
    chapters[2]["GameType"] = "2";
    chapters[3]["GameType"] = "3";
    chapters[4]["HeroMode"] = "hero";
    chapters[4]["ScrollRate"] = "1,60,2;x,1,1,1;1,10,1,1,9";  // two bad entries, one with a fifth part
    Serve({{"Stage_Level_stagechapter", Csv("Stage_Level_stagechapter", chapters)},
           {"Stage_Level_chapter1", Levels("Stage_Level_chapter1", 15)},
           {"Stage_Level_chapter2", Levels("Stage_Level_chapter2", 10)},
           {"Stage_Level_chapter3", Levels("Stage_Level_chapter3", 5)},
           {"Stage_Level_activity", Csv("Stage_Level_activity", {{{"ID", "1001"}, {"StyleSequence", "07x;08y"}}})}});
    chapters_.Init();
    levels_.Init();
  }
  void TearDown() override {
    // One test creates the language instance, which would otherwise carry over into later tests.
    LanguageManager::ResetInstance();
    StageFixture::TearDown();
  }

  // The order of these members matters: the level list is built on the registry, and the chapter
  // list on both. They are constructed from top to bottom and destroyed in reverse.
  LocalModelManager registry_;
  ChapterLevels levels_{registry_};
  ChapterList chapters_{registry_, levels_};
};

TEST_F(ChapterListTest, CountsChaptersUpToTheFirstGap) {
  EXPECT_EQ(chapters_.maxChapter, 5);
  EXPECT_EQ(chapters_.GetMaxChapter(), 5);
  chapters_.Init();  // once only
  EXPECT_EQ(chapters_.GetMaxChapter(), 5);
  // Row 107 still has its pools.
  EXPECT_EQ(chapters_.mEquipExp.soldiers.count(7), 1u);

  // The player's stage decides how many the screens show.
  int stage = 10;
  StageRunLink::Get().PlayerStage = [&] { return stage; };
  // At stages 3 and 10 the answer is a fixed 10, even though only five chapters are counted; stage
  // 11 switches to the real count.
  EXPECT_EQ(chapters_.GetMaxChapter_Hero(), 10);
  stage = 11;
  EXPECT_EQ(chapters_.GetMaxChapter_Hero(), 5);
  stage = 3;
  EXPECT_EQ(chapters_.GetMaxChapter_Hero(), 10);
}

TEST_F(ChapterListTest, NoFirstChapterCountsOneAndIsReported) {
  Serve({{"Stage_Level_stagechapter", Csv("Stage_Level_stagechapter", {Chapter(102)})}});
  // A fresh registry and fresh lists are needed here, because SetUp has already filled the
  // fixture's own from the earlier table.
  LocalModelManager registry;
  ChapterLevels levels(registry);
  ChapterList chapters(registry, levels);
  chapters.Init();
  // The count is 1 even without a row for chapter 1, so a chapter inside the count can still have
  // a null row.
  EXPECT_EQ(chapters.maxChapter, 1);
  EXPECT_TRUE(Logged("Stage_Level_stagechapter has no chapter 1"));
  EXPECT_EQ(chapters.GetBeanByChapter(1), nullptr);
  EXPECT_EQ(chapters.GetCurrentStageLevel(), nullptr);
  // The current chapter has no row: neutral answers.
  EXPECT_FLOAT_EQ(chapters.GetGoldRate(), 1.0f);
  EXPECT_EQ(chapters.GetExp(), 0);
  EXPECT_FALSE(chapters.IsSoldierDrop());
  EXPECT_EQ(chapters.waveroom_get_monsterwave(), 0);
  EXPECT_EQ(chapters.GetStyleString(3), "");
  EXPECT_TRUE(chapters.GetEquipExpDrop(1, 0).empty());
}

TEST_F(ChapterListTest, PerChapterAnswers) {
  EXPECT_EQ(chapters_.GetBeanByChapter(2)->ID, 102);
  EXPECT_EQ(chapters_.GetBeanByChapter(6), nullptr);
  EXPECT_EQ(chapters_.GetEasyModeByChapter(1), 2);
  // An unknown chapter answers -1, an easy mode with which the room choice never takes the easy
  // list.
  EXPECT_EQ(chapters_.GetEasyModeByChapter(6), -1);
  EXPECT_EQ(chapters_.GetPetEnergyByChapter(1, false), 80);
  EXPECT_EQ(chapters_.GetPetEnergyByChapter(1, true), 120);
  // The fallback of 100 is neither of the row's own values, 80 and 120, so it can't have come from
  // a row.
  EXPECT_EQ(chapters_.GetPetEnergyByChapter(6, true), 100);
  EXPECT_EQ(chapters_.GetTiledID(3), 3);
  EXPECT_EQ(chapters_.GetHereMode(5), "hero");
  EXPECT_EQ(chapters_.GetEquipDropID(1), 7);
  EXPECT_EQ(chapters_.GetEquipDropRate(1), 40);
  EXPECT_EQ(chapters_.GetStartTmx(), "");
  EXPECT_EQ(chapters_.GetMonsterDropID(), 0);
  EXPECT_EQ(chapters_.GetBossDropID(), 0);

  int current = 2;
  StageRunLink::Get().CurrentStage = [&] { return current; };
  // Without an argument these questions are about the current chapter, here 2; with one they are
  // about the chapter given.
  EXPECT_TRUE(chapters_.is_wave_room());
  EXPECT_FALSE(chapters_.is_vampire_model());
  EXPECT_TRUE(chapters_.is_vampire_model(3));
  EXPECT_TRUE(chapters_.is_survivor_room(4));
  EXPECT_FALSE(chapters_.is_survivor_room());
  // The GameArgs "3;20;1;40" are read by position: monster waves, their time, boss waves, their
  // time.
  EXPECT_EQ(chapters_.waveroom_get_monsterwave(), 3);
  EXPECT_EQ(chapters_.waveroom_get_monsterwave_time(), 20);
  EXPECT_EQ(chapters_.waveroom_get_bosswave(), 1);
  EXPECT_EQ(chapters_.waveroom_get_bosswave_time(), 40);
  EXPECT_EQ(chapters_.GetCurrentStageLevel()->ID, 102);
  EXPECT_FLOAT_EQ(chapters_.GetScoreRate(), 1.5f);
  EXPECT_FLOAT_EQ(chapters_.GetGoldRate(), chapters_.GetScoreRate());
  EXPECT_TRUE(chapters_.IsSoldierDrop());
}

TEST_F(ChapterListTest, NamesAndColours) {
  LanguageManager::Instance();  // the keys answer themselves
  EXPECT_EQ(chapters_.GetChapterFullName(2), "2.ChapterName_2");
  // A hero chapter puts the hero text before the number and takes the red colour checked below,
  // where 0.23137255 is 59/255 and 0.3254902 is 83/255.
  EXPECT_EQ(chapters_.GetChapterFullName(5), "Chapter_HeroMode5.ChapterName_5");
  EXPECT_EQ(chapters_.GetChapterColor(2), engine::Color::White());
  EXPECT_EQ(chapters_.GetChapterColor(5), (engine::Color{1.0f, 0.23137255f, 0.3254902f, 1.0f}));
}

TEST_F(ChapterListTest, LevelCountsAndSums) {
  int current = 2;
  StageRunLink::Get().CurrentStage = [&] { return current; };
  EXPECT_EQ(chapters_.GetCurrentMaxLevel(1), 15);
  EXPECT_EQ(chapters_.GetAllMaxLevel(0), 0);
  // The sum runs over chapters 1 to 3: 15 + 10 + 5 = 30. It is stored under the number of the last
  // chapter added.
  EXPECT_EQ(chapters_.GetAllMaxLevel(3), 30);
  EXPECT_EQ(chapters_.mMaxLayers.at(3), 30);
  chapters_.mMaxLayers[3] = 99;  // the cached sum is not recomputed
  EXPECT_EQ(chapters_.GetAllMaxLevel(3), 99);
  // Without an argument the sum runs up to the current chapter 2, 15 + 10 = 25, and the start
  // level is the one after it. The altered entry for chapter 3 has no effect on it.
  EXPECT_EQ(chapters_.GetAllMaxLevel(), 25);
  EXPECT_EQ(chapters_.GetStartLevel(), 26);
  EXPECT_FALSE(chapters_.IsMaxLevel(9));
  EXPECT_TRUE(chapters_.IsMaxLevel(10));
  EXPECT_TRUE(chapters_.IsMaxLevel(1, 15));
  EXPECT_FALSE(chapters_.IsMaxLevel(1, 14));
  current = 0;
  EXPECT_EQ(chapters_.GetAllMaxLevel(), 0);
  // Sums for chapter 0 are answered without leaving an entry in the cache.
  EXPECT_EQ(chapters_.mMaxLayers.count(0), 0u);

  current = 1;
  EXPECT_EQ(chapters_.GetStageLevelAttributes(4), (Texts{"Attack + 1", "GoldDrop% + 0.5"}));
  EXPECT_EQ(chapters_.GetStageLevelAttributes(2, 3), (Texts{"Attack + 1"}));
  // Chapter 2 ends at level 10, so level 11 gets the fallback defence.
  EXPECT_EQ(chapters_.GetStageLevelStandardDefence(2, 11), 100);
  // The bonus is added to a base of 1: 1 + 0.5 = 1.5. A level without the attribute keeps the
  // plain factor 1.
  EXPECT_FLOAT_EQ(chapters_.GetGoldDropPercent(4), 1.5f);
  EXPECT_FLOAT_EQ(chapters_.GetGoldDropPercent(3), 1.0f);
}

TEST_F(ChapterListTest, StylesFollowBlocksOfTenRooms) {
  // The index is (room - 1) / 10, wrapped at the length of the sequence. Room 21 gives 2 and
  // "03c"; room 31 gives 3, which wraps to 0 and "01a". Room 0 counts as the first block.
  const std::pair<int, const char*> rooms[] = {{0, "01a"},  {1, "01a"},  {10, "01a"}, {11, "02b"},
                                               {21, "03c"}, {31, "01a"}, {32, "01a"}};
  for (const auto& [room, style] : rooms) {
    SCOPED_TRACE(room);
    EXPECT_EQ(chapters_.GetStyleString(room), style);
  }
  // Outside a run the style id is 1; in a run it is the two leading digits.
  EXPECT_EQ(chapters_.GetStyleID(), 1);
  int room = 12;
  // Once this hook supplies a room the run counts as started: room 12 falls in the second block,
  // "02b", which gives id 2.
  StageRunLink::Get().CurrentRoomID = [&] { return std::optional<int32_t>(room); };
  EXPECT_EQ(chapters_.GetStyleID(), 2);
  // Outside the main chapters the active activity's sequence counts.
  StageRunLink::Get().GameMode = [] { return 1010; };
  StageRunLink::Get().ActiveID = [] { return 1001; };
  EXPECT_EQ(chapters_.GetStyleString(12), "08y");
  EXPECT_EQ(chapters_.GetStyleID(), 8);
  // A missing sequence during a run gives id 0, unlike the 1 answered outside a run.
  StageRunLink::Get().ActiveID = [] { return 5; };  // no such activity
  EXPECT_EQ(chapters_.GetStyleString(12), "");
  EXPECT_EQ(chapters_.GetStyleID(), 0);
}

TEST_F(ChapterListTest, ExperienceOnlyInMainChapters) {
  StageRunLink::Get().Layer = [] { return 4; };
  // ExpBase plus ExpAdd for each layer: 10 + 3 * 4 = 22.
  EXPECT_EQ(chapters_.GetExp(), 22);
  StageRunLink::Get().IsEnterGoldDungeon = [] { return true; };
  EXPECT_EQ(chapters_.GetExp(), 0);
  // Each flag is cleared before the next is set, so every zero is caused by one condition alone.
  StageRunLink::Get().IsEnterGoldDungeon = [] { return false; };
  StageRunLink::Get().IsEnterMaterialDungeon = [] { return true; };
  EXPECT_EQ(chapters_.GetExp(), 0);
  StageRunLink::Get().IsEnterMaterialDungeon = [] { return false; };
  StageRunLink::Get().GameMode = [] { return 1010; };
  EXPECT_EQ(chapters_.GetExp(), 0);
}

TEST_F(ChapterListTest, PoolRollsDrawAmountsAndRestoreTheirWeights) {
  // The reference is kept across all the rolls, so the checks see the live pool, including any
  // weight that a roll failed to put back.
  ChapterList::Pool& normal = chapters_.mEquipExp.soldiers.at(1).at(0);
  ASSERT_EQ(normal.Entries().size(), 2u);
  std::set<int32_t> amounts;
  int empty = 0;
  for (int i = 0; i < 200; ++i) {
    // The result refers to a list shared by every roll. It has to be read before the boss roll
    // below overwrites it.
    const std::vector<int32_t>& got = chapters_.GetEquipExpDrop(1, 10);
    // A shift of 10 turns 60:40 into 70:30 for one draw only. If it weren't undone, the shifts
    // would add up from roll to roll.
    EXPECT_EQ(normal.Entries()[0]->weight, 60);
    EXPECT_EQ(normal.Entries()[1]->weight, 40);
    if (got.empty()) ++empty;
    for (int32_t a : got) amounts.insert(a);
    // A boss roll leaves the normal pool alone.
    const std::vector<int32_t>& boss = chapters_.GetEquipExpDrop(21, 10);
    // The boss entry "3,50,2,4" yields three amounts, each drawn from 2 to 4.
    ASSERT_EQ(boss.size(), 3u);
    for (int32_t a : boss) EXPECT_TRUE(a >= 2 && a <= 4);
  }
  // Both ends of the range can be drawn, and 200 rolls make it very unlikely that one of the three
  // amounts never turns up.
  EXPECT_EQ(amounts, (std::set<int32_t>{2, 3, 4}));
  EXPECT_GT(empty, 40);                                                            // about 30 of 100 draws
  EXPECT_LT(empty, 100);                                                           // with the shift 70:30
  EXPECT_EQ(&chapters_.GetEquipExpDrop(1, 0), &chapters_.GetTalentExpDrop(1, 0));  // one shared list

  // The shift is held within the weights, so no weight turns negative.
  chapters_.GetEquipExpDrop(1, 500);
  EXPECT_EQ(normal.Entries()[1]->weight, 40);
  // A shift of 500 is cut to the 40 the second entry has, making the weights 100:0. The empty
  // second entry can't be drawn, so each roll gives one amount.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(chapters_.GetEquipExpDrop(1, 500).size(), 1u);  // always the first entry

  // One-entry pools ignore the shift; kinds 1 and 2.
  EXPECT_EQ(chapters_.GetRoleExpDrop(1, 10), (std::vector<int32_t>{5}));
  // "2,100,1,1" yields two amounts of exactly 1.
  EXPECT_EQ(chapters_.GetTalentExpDrop(1, 10), (std::vector<int32_t>{1, 1}));
  // An empty pool rolls nothing.
  EXPECT_TRUE(chapters_.GetRoleExpDrop(21, 0).empty());
}

TEST_F(ChapterListTest, MalformedPoolEntriesAreReportedAndLeftOut) {
  // Chapter 5: "1,60,2" and "x,1,1,1" are left out; "1,10,1,1,9" keeps its first four parts.
  EXPECT_TRUE(Logged("some equipexp rate is invalid != 4 ! EquipExpDropData"));
  const ChapterList::Pool& pool = chapters_.mEquipExp.soldiers.at(5).at(0);
  // Bad entries are dropped one by one, so a single usable entry keeps the pool alive.
  ASSERT_EQ(pool.Entries().size(), 1u);
  EXPECT_EQ(pool.Entries()[0]->weight, 10);
  EXPECT_EQ(pool.Entries()[0]->count, 1);
}

TEST_F(ChapterListTest, TheSaveAsksTheGameChapterList) {
  // The save is created before the game-wide tables are set up, yet its answers below have to come
  // from them.
  LocalSaveParts save;
  // The registry is chosen first, then the old instance is dropped, so that the new one starts up
  // on this fixture's rows.
  TableTool::QueryTables::Use(&registry_);
  TableTool::StageTables::Reset();
  TableTool::StageTables::Instance().StartupInit();
  EXPECT_EQ(save.services.maxChapter(), 5);
  EXPECT_EQ(save.services.chapterLayers(1), 15);
  EXPECT_EQ(save.services.chapterLayers(9), 0);
  EXPECT_EQ(save.services.chapterArgsOpen(2), 12);
  // Chapter 6 is the gap, so it answers 0, where chapter 2 gives 102 - 90 = 12.
  EXPECT_EQ(save.services.chapterArgsOpen(6), 0);
  EXPECT_EQ(save.services.chapterEquipDrop(1), 7);
}

}  // namespace
