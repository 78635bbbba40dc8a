// The material dungeon's ten waves on the loop, stepped at a fixed 1/100 s:
// the batch size rule, single monsters spread over a second, the settlement
// of every wave, the skill choice after the fifth wave that the sixth waits
// for, and the end of the run after the tenth.
#include <gtest/gtest.h>

#include "side_modes/LoopFixture.h"
#include "side_modes/MaterialDungeonRules.h"

namespace {
constexpr double kMaterialDungeonTestEps = 1e-6;
using MaterialRun = loopt::BasicLoopRun<MaterialDungeonRules<loopt::PlanPolicy>>;

std::vector<TableTool::WaveDataInfo> TenWaves(int32_t duration) {
  return std::vector<TableTool::WaveDataInfo>(10, loopt::Wave(duration, 50, 0, 2, 4));
}
}  // namespace

TEST(MaterialDungeon, BatchSizes) {
  struct Case {
    int32_t batch, live, init;
    int32_t duration, cap;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, 60, 50, 6},   {5, 30, 0, 60, 50, 6}, {1, 0, 4, 60, 50, 10}, {10, 20, 0, 60, 50, 4},  // 2 + 2 + 0
      {40, 10, 0, 60, 50, 7},                                                                        // 4 + 1 + 2
      {70, 0, 0, 60, 50, 8},  // 100 + 0 + 8, capped
  };
  for (const Case& c : cases) {
    MaterialDungeonRules<loopt::PlanPolicy> rules(std::vector<TableTool::WaveDataInfo>{});
    const TableTool::WaveDataInfo w = loopt::Wave(c.duration, c.cap, c.init, 6, 8);
    EXPECT_EQ(rules.BatchCount(w, c.batch, c.live), c.expected) << "batch " << c.batch << " live " << c.live;
  }
}

TEST(MaterialDungeon, ABatchOfTwentyFiveSpawnsTenMonstersATenthApart) {
  MaterialRun run({loopt::Wave(5, 100, 0, 25, 25)}, 1);
  run.policy.totalWave = 1;
  run.Start();
  run.For(3.05);  // batch 2 at 3 s makes its first monster at 3.1 s
  const double batch = run.policy.Times("batch").at(0);
  EXPECT_NEAR(batch, 2, kMaterialDungeonTestEps);
  const std::vector<double> monsters = run.policy.Times("monster");
  ASSERT_EQ(monsters.size(), 10u);
  for (size_t i = 0; i < monsters.size(); ++i)
    EXPECT_NEAR(monsters[i] - batch, 0.1 * static_cast<double>(i + 1), kMaterialDungeonTestEps) << i;
}

TEST(MaterialDungeon, TheFifthWavesSkillChoiceGatesTheSixthAndTheTenthEndsTheRun) {
  MaterialRun run(TenWaves(2));
  run.policy.runState = &run.state;
  run.state.links.survivorRun = [] { return true; };
  std::vector<int32_t> choices;
  run.state.links.notify = [&choices](const char*, int32_t body) { choices.push_back(body); };
  run.Start();
  run.For(200);
  const auto& p = run.policy;
  // Each wave settles once, with every monster ended, and the next one
  // starts 0.8 + 1.5 + 0.5 s later.
  ASSERT_EQ(p.Times("settle").size(), 5u);
  EXPECT_EQ(p.Times("killall").size(), 5u);
  const double w2 = p.First("BATTLE_WAVE_TIP", 2)->at;
  EXPECT_NEAR(w2 - p.Times("settle")[0], 2.8, kMaterialDungeonTestEps);
  EXPECT_NEAR(p.Times("release")[0] - p.Times("settle")[0], 0.8, kMaterialDungeonTestEps);
  // Wave 6 waits for the choice opened after wave 5.
  EXPECT_EQ(p.First("BATTLE_WAVE_TIP", 6), nullptr);
  EXPECT_EQ(choices, std::vector<int32_t>{5});
  const double chosen = run.loop.Timers().Now();
  run.state.SkillChooseFinished();
  run.For(0.6);
  ASSERT_NE(p.First("BATTLE_WAVE_TIP", 6), nullptr);
  EXPECT_NEAR(p.First("BATTLE_WAVE_TIP", 6)->at - chosen, 0.5, 0.011);
  // A later choice (a level-up) does not start another wave.
  run.state.SkillChooseFinished();
  run.For(200);
  EXPECT_EQ(p.Times("BATTLE_WAVE_TIP").size(), 10u);
  ASSERT_EQ(p.Times("settle").size(), 10u);
  ASSERT_EQ(p.Times("BATTLE_GAMEOVER").size(), 1u);
  EXPECT_NEAR(p.Times("BATTLE_GAMEOVER")[0] - p.Times("settle")[9], 0.5, kMaterialDungeonTestEps);
  EXPECT_EQ(choices.size(), 1u);
}

TEST(MaterialDungeon, AShorterRunOpensNoChoiceAfterItsLastWave) {
  MaterialRun run(TenWaves(2));
  run.policy.totalWave = 3;
  run.policy.runState = &run.state;
  int32_t opened = 0;
  run.state.links.notify = [&opened](const char*, int32_t) { ++opened; };
  run.Start();
  run.For(60);
  EXPECT_EQ(run.policy.Times("settle").size(), 3u);
  EXPECT_EQ(run.policy.Times("BATTLE_GAMEOVER").size(), 1u);
  EXPECT_EQ(opened, 0);
}

// Each group keeps as many draws as the wave's cap; a batch that enters a
// group other than the one parked last parks that group's draws. The last
// parked group carries over into the next wave, so its first group is
// parked again only when the previous wave ended in another one.
TEST(MaterialDungeon, ABatchEnteringANewGroupParksItsDrawsAndTheLastGroupCarriesOver) {
  struct Case {
    int32_t firstDuration;
    // (wave, batch) of each park, in order.
    std::vector<std::pair<int32_t, int32_t>> parks;
  };
  const std::vector<Case> cases = {
      {60, {{1, 1}, {1, 20}, {1, 40}, {2, 1}, {2, 20}}},
      {10, {{1, 1}, {2, 20}}},
  };
  for (const Case& c : cases) {
    TableTool::WaveDataInfo first = loopt::Wave(c.firstDuration, 12, 0, 2, 4, 0, "", "");
    first.Monsters = {"3001", "3003", "3005"};
    first.Weights = {"100", "100", "100"};
    TableTool::WaveDataInfo second = loopt::Wave(30, 7, 0, 2, 4, 0, "", "");
    second.Monsters = {"3011", "3012"};
    second.Weights = {"100", "100"};
    MaterialRun run({first, second}, 2);
    run.policy.totalWave = 2;
    run.Start();
    run.For(c.firstDuration + 50);
    const auto& p = run.policy;
    ASSERT_EQ(p.Times("BATTLE_GAMEOVER").size(), 1u) << c.firstDuration;
    // Each park happens at a batch: the batch noted at the same moment.
    std::vector<std::pair<int32_t, int32_t>> parks;
    for (size_t i = 0; i < p.events.size(); ++i) {
      if (p.events[i].what != "preload monsters") continue;
      for (size_t j = i + 1; j < p.events.size(); ++j)
        if (p.events[j].what == "batch") {
          parks.emplace_back(p.events[i].value, p.events[j].value);
          break;
        }
    }
    EXPECT_EQ(parks, c.parks) << c.firstDuration;
    ASSERT_EQ(p.preloaded.size(), c.parks.size());
    for (size_t i = 0; i < c.parks.size(); ++i) {
      const auto [wave, batch] = c.parks[i];
      const std::vector<int32_t>& draws = p.preloaded[i];
      EXPECT_EQ(draws.size(), wave == 1 ? 12u : 7u) << i;
      const int32_t id = wave == 1 ? std::vector<int32_t>{3001, 3003, 3005}[static_cast<size_t>(batch / 20)]
                                   : std::vector<int32_t>{3011, 3012}[static_cast<size_t>(batch / 20)];
      EXPECT_EQ(draws, std::vector<int32_t>(draws.size(), id)) << i;
    }
  }
}
