// The game's own stage rows: the registry serves the real stage-table models
// from the compiled content, and chapter 1 is a plain chapter of rooms that
// ends in a boss room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "StageFixture.h"
#include "tables/generated/LocalModels.h"

namespace {

using TableTool::LocalModelManager;
using TableTool::StageTables;

class ContentStageTablesTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
    TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  }
  void TearDown() override {
    TableTool::TableSource::SetContentRoot("");
    StageFixture::TearDown();
  }
};

TEST_F(ContentStageTablesTest, ChapterOneLoadsCleanlyAndEndsInABossRoom) {
  LocalModelManager registry;
  registry.InitializeAll();
  StageTables stage(registry);
  stage.StartupInit();
  EXPECT_TRUE(errors.empty()) << errors.front();

  // The registry's models hold the real columns.
  const auto* row = registry.Stage_Level_stagechapter()->GetBeanById(101);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TiledID, 1);
  EXPECT_EQ(row->GameType, 0);
  EXPECT_FALSE(row->StyleSequence.empty());
  EXPECT_EQ(stage.Chapters().maxChapter, 1);
  EXPECT_FALSE(stage.Chapters().is_wave_room(1));
  EXPECT_FALSE(stage.Chapters().is_survivor_room(1));

  const int32_t count = stage.Levels().GetStageLevel_MaxLevel(1);
  EXPECT_GE(count, 13);  // twelve rooms or more and the boss room
  // Layout ids are plain names of seven characters or more.
  auto plainId = [](const std::string& id) {
    return id.size() >= 7 &&
           std::all_of(id.begin(), id.end(), [](unsigned char ch) { return std::isalnum(ch) != 0 || ch == '_'; });
  };
  for (int32_t level = 1; level <= count; ++level) {
    SCOPED_TRACE(level);
    const auto& ids = stage.Levels().GetStageLevel_RoomIds(1, level, 1, 0, false, 0);
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
      EXPECT_TRUE(plainId(id)) << id;
      // The layout's letter at index 6 names its room type: B for the boss.
      EXPECT_EQ(id[6] == 'B', level == count) << id;
    }
    EXPECT_GE(stage.Levels().GetStageLevel_Attributes(1, level).size(), 2u);
  }
  EXPECT_TRUE(stage.Chapters().IsMaxLevel(1, count));
  EXPECT_FLOAT_EQ(stage.Levels().GetChapterHpMax(), 0.02f);

  // The rooms' monster attributes: a gentle curve that grows room by room,
  // HPMax% from + 2 to + 16 and Attack% from + 0 to + 28 in the boss room.
  auto percent = [&](int32_t level, const std::string& name) {
    for (const std::string& text : stage.Levels().GetStageLevel_Attributes(1, level))
      if (text.starts_with(name + " + ")) return std::stoi(text.substr(name.size() + 3));
    ADD_FAILURE() << "room " << level << " has no " << name;
    return -1;
  };
  EXPECT_EQ(percent(1, "HPMax%"), 2);
  EXPECT_EQ(percent(1, "Attack%"), 0);
  EXPECT_EQ(percent(count, "HPMax%"), 16);
  EXPECT_EQ(percent(count, "Attack%"), 28);
  for (int32_t level = 2; level <= count; ++level) {
    SCOPED_TRACE(level);
    EXPECT_GT(percent(level, "HPMax%"), percent(level - 1, "HPMax%"));
    EXPECT_GT(percent(level, "Attack%"), percent(level - 1, "Attack%"));
  }

  // The dungeon rows of every difficulty.
  for (int32_t difficulty = 1; difficulty <= 5; ++difficulty) {
    TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [=] { return difficulty; };
    for (int32_t source : {8, 9, 10}) EXPECT_NE(stage.SecretWorld().GetInfo(source), nullptr) << source;
  }
}

}  // namespace
