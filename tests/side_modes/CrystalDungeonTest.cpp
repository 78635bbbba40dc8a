// The crystal dungeon: the run's timeline with its elite markers, the drop
// pairs its elites carry, and its wave panel and remaining time on the loop
// (stepped at a fixed 1/100 s).
#include <gtest/gtest.h>

#include "side_modes/CrystalDungeonRules.h"
#include "side_modes/LoopFixture.h"

namespace {
constexpr double kEps = 1e-6;
using CrystalRun = loopt::BasicLoopRun<CrystalDungeonRules<loopt::PlanPolicy>>;

TableTool::WaveDataInfo WaveWithEvents(int32_t duration, std::vector<std::string> events) {
  TableTool::WaveDataInfo w = loopt::Wave(duration, 100, 0, 0, 1);
  w.SpecialEvents = std::move(events);
  return w;
}

bool Elite(int32_t id) { return id == 3013 || id == 3014; }
}  // namespace

TEST(CrystalDungeon, EliteMarkersArePercentOfTheWholeRun) {
  struct Case {
    std::vector<TableTool::WaveDataInfo> waves;
    int32_t total;
    std::string info;
  };
  const std::vector<Case> cases = {
      {{WaveWithEvents(60, {"30|1|4|3001,3013"}), WaveWithEvents(90, {"45|1|4|3013"}), WaveWithEvents(60, {})},
       210,
       "14,50"},
      // Two elites in one event count once; an event without one marks nothing.
      {{WaveWithEvents(100, {"20|1|4|3013,3014", "50|1|4|3001,3002"})}, 100, "20"},
      {{WaveWithEvents(60, {"30|1|4|3001"})}, 60, ""},
      // A malformed event marks nothing.
      {{WaveWithEvents(60, {"x|1|4|3013", "30|1"})}, 60, ""},
  };
  for (const Case& c : cases) {
    auto wave = [&c](int32_t w) -> const TableTool::WaveDataInfo* {
      return w >= 1 && w <= static_cast<int32_t>(c.waves.size()) ? &c.waves[static_cast<size_t>(w - 1)] : nullptr;
    };
    const int32_t total = static_cast<int32_t>(c.waves.size());
    EXPECT_EQ(CrystalRunInfo::TotalTime(wave, total), c.total);
    EXPECT_EQ(CrystalRunInfo::GetEliteInfo(wave, total, Elite), c.info);
  }
}

TEST(CrystalDungeon, ElitesTakeTheDropPairsInOrderAndKeepTheLast) {
  const std::vector<int32_t> pairs = CrystalRunInfo::ParseDropPairs("7,2,8,3");
  EXPECT_EQ(CrystalRunInfo::GetCurrentBossDropList(pairs, 1), (std::vector<int32_t>{7, 2}));
  EXPECT_EQ(CrystalRunInfo::GetCurrentBossDropList(pairs, 2), (std::vector<int32_t>{8, 3}));
  EXPECT_EQ(CrystalRunInfo::GetCurrentBossDropList(pairs, 5), (std::vector<int32_t>{8, 3}));
  for (const char* bad : {"7,2,8", "", "7,x"})
    EXPECT_TRUE(CrystalRunInfo::GetCurrentBossDropList(CrystalRunInfo::ParseDropPairs(bad), 1).empty()) << bad;

  CrystalDungeonRules<loopt::PlanPolicy> rules({loopt::Wave(30, 10, 0, 0, 1)});
  rules.dropPairsText = [] { return std::string("7,2,8,3"); };
  rules.InitInfo();
  EXPECT_EQ(rules.NextEliteDrops(), (std::vector<int32_t>{7, 2}));
  EXPECT_EQ(rules.NextEliteDrops(), (std::vector<int32_t>{8, 3}));
  EXPECT_EQ(rules.NextEliteDrops(), (std::vector<int32_t>{8, 3}));
}

TEST(CrystalDungeon, ThePanelShowsTheWholeRunAndTheTimeLeftCountsToItsEnd) {
  CrystalRun run({WaveWithEvents(30, {"15|1|4|3013"}), WaveWithEvents(40, {})});
  run.policy.eliteId = Elite;
  run.Start();
  const BattleLevelWaveData& d = *run.loop.mWaveData;
  EXPECT_TRUE(d.isCrystalMode);
  EXPECT_FALSE(d.showui);
  EXPECT_EQ(d.totalTime, 70);
  EXPECT_EQ(d.eliteInfo, "21");
  EXPECT_EQ(d.lasttime, 70);
  EXPECT_NEAR(run.state.remainWaveTime, 70, kEps);
  // No wave tip and no clearing: the first batch follows 0.01 s later.
  EXPECT_EQ(run.policy.First("BATTLE_WAVE_TIP", 1), nullptr);
  run.For(0.02);
  ASSERT_EQ(run.policy.Times("batch").size(), 1u);
  EXPECT_NEAR(run.policy.Times("batch")[0], 0.01, kEps);
  EXPECT_TRUE(run.policy.Times("clear").empty());
  // One second after the tenth batch: 70 - 10.
  run.For(10.0);
  EXPECT_NEAR(run.state.remainWaveTime, 60, kEps);
  // Wave 2 starts 1.5 + 0.5 s after wave 1 settles, with 40 s left.
  run.For(30);
  const double settled = run.policy.Times("settle").at(0);
  const loopt::Event* w2 = nullptr;
  for (const loopt::Event& e : run.policy.events)
    if (e.what == "snapshot" && e.value == 1) w2 = &e;
  ASSERT_NE(w2, nullptr);
  EXPECT_NEAR(w2->at - settled, 2.0, kEps);
  EXPECT_EQ(d.currentwave, 2);
  EXPECT_EQ(d.lasttime, 40);
}
