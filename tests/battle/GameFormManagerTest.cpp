// The run's offer pools: filled from the design tables, weighted draws with
// and without replacement, taken offers gone for the rest of the run and
// back in the next.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/GameObject.h"

namespace {

using battletest::BattleTest;

class GameFormManagerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    GameLogic::SetRandomSeed(5);
  }
  static std::vector<int32_t> Ids(const std::vector<GameFormManager::WeightData>& pool) {
    std::vector<int32_t> ids;
    for (const auto& w : pool) ids.push_back(w.EventID);
    return ids;
  }
  std::vector<std::string> reports;
};

TEST_F(GameFormManagerTest, ThePoolsHoldTheirTablesRowsInOrder) {
  GameFormManager form;
  using V = std::vector<int32_t>;
  EXPECT_EQ(Ids(form.weightList.at("AngelSkill")), (V{501, 502, 503}));
  EXPECT_EQ(Ids(form.weightList.at("DemonSkill")), (V{601, 602}));
  EXPECT_EQ(Ids(form.weightList.at("GameTurntable")), (V{701, 702, 703, 704}));
  EXPECT_EQ(form.weightList.at("GameTurntable")[3].Type, 3);
  EXPECT_EQ(Ids(form.weightList.at("GreedySkillBig")), (V{801, 805}));
  EXPECT_EQ(Ids(form.weightList.at("GreedySkillSmall")), (V{802, 804}));  // type 2 goes nowhere
  EXPECT_EQ(Ids(form.weightList.at("LevelDropIn")), (V{901, 902}));
  EXPECT_EQ(form.weightList.size(), 6u);
}

TEST_F(GameFormManagerTest, DrawsFollowTheWeights) {
  GameFormManager form;
  std::map<int32_t, int> seen;
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++seen[form.GetRandomID("AngelSkill")];
  EXPECT_NEAR(seen[501] / double(n), 0.1, 0.015);
  EXPECT_NEAR(seen[502] / double(n), 0.3, 0.015);
  EXPECT_NEAR(seen[503] / double(n), 0.6, 0.015);
  // By type: only entries of that type, in their own weights.
  std::map<int32_t, int> turn;
  for (int i = 0; i < 2000; ++i) ++turn[form.GetRandomIDByType("GameTurntable", 1)];
  EXPECT_EQ(turn.size(), 2u);
  EXPECT_GT(turn[701], 800);
  EXPECT_GT(turn[703], 800);
  EXPECT_EQ(form.GetRandomIDByType("GameTurntable", 3), 704);
}

TEST_F(GameFormManagerTest, ZeroWeightsEmptyPoolsAndUnknownNames) {
  GameFormManager form;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(form.GetRandomID("DemonSkill"), 601);  // all weights 0: the first
  EXPECT_EQ(form.GetRandomIDByType("GameTurntable", 2), 0);                     // that type weighs nothing
  EXPECT_EQ(form.GetRandomIDByType("GameTurntable", 9), 0);
  form.RemoveID("LevelDropIn", 901);
  form.RemoveID("LevelDropIn", 902);
  form.RemoveID("LevelDropIn", 902);  // no such entry left: nothing
  EXPECT_EQ(form.GetRandomID("LevelDropIn"), 0);
  EXPECT_TRUE(form.GetGreedySkill("LevelDropIn", 2).empty());
  // An unknown pool: reported once by name, nothing drawn, the pools unchanged.
  EXPECT_EQ(form.GetRandomID("NoSuchPool"), 0);
  EXPECT_TRUE(form.GetGreedySkill("NoSuchPool", 3).empty());
  form.RemoveID("NoSuchPool", 1);
  EXPECT_EQ(reports, (std::vector<std::string>{"GameFormManager: pool [NoSuchPool] does not exist"}));
  EXPECT_EQ(form.weightList.size(), 6u);
}

TEST_F(GameFormManagerTest, GreedyDrawsAreDistinctAndLeaveThePool) {
  GameFormManager form;
  for (int i = 0; i < 50; ++i) {
    std::vector<int32_t> got = form.GetGreedySkill("GreedySkillBig", 3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(std::set<int32_t>(got.begin(), got.end()), (std::set<int32_t>{801, 805}));
  }
  EXPECT_EQ(form.weightList.at("GreedySkillBig").size(), 2u);
  EXPECT_EQ(form.GetGreedySkill("AngelSkill", 1).size(), 1u);
  // Weights of 0: those draws add nothing.
  EXPECT_TRUE(form.GetGreedySkill("DemonSkill", 2).empty());
}

TEST_F(GameFormManagerTest, ATakenOfferIsGoneForTheRunAndBackInTheNext) {
  engine::GameObject* holder = engine::GameObject::Create("ReleaseManager").Get();
  auto* release = holder->AddComponent<ReleaseManager>();
  ASSERT_EQ(release->FormIfAny(), nullptr);
  GameFormManager& form = release->Form();
  form.RemoveID("AngelSkill", 503);
  for (int i = 0; i < 200; ++i) EXPECT_NE(release->Form().GetRandomID("AngelSkill"), 503);
  release->Release();  // the run's tear-down
  EXPECT_EQ(release->FormIfAny(), nullptr);
  std::set<int32_t> offered;
  for (int i = 0; i < 200; ++i) offered.insert(release->Form().GetRandomID("AngelSkill"));
  EXPECT_TRUE(offered.count(503));
  // Release on the pools themselves fills them again as well.
  release->Form().RemoveID("AngelSkill", 501);
  release->Form().Release();
  EXPECT_EQ(release->Form().weightList.at("AngelSkill").size(), 3u);
}

}  // namespace
