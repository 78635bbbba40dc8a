// Bad stage data: missing tables, missing rows and a truncated table answer
// nothing, 0 or an empty list, with the table's report, and never crash.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "table_compiler/TableCompiler.h"
#include "tables/generated/Stage_Level_chapter1Model.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::LocalModelManager;
using TableTool::StageTables;

class BadInputTest : public stagetest::StageFixture {};

TEST_F(BadInputTest, MissingTablesLeaveEmptyAnswers) {
  Serve({}, {"Stage_Level_stagechapter", "Stage_Level_chapter1", "Stage_Level_activity", "Stage_Level_activitylevel",
             "Stage_SecretWorld"});
  LocalModelManager registry;
  StageTables stage(registry);
  stage.StartupInit();
  EXPECT_TRUE(Logged("Stage_Level_stagechapter load error"));
  EXPECT_TRUE(Logged("Stage_Level_chapter1 load error"));
  EXPECT_TRUE(Logged("Stage_Level_activity load error"));

  EXPECT_EQ(stage.Chapters().maxChapter, 1);
  EXPECT_EQ(stage.Chapters().GetBeanByChapter(1), nullptr);
  EXPECT_EQ(stage.Chapters().GetEasyModeByChapter(1), -1);
  EXPECT_EQ(stage.Chapters().GetCurrentMaxLevel(1), 0);
  EXPECT_TRUE(stage.Chapters().GetEquipExpDrop(1, 5).empty());
  EXPECT_EQ(stage.Chapters().GetStyleString(4), "");
  EXPECT_EQ(stage.Levels().GetMaxStage(), 41);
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
    rows.push_back({{"RoomID", std::to_string(l)},
                    {"Attributes", "Attack + 1;HPMax% + 300"},
                    {"RoomIDs", "R" + std::to_string(l)}});
  }
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::FindByFile("Stage_Level_chapter1");
  ASSERT_NE(tableSpec, nullptr);
  std::vector<uint8_t> bytes;
  roomfall::tables::CompileError error;
  ASSERT_TRUE(
      roomfall::tables::TableCompiler::CompileCsv(*tableSpec, Csv("Stage_Level_chapter1", rows), "chapter1", bytes, error))
      << error.Text();
  bytes.resize(bytes.size() - 3);  // the last row loses its end
  TableTool::TableSource::Get().Load = [&](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    if (path == "Config/Binary/ExcelData/Stage_Level_chapter1") return bytes;
    return std::nullopt;
  };
  LocalModelManager registry;
  StageTables stage(registry);
  stage.Levels().Init();
  EXPECT_TRUE(Logged("Stage_Level_chapter1 load error"));
  EXPECT_EQ(stage.Levels().GetStageLevel_MaxLevel(1), 2);
  EXPECT_TRUE(stage.Levels().IsMaxLevel(1, 2));
  EXPECT_EQ(stage.Levels().GetStageLevel_RoomIds(1, 2, 1, 0, false, 0), (std::vector<std::string>{"R2"}));
  EXPECT_TRUE(stage.Levels().GetStageLevel_RoomIds(1, 3, 1, 0, false, 0).empty());
  EXPECT_FLOAT_EQ(stage.Levels().GetChapterHpMax(), 3.0f);
}

}  // namespace
