// The boss circuit in the survivor arena of the running game with its boss
// area shown: the four points are the area's corners (read from the shipped
// area template) moved 2 in from its left and right edges, the glide goes to
// the nearest of them, and the circuit rings them inside the area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "InGameFixture.h"
#include "ai_moves/AIMove1316.h"
#include "ai_moves/AIMoveRegistry.h"
#include "battle/GameLogic.h"
#include "entities/EntityMonsterBase.h"
#include "side_modes/SurvivorChapter.h"
#include "side_modes/WaveLoop.h"

namespace {

using engine::Vector3;

class BossCircuitInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    ASSERT_TRUE(StepUntil(
        [] {
          return SurvivorChapter::Current() != nullptr && SurvivorChapter::Current()->Loop().currentBatch >= 1 &&
                 Monster() != nullptr;
        },
        4000));
  }
};

TEST_F(BossCircuitInGameTest, TheCircuitRingsTheBossAreasCornersTwoInFromItsSides) {
  GameLogic::SetBossAreaEnable(true);
  ASSERT_TRUE(GameLogic::IsBossAreaEnable());
  const auto [ld, rt] = GameLogic::GetBossAreaCoordinate();
  ASSERT_GT(rt.x - ld.x, 4) << "the area template has no corner markers";
  ASSERT_GT(rt.z - ld.z, 4);
  EntityMonsterBase* boss = Monster();
  ASSERT_NE(boss, nullptr);
  auto move = AIMoveRegistry::Instance().Create(boss, "AIMove1316", {});
  ASSERT_NE(move, nullptr);
  auto* circuit = dynamic_cast<AIMove1316*>(move.get());
  ASSERT_NE(circuit, nullptr);
  const Vector3 from = boss->position();
  move->Init();
  const Vector3 corners[4] = {
      {ld.x + 2, rt.y, rt.z}, {rt.x - 2, rt.y, rt.z}, {rt.x - 2, rt.y, ld.z}, {ld.x + 2, rt.y, ld.z}};
  int nearest = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR((circuit->points[static_cast<size_t>(i)] - corners[i]).Magnitude(), 0, 1e-4f);
    if ((corners[i] - from).Magnitude() < (corners[nearest] - from).Magnitude()) nearest = i;
  }
  EXPECT_EQ(circuit->startIndex, nearest);
  auto tick = [&] {
    Step();
    if (!move->IsEnd()) move->Update();
  };
  for (int frame = 0; frame < 600 && !circuit->isStartPath && !move->IsEnd(); ++frame) tick();
  ASSERT_TRUE(circuit->isStartPath);
  // Around the ring inside the area's sides (the curve through the corners
  // swings a little past their line near each corner, less than the
  // 2-unit margin).
  float minX = 1e9f, maxX = -1e9f;
  for (int frame = 0; frame < 600 && !move->IsEnd(); ++frame) {
    tick();
    const Vector3 p = boss->position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    EXPECT_GE(p.x, ld.x);
    EXPECT_LE(p.x, rt.x);
    EXPECT_GE(p.z, ld.z - 2);
    EXPECT_LE(p.z, rt.z + 2);
  }
  EXPECT_LT(minX, ld.x + 2 + 1);
  EXPECT_GT(maxX, rt.x - 2 - 1);
  move->ForceEnd();
  GameLogic::SetBossAreaEnable(false);
}

}  // namespace
