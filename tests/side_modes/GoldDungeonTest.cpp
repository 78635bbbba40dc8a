// The gold dungeon's wave on the loop, stepped at a fixed 1/100 s: how many
// monsters each batch brings as the wave goes on, the cut to ten a batch,
// and the end of the run after its single wave.
#include <gtest/gtest.h>

#include <map>

#include "side_modes/GoldDungeonRules.h"
#include "side_modes/LoopFixture.h"

namespace {
constexpr double kGoldDungeonTestEps = 1e-6;
using GoldRun = loopt::BasicLoopRun<GoldDungeonRules<loopt::PlanPolicy>>;

// The gold row's shape in the wave record: duration and base batch size.
TableTool::WaveDataInfo GoldWave(int32_t duration, int32_t spawnG) {
  TableTool::WaveDataInfo w = loopt::Wave(duration, 0, 0, 0, spawnG);
  return w;
}

// Monsters made after each batch, by batch number.
std::map<int32_t, int32_t> MonstersPerBatch(const loopt::PlanPolicy& p) {
  std::map<int32_t, int32_t> out;
  int32_t batch = 0;
  for (const loopt::Event& e : p.events) {
    if (e.what == "batch") batch = e.value;
    if (e.what == "monster") ++out[batch];
  }
  return out;
}
}  // namespace

TEST(GoldDungeon, BatchesBringMonstersEveryOtherSecondAndMoreAsTheWaveGoesOn) {
  struct Case {
    int32_t live;
    std::map<int32_t, int32_t> expected;  // batch -> monsters (0 where absent)
  };
  // SpawnG 3, 60 s. Few monsters alive: one more per 30 batches played.
  std::map<int32_t, int32_t> few, many;
  for (int32_t k = 1; k <= 61; ++k) {
    const bool spawns = k > 40 || k % 2 == 0;
    if (k <= 60 && spawns) {
      few[k] = 3 + k / 30;
      many[k] = 3;
    }
  }
  for (const Case& c : {Case{0, few}, Case{10, many}}) {
    GoldRun run({GoldWave(60, 3)});
    run.policy.fixedLive = c.live;
    run.Start();
    run.For(80);
    EXPECT_EQ(MonstersPerBatch(run.policy), c.expected) << "live " << c.live;
    EXPECT_EQ(run.policy.Times("batch").size(), 61u);
  }
}

TEST(GoldDungeon, ABigBatchIsCutToTenMonstersATenthOfASecondApart) {
  GoldRun run({GoldWave(60, 12)});
  run.policy.fixedLive = 20;
  run.Start();
  run.For(4.5);  // batches 1 (none), 2 (at 3 s) and 3 (none)
  const std::vector<double> batches = run.policy.Times("batch");
  ASSERT_GE(batches.size(), 2u);
  const std::vector<double> monsters = run.policy.Times("monster");
  ASSERT_EQ(monsters.size(), 10u);
  for (size_t i = 0; i < monsters.size(); ++i)
    EXPECT_NEAR(monsters[i] - batches[1], 0.1 * static_cast<double>(i + 1), kGoldDungeonTestEps) << i;
}

TEST(GoldDungeon, TheRunEndsThreeAndAThirdSecondsAfterTheWaveTimeWithEveryMonsterEnded) {
  for (const int32_t d : {10, 70}) {
    GoldRun run({GoldWave(d, 4)});
    run.Start();  // the map builder starts the wave 2 s after the room is built
    EXPECT_TRUE(run.loop.mWaveData->showui);
    EXPECT_EQ(run.loop.mWaveData->lasttime, d);
    run.For(d + 10);
    const auto& p = run.policy;
    ASSERT_NE(p.First("BATTLE_WAVE_TIP", 1), nullptr);
    const std::vector<double> batches = p.Times("batch");
    ASSERT_EQ(batches.size(), static_cast<size_t>(d + 1));
    EXPECT_NEAR(batches.front(), 2, kGoldDungeonTestEps);
    ASSERT_EQ(p.Times("settle").size(), 1u);
    EXPECT_NEAR(p.Times("settle")[0], 2 + d, kGoldDungeonTestEps);
    ASSERT_EQ(p.Times("killall").size(), 1u);
    EXPECT_NEAR(p.Times("killall")[0], 2 + d, kGoldDungeonTestEps);
    ASSERT_EQ(p.Times("release").size(), 1u);
    EXPECT_NEAR(p.Times("release")[0], 2.8 + d, kGoldDungeonTestEps);
    // 5.3 + D s after the room was built.
    ASSERT_EQ(p.Times("BATTLE_GAMEOVER").size(), 1u) << d;
    EXPECT_NEAR(p.Times("BATTLE_GAMEOVER")[0] + 2, 5.3 + d, kGoldDungeonTestEps);
    EXPECT_TRUE(run.loop.finished);
  }
}

// The wave start keeps 40 weighted draws of each group; the first batch
// parks the first group's 40 (and only then), and a spawn still comes when
// the pick finds nothing, since a parked monster of any kind is taken first.
TEST(GoldDungeon, TheFirstBatchParksFortyDrawsOfTheFirstGroupAndSpawnsTakeParkedOnesFirst) {
  TableTool::WaveDataInfo w = GoldWave(60, 4);
  w.Monsters = {"3001,3003", "3005"};
  w.Weights = {"60,40", "100"};
  GoldRun run({w});
  run.Start();
  ASSERT_EQ(run.loop.monstersGroupDict.size(), 3u);
  for (const auto& [group, draws] : run.loop.monstersGroupDict) EXPECT_EQ(draws.size(), 40u) << group;
  run.For(80);
  const auto& p = run.policy;
  ASSERT_EQ(p.preloaded.size(), 1u);
  ASSERT_EQ(p.Times("preload monsters").size(), 1u);
  EXPECT_NEAR(p.Times("preload monsters")[0], p.Times("batch").at(0), kGoldDungeonTestEps);
  std::map<int32_t, int32_t> kinds;
  for (int32_t id : p.preloaded[0]) ++kinds[id];
  EXPECT_EQ(p.preloaded[0], run.loop.monstersGroupDict.at(0));
  ASSERT_EQ(kinds.size(), 2u) << "both ids of the first group are drawn";
  EXPECT_EQ(kinds[3001] + kinds[3003], 40);
  EXPECT_GT(kinds[3001], kinds[3003]);

  // A group without weights keeps no draws and its picks find nothing, yet
  // its batches still ask for monsters (a parked one may come).
  TableTool::WaveDataInfo bad = GoldWave(10, 3);
  bad.Weights = {"100,100"};
  GoldRun broken({bad});
  broken.Start();
  EXPECT_TRUE(broken.loop.monstersGroupDict.at(0).empty());
  broken.For(6);
  ASSERT_EQ(broken.policy.preloaded.size(), 1u);
  EXPECT_TRUE(broken.policy.preloaded[0].empty()) << "nothing is parked for it";
  const loopt::Event* asked = broken.policy.First("monster", -1);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(broken.policy.First("monster", 3001), nullptr);
  EXPECT_FALSE(broken.policy.reports.empty());
}
