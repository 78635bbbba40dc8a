// The survivor run state: gold toward the hero's levels (on the hero's own
// experience table), the resumed run's held gold, buying, the wave items at
// a wave's end and the tear-down.
#include <gtest/gtest.h>

#include <memory>

#include "entities/EntityData.h"
#include "side_modes/SurvivorModeBase.h"

namespace {

// A run state over a real hero experience table: 50 for the next level, 80
// for the one after.
struct Hero {
  EntityData data;
  float added = 0;
  int32_t addCalls = 0;
  Hero(int32_t level, int32_t maxLevel) {
    data.Level = level;
    data.MaxLevel = maxLevel;
    data.explist = {{1, 50}, {2, 80}, {3, 120}};
  }
  void Bind(SurvivorModeBase& state) {
    state.links.calculateUpgrade = [this](float gold, float& fill, int32_t& count, float& rest) {
      data.CalculateUpgrade(gold, fill, count, rest);
      return true;
    };
    state.links.addExp = [this](float gold) {
      ++addCalls;
      added += gold;
      // The hero's side of a settlement: each level's need is spent.
      if (data.Level >= data.MaxLevel) return;
      float fill = 0, rest = 0;
      int32_t count = 0;
      data.CalculateUpgrade(gold + data.Exp / 100, fill, count, rest);
      data.Level += count;
      data.Exp = rest * 100;
    };
  }
};

}  // namespace

TEST(SurvivorModeBase, PickedGoldThatReachesALevelSettlesAtOnce) {
  SurvivorModeBase state;
  Hero hero(1, 10);
  hero.Bind(state);
  state.Init();
  // Held gold is the hero's experience too (in hundredths).
  state.UpdateHeroSurvivorGold(30);
  hero.data.Exp = 3000;
  state.RefreashSurvivorExpSlider();
  EXPECT_EQ(state.levelCount, 0);
  EXPECT_NEAR(state.curGoldPrecent, 30.0f / 50.0f, 1e-6);

  state.AddPickedSurvivorGold(25);
  // One level-up, 5 left toward the 80 of the next level.
  EXPECT_EQ(hero.addCalls, 1);
  EXPECT_FLOAT_EQ(hero.added, 25);
  EXPECT_EQ(hero.data.Level, 2);
  EXPECT_FLOAT_EQ(state.heroSurvivorGold, 5);
  EXPECT_EQ(state.pickedSurvivorGold, 0);
  EXPECT_EQ(state.levelCount, 0);
  EXPECT_NEAR(state.curGoldPrecent, 5.0f / 80.0f, 1e-6);

  // Gold short of a level waits for the wave's settlement.
  state.AddPickedSurvivorGold(10);
  EXPECT_EQ(hero.addCalls, 1);
  EXPECT_EQ(state.pickedSurvivorGold, 10);
}

TEST(SurvivorModeBase, AtTheMaximumLevelTheBarIsCappedAndNothingLevels) {
  SurvivorModeBase state;
  Hero hero(3, 3);
  hero.Bind(state);
  state.Init();
  state.UpdateHeroSurvivorGold(200);
  state.RefreashSurvivorExpSlider();
  EXPECT_EQ(state.levelCount, 0);
  EXPECT_FLOAT_EQ(state.curGoldPrecent, 1.0f);
  state.UpgradeSettle();
  EXPECT_EQ(hero.data.Level, 3);
}

TEST(SurvivorModeBase, ARestoredRunAndAFreshOne) {
  SurvivorModeBase state;
  int32_t snapshotWave = -1, snapshotGold = -1;
  state.links.setSnapshotWave = [&](int32_t w) { snapshotWave = w; };
  state.links.setSnapshotGold = [&](int32_t g) { snapshotGold = g; };
  state.links.heroExp = [] { return 1234.0f; };
  state.links.snapshotWave = [] { return 4; };
  bool restoring = true;
  state.links.restoring = [&] { return restoring; };
  state.Init();
  EXPECT_EQ(state.currentWave, 4);
  EXPECT_NEAR(state.heroSurvivorGold, 12.34f, 1e-4);
  EXPECT_EQ(snapshotWave, -1);

  restoring = false;
  state.Init();
  EXPECT_EQ(state.currentWave, 0);
  EXPECT_EQ(state.heroSurvivorGold, 0);
  EXPECT_EQ(snapshotWave, 0);
  EXPECT_EQ(snapshotGold, 0);
}

TEST(SurvivorModeBase, CountersBuyingAndTheWaveCap) {
  SurvivorModeBase state;
  state.heroSurvivorGold = 99.5f;
  EXPECT_FALSE(state.TryBuySkill(100));
  EXPECT_FLOAT_EQ(state.heroSurvivorGold, 99.5f);
  EXPECT_TRUE(state.TryBuySkill(99));
  EXPECT_FLOAT_EQ(state.heroSurvivorGold, 0.5f);
  state.currentWave = 25;
  EXPECT_EQ(state.GetCurrentWave(), 20);

  float battleGold = 0;
  state.links.mainChapter = [] { return true; };
  state.links.killGold = [](int32_t id) { return id == 3001 ? 2.0f : 0.0f; };
  state.links.addBattleGold = [&](float g) { battleGold += g; };
  state.OnMonsterDeadAction(3001);
  state.OnMonsterDeadAction(4242);
  EXPECT_EQ(state.GetKillCount(), 2);
  EXPECT_FLOAT_EQ(battleGold, 2.0f);
}

TEST(SurvivorModeBase, WaveEndItemsByTheirLifeRule) {
  SurvivorModeBase state;
  int pooled = 0, absorbed = 0;
  auto item = [&](DropLifeType rule, bool present = true) {
    auto i = std::make_shared<SurvivorItem>();
    i->lifeType = rule;
    i->present = [present] { return present; };
    i->toPool = [&] { ++pooled; };
    i->autoAbsorb = [&] { ++absorbed; };
    state.AddItem(i);
  };
  item(DropLifeType::AlwaysExist);
  item(DropLifeType::ClearAfterWave);
  item(DropLifeType::CollectAfterWave);
  item(DropLifeType::CollectAfterWave, false);
  state.HandleUnpicked();
  EXPECT_EQ(pooled, 1);
  EXPECT_EQ(absorbed, 1);
  EXPECT_EQ(state.ItemCount(), 2u);  // the lasting one and the one gone from the scene

  state.killCount = 9;
  state.pickedSurvivorGold = 3;
  state.dropCounters.hpDropCount = 2;
  state.DeInit();
  EXPECT_FALSE(state.HasItemList());
  item(DropLifeType::AlwaysExist);  // made between runs: not tracked
  EXPECT_EQ(state.ItemCount(), 0u);
  EXPECT_EQ(state.killCount, 0);
  EXPECT_EQ(state.pickedSurvivorGold, 0);
  EXPECT_EQ(state.dropCounters.hpDropCount, 0);
  state.Init();
  EXPECT_TRUE(state.HasItemList());
}
