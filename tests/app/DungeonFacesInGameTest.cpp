// The dungeon runs as the scripts reach them, in a running material-dungeon
// run: the run holder answers the running dungeon of each kind, the material
// dungeon's settings change what the run does, its event points lie where
// the run would put its event monsters, and the handle reads nil once the
// run is over.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "InGameFixture.h"
#include "battle/ReleaseManager.h"
#include "framework/startup/LuaClient.h"
#include "maps/MapCreator.h"
#include "platform/script/LuaState.h"
#include "side_modes/MaterialDungeon.h"

namespace {

class DungeonFacesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "material"}));
    ASSERT_TRUE(StepUntil([] { return Run() != nullptr && Run()->Loop().GetCurrentWave() >= 1; }, 4000))
        << "the material run does not start its first wave";
    lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
  }
  static MaterialDungeon* Run() { return dynamic_cast<MaterialDungeon*>(SurvivorChapter::Current()); }
  // Runs `code` and answers the script's global `answer` as text.
  std::string Answer(const std::string& code) {
    auto result = lua->DoString("answer = nil\n" + code + "\nanswer = tostring(answer)", "=face");
    EXPECT_TRUE(result.ok()) << code << ": " << result.error;
    lua_getglobal(lua->L(), "answer");
    std::string text = lua_isstring(lua->L(), -1) ? lua_tostring(lua->L(), -1) : "?";
    lua_pop(lua->L(), 1);
    return text;
  }
  engine::LuaState* lua = nullptr;
};

TEST_F(DungeonFacesInGameTest, TheRunHolderAnswersTheRunningDungeonOfEachKind) {
  EXPECT_EQ(Answer("local r = GameLogic.Release()\n"
                   "answer = tostring(r:MaterialDungeon() ~= nil) .. ':' .. tostring(r:CrystalDungeon()) .. ':' .. "
                   "tostring(r:GoldDungeon())"),
            "true:nil:nil");
}

TEST_F(DungeonFacesInGameTest, TheMaterialDungeonsSettingsChangeTheRun) {
  MaterialDungeon& run = *Run();
  const int32_t wave = run.Loop().GetCurrentWave();
  const int32_t batch = run.Loop().currentBatch;
  Answer("md = GameLogic.Release():MaterialDungeon()");
  EXPECT_EQ(Answer("answer = tostring(md:IsFinalWave()) .. ':' .. md.totalWave .. ':' .. md.maxBatchSpawnCount"),
            "false:10:10");
  EXPECT_EQ(Answer("md.totalWave = " + std::to_string(wave) +
                   "; md.maxBatchSpawnCount = 3\n"
                   "md.minAwardMonsterTime = 0.5; md.randomMosnterTime = 7\n"
                   "answer = tostring(md:IsFinalWave())"),
            "true");
  // The run itself now ends after this wave and spawns three at most a batch.
  EXPECT_EQ(run.Loop().TotalWave(), wave);
  EXPECT_TRUE(run.Loop().IsFinalWave());
  EXPECT_EQ(run.SingleSpawnLimit(), 3);
  EXPECT_FLOAT_EQ(run.minAwardMonsterTime, 0.5f);
  EXPECT_EQ(run.Loop().randomMosnterTime, 7);
  // A batch started by the script is the run's next batch.
  Answer("md:CreateBatchMonsters()");
  EXPECT_EQ(run.Loop().currentBatch, batch + 1);
  EXPECT_EQ(
      Answer("answer = md.currentBatch .. ':' .. md:GetEliteMonsterKillCount() .. ':' .. md:GetBossKillCount()"),
      std::to_string(batch + 1) + ":" + std::to_string(run.killEliteCount) + ":" + std::to_string(run.killBossCount));
}

// The edge points lie in the bands along the walls (from 1.5 in from the
// walls to 6 deeper), the corner points in corner squares 10 deep.
TEST_F(DungeonFacesInGameTest, TheEventPointsLieWhereTheRunPutsItsEventMonsters) {
  MapCreator* map = ReleaseManager::CurrentMap();
  ASSERT_NE(map, nullptr);
  const auto [low, high] = map->GetCorners();
  for (const char* kind : {"GetRandomPointsAtEdge", "GetRandomPointsInOppositeCorners"}) {
    SCOPED_TRACE(kind);
    const std::string text = Answer(std::string("local pts = GameLogic.Release():MaterialDungeon():") + kind +
                                    "(6)\nlocal out = {}\n"
                                    "for _, p in ipairs(pts) do out[#out + 1] = p.x .. ' ' .. p.z end\n"
                                    "answer = #pts .. ' ' .. table.concat(out, ' ')");
    std::istringstream in(text);
    int count = 0;
    in >> count;
    EXPECT_EQ(count, 6);
    for (int i = 0; i < count; ++i) {
      float x = 0, z = 0;
      in >> x >> z;
      EXPECT_GE(x, low.x + 1.5f - 1e-3f);
      EXPECT_LE(x, high.x - 1.5f + 1e-3f);
      EXPECT_GE(z, low.z + 1.5f - 1e-3f);
      EXPECT_LE(z, high.z - 1.5f + 1e-3f);
      const float depth = std::string(kind) == "GetRandomPointsAtEdge" ? 7.5f : 10.0f;
      const bool nearWall = x <= low.x + depth || x >= high.x - depth || z <= low.z + depth || z >= high.z - depth;
      EXPECT_TRUE(nearWall) << x << " " << z;
    }
  }
  EXPECT_EQ(Answer("answer = #GameLogic.Release():MaterialDungeon():GetRandomPointsAtEdge(0)"), "0");
}

TEST_F(DungeonFacesInGameTest, TheHandleReadsNilOnceTheRunIsOver) {
  Answer("md = GameLogic.Release():MaterialDungeon()");
  SurvivorChapter::End();
  EXPECT_EQ(Answer("answer = tostring(md.totalWave)"), "nil");
  EXPECT_EQ(Answer("answer = tostring(GameLogic.Release():MaterialDungeon())"), "nil");
}

}  // namespace
