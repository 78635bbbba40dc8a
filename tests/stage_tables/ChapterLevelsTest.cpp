// The chapter levels gathered from the 41 level tables: counts, attributes,
// defence, the cleaning of the room lists, the room-id choice and the
// chapter's HP factor.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "tables/generated/Stage_Level_chapter1Model.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::ChapterLevels;
using TableTool::LocalModelManager;
using Texts = std::vector<std::string>;

// Chapter 1 with 15 levels; level L has attributes "Attack + L" and
// "HPMax% + 250", defence 100 + L.
std::string FifteenLevels() {
  std::vector<Row> rows;
  for (int l = 1; l <= 15; ++l) {
    // Level L gets row id 1000 + L, so level 2 is the row "1002" that a later test looks up by id.
    // The defence 100 + L differs from the fallback of 100 at every level, so a real answer can't
    // be mistaken for the default.
    Row r = {{"RoomID", std::to_string(1000 + l)},
             {"Attributes", "Attack + " + std::to_string(l) + ";HPMax% + 250"},
             {"MapAttributes", "TrapHit% + " + std::to_string(l)},
             {"StandardDefence", std::to_string(100 + l)},
             {"RoomIDs", "C01R" + std::to_string(l) + "N"}};
    // Only level 2 has untidy room lists and the two extra lists, so the cleaning test and the
    // room choice test both depend on it.
    if (l == 2) {
      r["RoomIDs"] = " C01 R02N\n; C01R03N ";
      r["RoomIDs1"] = " F 1 ";
      r["RoomIDs2"] = " E 1 ";
    }
    rows.push_back(r);
  }
  return Csv("Stage_Level_chapter1", rows);
}

// Chapter 1 is the well-formed case. Chapter 3 has a single attribute and chapter 4 a second
// attribute without a number, which are the two ways the HP factor can fail on a level that
// exists. Chapter 2 is left without levels on purpose.
class ChapterLevelsTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    Serve({{"Stage_Level_chapter1", FifteenLevels()},
           {"Stage_Level_chapter3", Csv("Stage_Level_chapter3", {{{"RoomID", "3001"}, {"Attributes", "Attack + 1"}}})},
           {"Stage_Level_chapter4",
            Csv("Stage_Level_chapter4", {{{"RoomID", "4001"}, {"Attributes", "Attack + 1;HPMax%"}}})}});
  }
};

TEST_F(ChapterLevelsTest, GathersEveryChapterInRowOrder) {
  LocalModelManager registry;
  ChapterLevels levels(registry);
  EXPECT_EQ(levels.GetMaxStage(), 0);  // nothing before Init
  EXPECT_EQ(levels.GetStageLevel_MaxLevel(1), 0);
  levels.Init();
  // The second call must change nothing: if it gathered the rows again, chapter 1 would no longer
  // have 15 levels.
  levels.Init();  // once only
  EXPECT_EQ(levels.GetMaxStage(), 41);
  EXPECT_EQ(levels.GetStageLevel_MaxLevel(1), 15);
  // Index 0 holds an empty entry, so a chapter number serves directly as the index.
  EXPECT_EQ(levels.GetStageLevel(0)->Count, 0);  // the placeholder
  EXPECT_EQ(levels.GetStageLevel(1)->Stage, 1);
  EXPECT_EQ(levels.GetStageLevel(41)->Stage, 41);
  EXPECT_EQ(levels.GetStageLevel(42), nullptr);
  EXPECT_EQ(levels.GetStageLevel(-1), nullptr);

  EXPECT_FALSE(levels.IsMaxLevel(1, 14));
  EXPECT_TRUE(levels.IsMaxLevel(1, 15));
  EXPECT_TRUE(levels.IsMaxLevel(1, 16));
  // With no levels the count is 0, and level 0 already reaches it.
  EXPECT_TRUE(levels.IsMaxLevel(2, 0));  // a chapter without levels

  EXPECT_EQ(levels.GetStageLevel_Attributes(1, 7), (Texts{"Attack + 7", "HPMax% + 250"}));
  EXPECT_EQ(levels.GetStageLevel_MapAttributes(1, 7), (Texts{"TrapHit% + 7"}));
  // Comparing addresses proves that no copy is made, so the registry must outlive the references
  // handed out. Level 3 sits at row index 2.
  EXPECT_EQ(levels.GetStageLevel_Defence(1, 7), 107);
  // The level's lists are the row's own.
  EXPECT_EQ(&levels.GetStageLevel_Attributes(1, 3), &registry.Stage_Level_chapter1()->GetAllBeans()[2]->Attributes);
  // 0 and 16 lie just outside the valid range 1 to 15. Lists come back empty there, while defence
  // falls back to 100, not 0.
  for (int level : {0, 16}) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(levels.GetStageLevel_Attributes(1, level).empty());
    EXPECT_TRUE(levels.GetStageLevel_MapAttributes(1, level).empty());
    EXPECT_EQ(levels.GetStageLevel_Defence(1, level), 100);
    EXPECT_TRUE(levels.GetStageLevel_RoomIds(1, level, 1, 0, false, 0).empty());
  }
  // Chapters outside 0 to 41 answer as levels outside their chapter.
  EXPECT_TRUE(levels.GetStageLevel_Attributes(50, 1).empty());
  EXPECT_EQ(levels.GetStageLevel_Defence(50, 1), 100);
  EXPECT_TRUE(levels.GetStageLevel_RoomIds(50, 1, 0, 0, false, 0).empty());
}

TEST_F(ChapterLevelsTest, DefaultRoomListLosesBlanksAndLineBreaksInTheRowToo) {
  LocalModelManager registry;
  ChapterLevels levels(registry);
  levels.Init();
  // The row is read from the registry after Init, which shows that the cleaning is written into
  // the table row itself.
  const auto& row = *registry.Stage_Level_chapter1()->GetBeanById("1002");
  EXPECT_EQ(row.RoomIDs, (Texts{"C01R02N", "C01R03N"}));
  // Only RoomIDs is cleaned; the first-visit and easy lists keep their blanks, and callers get
  // them that way.
  EXPECT_EQ(row.RoomIDs1, (Texts{" F 1 "}));
  EXPECT_EQ(row.RoomIDs2, (Texts{" E 1 "}));
  EXPECT_EQ(levels.GetStageLevel_RoomIds(1, 2, 1, 0, false, 0), (Texts{"C01R02N", "C01R03N"}));
}

// The first-visit list wins when the count is 0 and the list isn't empty. Otherwise the easy list
// is used if it has entries, the chapter is new, the easy mode is above 0 and the tries exceed it.
// Everything else gets the default list. With easy mode 2, three tries are enough and two are not.
TEST_F(ChapterLevelsTest, RoomListChoice) {
  const Texts defaults = {"D"};
  const Texts first = {"F"};
  const Texts easy = {"E"};
  const Texts none;
  struct Case {
    const char* name;
    const Texts* firstVisit;
    const Texts* easyList;
    int count, easyMode;
    bool newChapter;
    int tries;
    const Texts* expected;
  };
  const Case cases[] = {
      {"first visit wins over easy", &first, &easy, 0, 2, true, 3, &first},
      {"first visit without a list: easy", &none, &easy, 0, 2, true, 3, &easy},
      {"easy without an easy list: default", &none, &none, 0, 2, true, 3, &defaults},
      {"tries not above the easy mode", &none, &easy, 0, 2, true, 2, &defaults},
      {"easy mode 0", &none, &easy, 0, 0, true, 9, &defaults},
      {"easy mode -1", &none, &easy, 0, -1, true, 9, &defaults},
      {"not a new chapter", &none, &easy, 0, 2, false, 9, &defaults},
      {"passed before, easy", &first, &easy, 1, 2, true, 3, &easy},
      {"passed before", &first, &easy, 1, 2, false, 3, &defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The struct holds pointers to the lists, so they have to outlive it. The leading empty lists
    // and the 0 play no part in the choice.
    ChapterLevels::Stage_LevelDataOne one{&none, &none, 0, &defaults, c.firstVisit, c.easyList};
    EXPECT_EQ(one.GetRoomIds(c.count, c.easyMode, c.newChapter, c.tries), *c.expected);
  }
  // The same through the chapter: level 2 has a first-visit and an easy list.
  LocalModelManager registry;
  ChapterLevels levels(registry);
  levels.Init();
  EXPECT_EQ(levels.GetStageLevel_RoomIds(1, 2, 0, 2, true, 3), (Texts{" F 1 "}));
  // Four earlier passes rule out the first-visit list, and 3 tries exceed easy mode 2.
  EXPECT_EQ(levels.GetStageLevel_RoomIds(1, 2, 4, 2, true, 3), (Texts{" E 1 "}));
}

TEST_F(ChapterLevelsTest, ChapterHpMaxFromTheSecondAttributeOfLevelOne) {
  LocalModelManager registry;
  ChapterLevels levels(registry);
  levels.Init();
  int chapter = 1;
  // The hook captures the variable by reference, so each later assignment to it switches the
  // current chapter.
  TableTool::StageRunLink::Get().CurrentStage = [&] { return chapter; };
  // The second attribute of level 1 is "HPMax% + 250", and 250 percent gives the factor 2.5.
  EXPECT_FLOAT_EQ(levels.GetChapterHpMax(), 2.5f);
  EXPECT_TRUE(errors.empty());

  chapter = 3;  // one attribute only
  EXPECT_EQ(levels.GetChapterHpMax(), 0.0f);
  EXPECT_TRUE(Logged("第3章节的第1个Attributes的数量小于2"));

  chapter = 4;  // "HPMax%": no number part
  EXPECT_EQ(levels.GetChapterHpMax(), 0.0f);
  EXPECT_TRUE(Logged("GetGoodData(string str)[HPMax%] is invalid"));

  chapter = 2;  // no levels
  // A chapter without a level 1 also gives 0, so callers must expect a factor of 0.
  EXPECT_EQ(levels.GetChapterHpMax(), 0.0f);
}

}  // namespace
