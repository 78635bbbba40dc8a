// The stage lists of achievements (with and without the global ones) and the
// wave-block picker.
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/links/GameLogic.h"
#include "platform/core/Log.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/queries/AchievementLists.h"
#include "tables/queries/WaveBlocks.h"

namespace {

using TableTool::AchievementLists;
using TableTool::WaveBlocks;

// Serves a four-row achievement table and checks the per-stage id lists built from it, then checks
// how wave rows are cut into blocks and drawn at random. The two tests share only the fixture: the
// achievement lists read the compiled table, while the wave picker works on rows the test builds
// itself. The achievement lists are a single shared object that stays empty until Init, so the
// order of calls in that test matters. The random seed is set again before each test, which makes
// the block draws repeatable.
class AchievementAndWaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string csv =
        "ID,Index,Stage,GlobalType,UnlockType,ShowTypeArgs,CondType,CondTypeArgs,Rewards\n"
        "1,1,1,1,0,0,1001,10,1:100\n"
        "2,2,1,0,0,0,1002,20,1:200\n"
        "3,3,2,0,0,0,1002,20,1:200\n"
        "4,4,1,0,0,0,1002,20,1:200\n";
    roomfall::test::ServeCompiledTables({{"Achieve_Achieve", csv}});
  }
  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::link::GameLogic::SetRandomSeed(5);
  }
  void TearDown() override { engine::Log::SetConsole(true); }
};

TEST_F(AchievementAndWaveTest, StageListsInFileOrder) {
  AchievementLists& lists = AchievementLists::Instance();
  // This has to come before Init has run on the shared object, since afterwards stage 1 would list
  // three ids.
  EXPECT_TRUE(lists.GetStageList(1, true).empty());  // before Init
  lists.Init();
  lists.Init();  // again: not doubled
  // Rows 1, 2 and 4 are in stage 1. Row 1 is the one with GlobalType 1, so passing false leaves 2
  // and 4.
  EXPECT_EQ(lists.GetStageList(1, true), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(lists.GetStageList(1, false), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(&lists.GetStageList(2, true), &lists.GetStageList(2, true));  // the kept list
  lists.GetStageList(9, true).push_back(77);
  EXPECT_TRUE(lists.GetStageList(9, true).empty());  // a new empty list each time
  EXPECT_EQ(lists.GetStage(3), 2);
  EXPECT_EQ(lists.GetStage(99), 0);
}

TEST_F(AchievementAndWaveTest, WaveRowsFormBlocksEndingAtDurationZero) {
  struct Row {
    int id;
    std::optional<int32_t> duration;
  };
  // The picker reads a row's duration through this function, and nullopt marks a row that has
  // none.
  const std::function<std::optional<int32_t>(const Row&)> duration = [](const Row& r) { return r.duration; };
  auto ids = [](const std::vector<Row>& block) {
    std::vector<int> out;
    for (const Row& r : block) out.push_back(r.id);
    return out;
  };
  // Durations 5, 0, 7, (none), 7, 0, 3.
  const std::vector<Row> rows = {{1, 5}, {2, 0}, {3, 7}, {4, std::nullopt}, {5, 7}, {6, 0}, {7, 3}};
  // Row 2 closes the first block with its 0 and belongs to it. Row 4 has no duration and is left
  // out without ending a block, so 3, 5 and 6 stay together. Row 7 has no closing 0 after it and
  // still forms a block.
  const auto blocks = WaveBlocks::Blocks(rows, duration);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(ids(blocks[0]), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(blocks[1]), (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(ids(blocks[2]), (std::vector<int>{7}));

  std::set<std::vector<int>> seen;
  // With an even draw among three blocks, one given block would be missed in sixty draws with a
  // chance of (2/3)^60, far below one in a billion.
  for (int i = 0; i < 60; ++i) seen.insert(ids(WaveBlocks::GetRandFromSrcList(rows, duration)));
  EXPECT_EQ(seen.size(), 3u);  // every block can be chosen
  EXPECT_TRUE(WaveBlocks::GetRandFromSrcList(std::vector<Row>{}, duration).empty());
}

}  // namespace
