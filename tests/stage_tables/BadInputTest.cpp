// Bad stage data: missing tables, missing rows, a truncated table and
// malformed entries answer nothing, 0 or an empty list, with the table's
// report (naming file, row and column for an entry), and never crash.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "StageFixture.h"
#include "table_compiler/TableCompiler.h"
#include "tables/generated/Stage_Level_chapter1Model.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::LocalModelManager;
using TableTool::StageTables;

// Feeds the stage readers absent, cut off and badly written tables and checks both the answer and
// the logged report. Each test prepares its tables first, then builds a fresh registry and
// StageTables on them, so nothing loaded by another test is reused. Where a table is only partly
// bad, the test also asks for the good part, which must still be answered.
class BadInputTest : public stagetest::StageFixture {};

TEST_F(BadInputTest, MissingTablesLeaveEmptyAnswers) {
  // The first argument holds the tables to serve, here none; the second names those that are to be
  // missing.
  Serve({}, {"Stage_Level_stagechapter", "Stage_Level_chapter1", "Stage_Level_activity", "Stage_Level_activitylevel",
             "Stage_SecretWorld"});
  LocalModelManager registry;
  StageTables stage(registry);
  stage.StartupInit();
  EXPECT_TRUE(Logged("Stage_Level_stagechapter load error"));
  EXPECT_TRUE(Logged("Stage_Level_chapter1 load error"));
  EXPECT_TRUE(Logged("Stage_Level_activity load error"));

  // Not every answer falls back to 0: with no chapter rows the highest chapter is 1, and
  // GetMaxStage below still gives 41.
  EXPECT_EQ(stage.Chapters().maxChapter, 1);
  EXPECT_EQ(stage.Chapters().GetBeanByChapter(1), nullptr);
  EXPECT_EQ(stage.Chapters().GetEasyModeByChapter(1), -1);
  EXPECT_EQ(stage.Chapters().GetCurrentMaxLevel(1), 0);
  EXPECT_TRUE(stage.Chapters().GetEquipExpDrop(1, 5).empty());
  EXPECT_EQ(stage.Chapters().GetStyleString(4), "");
  EXPECT_EQ(stage.Levels().GetMaxStage(), 41);
  // With no levels at all, level 0 already counts as the last one, so a caller does not go on to a
  // level that has no row.
  EXPECT_TRUE(stage.Levels().IsMaxLevel(1, 0));
  EXPECT_TRUE(stage.Levels().GetStageLevel_RoomIds(1, 1, 0, 0, false, 0).empty());
  EXPECT_EQ(stage.Levels().GetChapterHpMax(), 0.0f);
  EXPECT_TRUE(stage.Activities().GetDifficults().empty());
  EXPECT_TRUE(stage.Activities().GetChallengeList().empty());
  EXPECT_EQ(stage.ActivityRooms().GetMaxLayer(1001), 0);
  EXPECT_EQ(stage.SecretWorld().GetInfo(9), nullptr);
}

TEST_F(BadInputTest, TruncatedTableKeepsTheRowsReadBeforeTheFault) {
  std::vector<Row> rows;
  for (int l = 1; l <= 3; ++l) {
    // Each row gets its own RoomIDs text, so that an answer shows which row it came from.
    rows.push_back({{"RoomID", std::to_string(l)},
                    {"Attributes", "Attack + 1;HPMax% + 300"},
                    {"RoomIDs", "R" + std::to_string(l)}});
  }
  // The table is compiled to its binary form first, because the fault has to sit in the bytes and
  // not in the CSV text.
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile("Stage_Level_chapter1");
  ASSERT_NE(tableSpec, nullptr);
  std::vector<uint8_t> bytes;
  roomfall::tables::CompileError error;
  ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, Csv("Stage_Level_chapter1", rows), "chapter1",
                                                          bytes, error))
      << error.Text();
  // Three bytes are enough to make row 3 unreadable while rows 1 and 2 stay whole.
  bytes.resize(bytes.size() - 3);  // the last row loses its end
  // Answers for this one path and reports any other as absent. It holds `bytes` by reference, so
  // `bytes` has to live as long as the loader is asked.
  TableTool::TableSource::Get().Load = [&](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    if (path == "Config/Binary/ExcelData/Stage_Level_chapter1") return bytes;
    return std::nullopt;
  };
  LocalModelManager registry;
  StageTables stage(registry);
  // Only the level reader is started, as it alone has a table here.
  stage.Levels().Init();
  EXPECT_TRUE(Logged("Stage_Level_chapter1 load error"));
  // Two of the three rows survive, so level 2 becomes the last level although the load reported an
  // error.
  EXPECT_EQ(stage.Levels().GetStageLevel_MaxLevel(1), 2);
  EXPECT_TRUE(stage.Levels().IsMaxLevel(1, 2));
  EXPECT_EQ(stage.Levels().GetStageLevel_RoomIds(1, 2, 1, 0, false, 0), (std::vector<std::string>{"R2"}));
  // The damaged row is dropped whole: level 3 gives no rooms, not a half-read entry.
  EXPECT_TRUE(stage.Levels().GetStageLevel_RoomIds(1, 3, 1, 0, false, 0).empty());
  // An HPMax% of 300 comes out as the factor 3. The two surviving rows are not added up, which
  // would give 6.
  EXPECT_FLOAT_EQ(stage.Levels().GetChapterHpMax(), 3.0f);
}

TEST_F(BadInputTest, MissingWaveTablesAndRowsAnswerNothing) {
  // Kept in a variable because the list is used twice: to leave the tables out, and at the end to
  // expect a load error for each name.
  std::vector<std::string> missing = {
      "Stage_Level_Survivor1",   "Stage_Level_MaterialDungeon3", "Stage_Level_CrystalDungeon2", "Stage_Level_Parkour1",
      "Stage_Level_GoldDungeon", "Stage_Level_stagedungeon",     "Stage_Level_stageparkour",    "Parkour_Random_Wave"};
  Serve({{"Stage_Level_Survivor0", Csv("Stage_Level_Survivor0", {{{"ID", "1001"}}, {{"ID", "1002"}}})}}, missing);
  LocalModelManager registry;
  StageTables stage(registry);
  stage.StartupInit();
  // These two are started by their own calls, in addition to StartupInit.
  stage.CrystalWaves().InitCrystalDungeon(true);
  stage.Parkour().InitParkour(false);
  // A missing file is a stage without waves; a wave with no row is none.
  EXPECT_EQ(stage.SurvivorWave().GetSurvivorTotalWave(3), -1);
  EXPECT_EQ(stage.SurvivorWave().GetSurvivorDataInfo(3, 1), nullptr);
  // The total is one less than the number of rows: the two rows of Survivor0 answer 1, and the
  // missing table above, with no rows, answers -1.
  EXPECT_EQ(stage.SurvivorWave().GetSurvivorTotalWave(1), 1);
  EXPECT_EQ(stage.SurvivorWave().GetSurvivorDataInfo(1, 3), nullptr);
  // Wave 9 lies past the two rows. The struct comes back with empty optionals here, and the event
  // below with type -1, so callers have to test for these and not only for null.
  EXPECT_EQ(stage.SurvivorWave().GetMonstersId(1, 9, 0).ids, std::nullopt);
  EXPECT_EQ(stage.SurvivorWave().GetSpecialEvents(1, 9, 1).type, -1);
  EXPECT_EQ(stage.SurvivorWave().GetDropAgentias(1, 9), nullptr);
  EXPECT_EQ(stage.MaterialWaves().GetMaterialDungeonDataInfo(3, 1), nullptr);
  EXPECT_TRUE(Logged("Stage_Level_CrystalDungeon2 has no rows"));
  EXPECT_EQ(stage.CrystalWaves().GetCrystalDungeonDataInfo(2, 1), nullptr);
  EXPECT_EQ(stage.CrystalWaves().GetSurvivorTotalWave(2), -1);
  EXPECT_EQ(stage.Parkour().GetParkourDataInfo(1, 1), nullptr);
  EXPECT_EQ(stage.Parkour().GetParkourDataInfo(1, 40), nullptr);
  EXPECT_EQ(stage.Parkour().GetInfo(), nullptr);
  EXPECT_TRUE(stage.Parkour().GetSpawnEvents(1).empty());
  EXPECT_EQ(stage.Dungeons().GetInfo(), nullptr);
  EXPECT_EQ(stage.Dungeons().GetCrystalDungeonRoomId(), nullptr);
  // Stands after all the questions, so that a table read only when first asked for is covered as
  // well.
  for (const std::string& table : missing) EXPECT_TRUE(Logged(table + " load error")) << table;
}

TEST_F(BadInputTest, MalformedWaveEntriesAreReportedWithTheirPlace) {
  // Stage 3 reads Survivor1, and wave n is its nth row. Each of the first three rows has a fault
  // in a different column, which lets a report be tied to one row and column.
  Serve({{"Stage_Level_Survivor1",
          Csv("Stage_Level_Survivor1",
              {{{"ID", "3001"}, {"Monsters", "3001,30x2"}, {"Weights", "1,1"}},
               {{"ID", "3002"}, {"Monsters", "3001"}, {"Weights", "1"}, {"SpecialEvents", "5|1|2;x|1|1|3001"}},
               {{"ID", "3003"}, {"Weights", "1"}, {"DropBombs", "1001,,1002"}, {"DropAgentias", "2001"}},
               {{"ID", "3004"}}})},
         {"Stage_Level_GoldDungeon",
          Csv("Stage_Level_GoldDungeon", {{{"ID", "101"}}, {{"ID", "102"}, {"Monsters", "3001"}, {"Weights", "w"}}})}});
  LocalModelManager registry;
  StageTables stage(registry);
  stage.StartupInit();
  auto& s = stage.SurvivorWave();
  struct Case {
    const char* what;
    // Holds the question together with the check of its answer. As a function it runs only inside
    // the loop, after the old reports are cleared.
    std::function<void()> ask;
    const char* report;
  };
  const Case cases[] = {
      {"a monster id that is no number", [&] { EXPECT_EQ(s.GetMonstersId(3, 1, 0).ids, std::nullopt); },
       "Stage_Level_Survivor1 row 1 column Monsters"},
      // (reported when the event index is built, at the first event question)
      {"an event second that is no number", [&] { EXPECT_EQ(s.GetSpecialEvents(3, 2, 5).ids, std::nullopt); },
       "Stage_Level_Survivor1 row 2 column SpecialEvents: the event \"x|1|1|3001\""},
      {"an event of three fields", [&] { EXPECT_EQ(s.GetSpecialEvents(3, 2, 5).type, -1); },
       "Stage_Level_Survivor1 row 2 column SpecialEvents: the event \"5|1|2\""},
      {"a wave without monster groups", [&] { EXPECT_EQ(s.GetMonstersId(3, 3, 0).weights, std::nullopt); },
       "Stage_Level_Survivor1 row 3 column Monsters"},
      {"an empty drop id", [&] { EXPECT_EQ(s.GetDropBombs(3, 3), nullptr); },
       "Stage_Level_Survivor1 row 3 column DropBombs"},
      {"a gold weight that is no number",
       [&] {
         // Difficulty 2 picks the row with ID 102, the second one, whose weight is the letter w.
         TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [] { return 2; };
         EXPECT_EQ(stage.Dungeons().GetMonstersId(stage.Dungeons().GetInfo(), 0).ids, std::nullopt);
       },
       "Stage_Level_GoldDungeon row 2 column Weights"},
  };
  // The order of the cases matters, as they share one `stage`: the first event question builds the
  // index that the second one finds ready.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied so that the report must come from this question. Both event cases ask for wave 2 at
    // second 5, so the event of three fields has to be reported on the second asking too.
    errors.clear();
    c.ask();
    EXPECT_TRUE(Logged(c.report)) << ::testing::PrintToString(errors);
  }
  // The good parts of the same rows still answer.
  ASSERT_NE(s.GetDropAgentias(3, 3), nullptr);
  // The bad DropBombs of this row do not spoil its DropAgentias.
  EXPECT_EQ(*s.GetDropAgentias(3, 3), std::vector<int32_t>{2001});
  // Likewise, wave 2 still gives its monsters although both of its events are malformed.
  EXPECT_EQ(s.GetMonstersId(3, 2, 0).ids, std::vector<int32_t>{3001});
}

}  // namespace
