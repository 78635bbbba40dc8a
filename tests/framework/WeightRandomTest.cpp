/*
 * Exercises the weighted draw tables and the list shuffle, mostly by drawing many times and
 * checking what came up. Entries with weights go in, GetRandom picks one in proportion to its
 * weight, and a table with nothing to draw returns kNoId or null and logs an error. The
 * repeat-limited table also takes its earlier draws into account to keep runs short. The fixture
 * seeds the random generator before each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "LogCapture.h"
#include "framework/links/GameLogic.h"
#include "framework/util/CommonFunctionHelper.h"
#include "framework/util/WeightRandom.h"
#include "framework/util/WeightRandomCount.h"
#include "framework/util/WeightRandomT.h"

using namespace Zek::Util;

class WeightRandomTest : public ::testing::Test {
 protected:
  // The same seed before each test keeps the frequency checks repeatable in any test order.
  void SetUp() override { Zek::link::GameLogic::SetRandomSeed(12345); }
};

TEST_F(WeightRandomTest, ZeroWeightsAreNeverDrawnAndTiesSplitEvenly) {
  WeightRandom zero;
  zero.Add(1, 0);
  zero.Add(2, 5);
  zero.Add(3, 0);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(zero.GetRandom(), 2);

  // (1, 3), (2, 3): draws 0..2 give 1 and 3..5 give 2, so each comes half the
  // time; a walk that also took r == weight would favour 1 two to one.
  WeightRandom ties;
  ties.Add(1, 3);
  ties.Add(2, 3);
  std::map<int, int> seen;
  for (int i = 0; i < 6000; ++i) seen[ties.GetRandom()]++;
  // Half of 6000 is 3000. The standard deviation of such a count is about 39, so 200 leaves ample
  // room, while a two-to-one split would give 4000.
  EXPECT_NEAR(seen[1], 3000, 200);
  EXPECT_NEAR(seen[2], 3000, 200);
  EXPECT_EQ(ties.ToString(), "1:3 2:3 ");
}

TEST_F(WeightRandomTest, NothingDrawableIsReportedNotACrash) {
  LogCapture log;
  WeightRandom empty;
  EXPECT_EQ(empty.GetRandom(), WeightRandom::kNoId);
  WeightRandom allZero;
  allZero.Add(1, 0);
  allZero.Add(2, 0);
  EXPECT_EQ(allZero.GetRandom(), WeightRandom::kNoId);
  EXPECT_EQ(log.Count(engine::LogKind::Error), 2);
  EXPECT_TRUE(log.Contains("WeightRandom.GetRandom Weight Random Error!!!"));
}

struct Prize : WeightRandomDataBase {
  explicit Prize(int32_t i) { id = i; }
};

TEST_F(WeightRandomTest, EntryTableReturnsEntriesAndShiftsChance) {
  WeightRandomT<Prize> table;
  auto a = std::make_shared<Prize>(10), b = std::make_shared<Prize>(20);
  table.Add(a, 0);
  table.Add(b, 4);
  EXPECT_EQ(table.GetAllWeight(), 4);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(table.GetRandom(), b);
  table.AddWeightToEmpty(4);  // all chance to the first entry, total unchanged
  EXPECT_EQ(a->weight, 4);
  EXPECT_EQ(b->weight, 0);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(table.GetRandom(), a);

  LogCapture log;
  WeightRandomT<Prize> none;
  none.Add(std::make_shared<Prize>(1), 0);
  // The entry table hands out pointers instead of ids, so a draw without a result is null and the
  // caller must check for it.
  EXPECT_EQ(none.GetRandom(), nullptr);
  EXPECT_TRUE(log.Contains("WeightRandom<Prize>.GetRandom Weight Random Error!!!"));
}

TEST_F(WeightRandomTest, RepeatLimitedDraws) {
  // A run limit of 1 over two ids leaves a single choice after the first draw, so the draws must
  // alternate strictly.
  WeightRandomCount alternate(1, 2);
  int last = alternate.GetRandom();
  for (int i = 0; i < 100; ++i) {
    const int v = alternate.GetRandom();
    ASSERT_NE(v, last);
    last = v;
  }

  WeightRandomCount twice(2, 3);
  int run = 0;
  // No id has this value, so the first draw starts a run of 1.
  last = -2;
  for (int i = 0; i < 3000; ++i) {
    const int v = twice.GetRandom();
    run = v == last ? run + 1 : 1;
    ASSERT_LE(run, 2);
    last = v;
  }
}

TEST_F(WeightRandomTest, RepeatLimitedDrawWithOnlyRepeatsLeftRepeatsAndOnlyAnEmptyTableReports) {
  LogCapture log;
  // The only drawable entry has used up its run after one draw: it comes up
  // again rather than the draw never ending.
  WeightRandomCount single(1);
  single.Add(7, 5);
  single.Add(8, 0);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(single.GetRandom(), 7);
  WeightRandomCount zeroLimit(0, 3);  // every draw counts as a repeat
  for (int i = 0; i < 5; ++i) {
    const int v = zeroLimit.GetRandom();
    ASSERT_TRUE(v >= 0 && v < 3) << v;
  }
  // Falling back to a repeat is not an error. The count is read before the empty tables below add
  // theirs.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);

  WeightRandomCount nothing(2);
  EXPECT_EQ(nothing.GetRandom(), WeightRandomCount::kNoId);
  WeightRandomCount weightless(2);
  weightless.Add(3, 0);
  EXPECT_EQ(weightless.GetRandom(), WeightRandomCount::kNoId);
  EXPECT_EQ(log.Count(engine::LogKind::Error), 2);
}

TEST_F(WeightRandomTest, ShuffleKeepsTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  bool moved = false;
  for (int round = 0; round < 10; ++round) {
    std::vector<int> copy = list;
    CommonFunc::CommonFunctionHelper::RandomIndex(copy);
    std::vector<int> sorted = copy;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, list);
    // A shuffle can hand back the same order by chance, 1 in 720 for six elements, so one changed
    // round out of ten is enough.
    moved = moved || copy != list;
  }
  EXPECT_TRUE(moved);
  std::vector<int> empty;
  CommonFunc::CommonFunctionHelper::RandomIndex(empty);
  EXPECT_TRUE(empty.empty());
}
