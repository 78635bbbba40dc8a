// The survivor wave loop on a plan, stepped at a fixed 1/100 s: the batches
// and their spacing, the split of a batch into groups, low-monster mode,
// boss waves, the settlement, the end of the run, a resumed run, the
// preloading, the editor's wave, and plans with holes in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "side_modes/LoopFixture.h"
#include "side_modes/WaveLoop.h"

using loopt::LoopRun;
using loopt::Wave;

namespace {
constexpr double kWaveLoopTestEps = 1e-6;
}

TEST(WaveLoop, ADurationTenWaveRunsTenBatchesAndTheEleventhSettles) {
  LoopRun run({Wave(10, 100, 0, 0, 1)});
  run.Start();
  run.For(30);
  const std::vector<double> batches = run.policy.Times("batch");
  ASSERT_EQ(batches.size(), 11u);
  // Wave tip lead-in: the field clears at 0.01 s, the first batch 2.5 s later.
  for (size_t i = 0; i < batches.size(); ++i)
    EXPECT_NEAR(batches[i], 2.51 + static_cast<double>(i), kWaveLoopTestEps) << i;
  // Batches 1..10 each make their monster; batch 11 makes none and settles.
  const std::vector<double> monsters = run.policy.Times("monster");
  ASSERT_EQ(monsters.size(), 10u);
  // Batch 10's group lands with batch 11, ahead of it.
  EXPECT_LE(monsters.back(), batches[10] + kWaveLoopTestEps);
  ASSERT_EQ(run.policy.Times("settle").size(), 1u);
  EXPECT_NEAR(run.policy.Times("settle")[0], batches[10], kWaveLoopTestEps);
}

TEST(WaveLoop, TheNextWaveComesThreeOrTwoSecondsAfterTheSettlement) {
  for (const bool clear : {true, false}) {
    LoopRun run({Wave(3, 100, 0, 0, 1), Wave(3, 100, 0, 0, 1)});
    run.policy.clear = clear;
    run.Start();
    run.For(30);
    const std::vector<double> settles = run.policy.Times("settle");
    ASSERT_EQ(settles.size(), 2u) << clear;
    // Wave 2's first batch is the fifth batch event (wave 1 has 1..4).
    const std::vector<double> batches = run.policy.Times("batch");
    ASSERT_GE(batches.size(), 5u);
    EXPECT_NEAR(batches[4] - settles[0], clear ? 3.01 : 2.01, kWaveLoopTestEps) << "wave clear " << clear;
  }
}

TEST(WaveLoop, BatchSizesAndTheirGroups) {
  struct Case {
    int32_t init, perSecond, in5s, live;
    size_t asked;
    std::vector<double> groupTimes;  // seconds after the batch
    std::vector<int> groupSizes;
  };
  const std::vector<Case> cases = {
      // The first batch adds the initial count: 22 in five groups 0.2 s apart.
      {20, 2, 22, 0, 22, {0.2, 0.4, 0.6, 0.8, 1.0}, {5, 5, 5, 5, 2}},
      // Three alive and 10 wanted in five seconds: 7 rather than 2.
      {0, 2, 10, 3, 7, {0.5, 1.0}, {5, 2}},
      // A multiple of five fills every group.
      {0, 10, 0, 0, 10, {0.5, 1.0}, {5, 5}},
  };
  for (const Case& c : cases) {
    LoopRun run({Wave(1, 1000, c.init, c.in5s, c.perSecond)});
    run.policy.fixedLive = c.live;
    run.Start();
    run.For(2.52);
    const double batch = run.policy.Times("batch").at(0);
    run.For(1.0);
    std::vector<double> times = run.policy.Times("monster");
    ASSERT_EQ(times.size(), c.asked) << c.asked;
    std::vector<double> groups;
    std::vector<int> sizes;
    for (double t : times) {
      if (groups.empty() || std::abs(groups.back() - (t - batch)) > kWaveLoopTestEps) {
        groups.push_back(t - batch);
        sizes.push_back(0);
      }
      ++sizes.back();
    }
    EXPECT_EQ(sizes, c.groupSizes) << c.asked;
    ASSERT_EQ(groups.size(), c.groupTimes.size());
    for (size_t i = 0; i < groups.size(); ++i)
      EXPECT_NEAR(groups[i], c.groupTimes[i], kWaveLoopTestEps) << c.asked << " " << i;
  }
}

TEST(WaveLoop, LowMonsterModeCapsTheWaveAndRaisesTheRate) {
  struct Case {
    int32_t cap, quality;
    bool low;
    float rate;
    int32_t capAfter;
  };
  const std::vector<Case> cases = {
      {300, 0, true, 1.25f, 200}, {250, 0, true, 1.25f, 200}, {220, 0, true, 1.1f, 200},
      {200, 0, false, 1.0f, 200}, {300, 1, false, 1.0f, 300},
  };
  for (const Case& c : cases) {
    LoopRun run({Wave(5, c.cap, 0, 0, 1)});
    run.policy.quality = c.quality;
    run.Start();
    EXPECT_EQ(run.loop.isLowMonsterCount, c.low) << c.cap << "/" << c.quality;
    EXPECT_NEAR(run.loop.lowMonsterRate, c.rate, 1e-5) << c.cap << "/" << c.quality;
    // The shared wave row itself now holds the lowered cap.
    EXPECT_EQ(run.policy.WaveInfo(1)->MonsterCount, c.capAfter) << c.cap;
  }
}

TEST(WaveLoop, ABossWaveRunsOnUntilThreeAndAHalfSecondsAfterTheBossDies) {
  LoopRun run({Wave(30, 100, 0, 0, 1, 5001), Wave(5, 100, 0, 0, 1)});
  run.Start();
  run.For(2.51 + 40 - 0.005);  // the boss dies 40 s into its wave
  ASSERT_NE(run.policy.First("boss", 5001), nullptr);
  EXPECT_TRUE(run.policy.Times("settle").empty());
  EXPECT_TRUE(run.loop.isBossRound);
  run.loop.OnBossDead();
  run.For(5);
  const std::vector<double> settles = run.policy.Times("settle");
  ASSERT_EQ(settles.size(), 1u);
  EXPECT_NEAR(settles[0], 2.51 + 40 + 3.5, 1e-2);
  EXPECT_FALSE(run.loop.isBossRound);
  // Batches went on past the 30 s of the wave until the settlement.
  const std::vector<double> batches = run.policy.Times("batch");
  EXPECT_GT(std::count_if(batches.begin(), batches.end(), [](double t) { return t > 2.51 + 31; }), 10);
}

TEST(WaveLoop, ABossKilledEarlyLeavesTheNextWaveItsWholeTime) {
  LoopRun run({Wave(30, 100, 0, 0, 1, 5001), Wave(10, 100, 0, 0, 1)});
  run.Start();
  run.For(7.5);
  run.loop.OnBossDead();  // at 7.5
  run.For(60);
  const loopt::Event* second = run.policy.First("settle", 2);
  ASSERT_NE(second, nullptr);
  // Wave 1 settles at 11.0, goes on at 12.5, wave 2 starts at 13.0 and
  // batches from 15.51 for its 10 s.
  EXPECT_NEAR(second->at, 25.51, 1e-2);
}

TEST(WaveLoop, SettlingBeforeABossWaveClearsAtOnceAndReleasesPoolsLater) {
  LoopRun run({Wave(3, 100, 0, 0, 1, 0), Wave(3, 100, 0, 0, 1, 5001)});
  run.policy.events.reserve(200);
  run.Start();
  run.For(10);
  const loopt::Event* settle = run.policy.First("settle", 1);
  ASSERT_NE(settle, nullptr);
  const loopt::Event* kill = run.policy.First("killall", 0);
  const loopt::Event* release = run.policy.First("release", 0);
  ASSERT_NE(kill, nullptr);
  ASSERT_NE(release, nullptr);
  EXPECT_NEAR(kill->at, settle->at, kWaveLoopTestEps);
  EXPECT_NEAR(release->at, settle->at + 0.8, kWaveLoopTestEps);
}

TEST(WaveLoop, TheFinalWaveEndsTheRunHalfASecondAfterItsSettlement) {
  LoopRun run({Wave(2, 100, 0, 0, 1), Wave(2, 100, 0, 0, 1)});
  run.Start();
  run.For(60);
  ASSERT_TRUE(run.loop.finished);
  const loopt::Event* last = run.policy.First("settle", 2);
  const loopt::Event* over = run.policy.First("BATTLE_GAMEOVER", 0);
  ASSERT_NE(last, nullptr);
  ASSERT_NE(over, nullptr);
  EXPECT_NEAR(over->at - last->at, 0.5, kWaveLoopTestEps);
  // The final wave gets no level-up settlement of its own.
  EXPECT_EQ(run.policy.Times("upgrade").size(), 1u);
  // What is still pending comes to nothing and then nothing is left.
  const size_t made = run.policy.Times("monster").size();
  run.loop.Advance(5);
  EXPECT_EQ(run.loop.Timers().Pending(), 0u);
  EXPECT_EQ(run.policy.Times("monster").size(), made);
}

TEST(WaveLoop, AResumedRunPlaysItsInterruptedWaveAgain) {
  std::vector<TableTool::WaveDataInfo> waves(6, Wave(2, 100, 0, 0, 1));
  LoopRun run(waves);
  run.state.links.restoring = [] { return true; };
  run.state.links.snapshotWave = [] { return 4; };  // interrupted during wave 5
  run.state.Init();
  run.Start();
  EXPECT_EQ(run.loop.GetCurrentWave(), 5);
  ASSERT_NE(run.policy.First("snapshot", 4), nullptr);
  ASSERT_NE(run.policy.First("BATTLE_WAVE_TIP", 5), nullptr);
}

TEST(WaveLoop, BadPlansAreReportedOnceAndTheRunStillEnds) {
  // Wave 1 names a monster with no template among good ones, wave 2 has no
  // monsters at all, wave 3 has a boss that cannot be made, and the table
  // stops at wave 3 of the 5 it claims.
  std::vector<TableTool::WaveDataInfo> waves = {Wave(4, 100, 0, 0, 3, 0, "3001,9999", "50,50"),
                                                Wave(4, 100, 0, 0, 3, 0, "", ""), Wave(4, 100, 0, 0, 1, 9001)};
  LoopRun run(waves, 5);
  run.policy.noTemplate = {9999};
  run.Start();
  run.For(120);
  ASSERT_TRUE(run.loop.finished) << "the run hung";
  ASSERT_NE(run.policy.First("BATTLE_GAMEOVER", 0), nullptr);
  auto count = [&](const std::string& part) {
    return std::count_if(run.policy.reports.begin(), run.policy.reports.end(),
                         [&](const std::string& r) { return r.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("wave 1: monster 9999"), 1);
  EXPECT_EQ(count("第3章第2波怪物和权重一栏有空元素"), 1);
  // The wave start's look at its groups names the row, in the log alone.
  EXPECT_EQ(std::count(run.policy.lines.begin(), run.policy.lines.end(), "3002怪物和权重一栏有空元素"), 1);
  EXPECT_EQ(count("3002怪物和权重"), 0);
  EXPECT_EQ(count("wave 3: boss 9001"), 1);
  EXPECT_GE(count("未找到第3章第4波的表格数据"), 1);
  EXPECT_GE(count("未找到第3章第5波的表格数据"), 1);
  // Wave 1 went on with its good monster; every wave was settled.
  EXPECT_NE(run.policy.First("monster", 3001), nullptr);
  for (int32_t w = 1; w <= 5; ++w) EXPECT_NE(run.policy.First("settle", w), nullptr) << w;
}

TEST(WaveLoop, EffectsPreloadOnceAndMonstersAtTheFirstBatchOfTheFirstWaveOfTwoGroups) {
  // Groups are 20 s each: wave 1 has one, waves 2 and 3 have two.
  LoopRun run({Wave(10, 100, 0, 0, 1), Wave(25, 100, 0, 0, 1), Wave(30, 100, 0, 0, 1)});
  run.Start();
  run.For(200);
  ASSERT_TRUE(run.loop.finished);
  const std::vector<double> effects = run.policy.Times("preload effects");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_NEAR(effects[0], 0, kWaveLoopTestEps);
  const std::vector<double> monsters = run.policy.Times("preload monsters");
  ASSERT_EQ(monsters.size(), 1u);
  ASSERT_NE(run.policy.First("preload monsters", 2), nullptr);
  // Ahead of wave 2's first batch monster, after its first batch began.
  const loopt::Event* tip = run.policy.First("BATTLE_WAVE_TIP", 2);
  ASSERT_NE(tip, nullptr);
  EXPECT_NEAR(monsters[0] - tip->at, 2.51, kWaveLoopTestEps);
  EXPECT_EQ(run.loop.preLoadGroup, 1);
  EXPECT_EQ(run.loop.monstersGroupDict.size(), 2u);
}

TEST(WaveLoop, TheEditorsRoomSelectionHoldsEveryWaveStartToItsWave) {
  LoopRun run({Wave(2, 100, 0, 0, 1), Wave(2, 100, 0, 0, 1), Wave(2, 100, 0, 0, 1)});
  run.policy.editorWave = 2;
  run.Start();
  run.For(30);
  // The selected wave is played from the first start, and the start after
  // its settlement plays it again; a wave settles once, so the run stays
  // there (a designer's look at one wave, not a run to its end).
  EXPECT_FALSE(run.loop.finished);
  EXPECT_EQ(run.loop.GetCurrentWave(), 2);
  const std::vector<double> tips = run.policy.Times("BATTLE_WAVE_TIP");
  ASSERT_EQ(tips.size(), 2u);
  for (const loopt::Event& e : run.policy.events) {
    if (e.what == "BATTLE_WAVE_TIP") {
      EXPECT_EQ(e.value, 2);
    }
  }
  EXPECT_EQ(run.policy.Times("settle").size(), 1u);
  // Without a selection the next wave start moves on as usual.
  run.policy.editorWave.reset();
  run.loop.CreateWaveMonsters();
  EXPECT_EQ(run.loop.GetCurrentWave(), 3);
}
