// The survivor wave loop as the scripts reach it through the map builder, in
// a running survivor chapter: the loop's queries answer as the C++ loop
// does, the script's starts, batches, settlements and settings change the
// running loop, the wall-band points lie along the walls, the arena's goods
// and monsters are cleared, and once the run is over every call is a script
// error and the fields read nil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "framework/startup/LuaClient.h"
#include "maps/MapCreator.h"
#include "platform/script/LuaState.h"
#include "side_modes/SurvivorChapter.h"
#include "stage_tables/StageTables.h"

namespace {

class SurvivorLoopFacesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "survivor"}));
    ASSERT_TRUE(StepUntil([] { return Run() != nullptr && Run()->Loop().GetCurrentWave() >= 1; }, 4000))
        << "the survivor run does not start its first wave";
    lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
    ASSERT_TRUE(lua->DoString("map = GameLogic.Release():MapCreatorCtrl()").ok());
  }
  static SurvivorChapter* Run() { return SurvivorChapter::Current(); }
  // Runs `code` and answers the script's global `answer` as text.
  std::string Answer(const std::string& code) {
    auto result = lua->DoString("answer = nil\n" + code + "\nanswer = tostring(answer)", "=face");
    EXPECT_TRUE(result.ok()) << code << ": " << result.error;
    lua_getglobal(lua->L(), "answer");
    std::string text = lua_isstring(lua->L(), -1) ? lua_tostring(lua->L(), -1) : "?";
    lua_pop(lua->L(), 1);
    return text;
  }
  static int LiveMonsters() {
    int count = 0;
    for (EntityMonsterBase* m : Monsters()) count += m->GetIsDead() ? 0 : 1;
    return count;
  }
  engine::LuaState* lua = nullptr;
};

TEST_F(SurvivorLoopFacesInGameTest, TheLoopsQueriesAndSettingsAreTheRunningLoops) {
  SurvivorChapter& run = *Run();
  WaveLoop& loop = run.Loop();
  struct Case {
    const char* what;
    std::string code;
    std::function<void(const std::string&)> check;
  };
  const int32_t wave = loop.GetCurrentWave();
  const int32_t total = loop.TotalWave();
  const std::vector<Case> cases = {
      {"the wave count and the boss waves",
       "answer = map.TotalWave .. ':' .. tostring(map:NextWaveIsBoss()) .. ':' .. tostring(map:CurrentWaveIsBoss())",
       [&](const std::string& a) {
         EXPECT_EQ(a, std::to_string(total) + ":" + (loop.NextWaveIsBoss() ? "true" : "false") + ":" +
                          (loop.CurrentWaveIsBoss() ? "true" : "false"));
       }},
      {"the wave's remaining time", "answer = map:GetRemainWaveTime()",
       [&](const std::string& a) { EXPECT_NEAR(std::stof(a), loop.GetRemainWaveTime(), 1e-3); }},
      {"a wave count written ends the run after this wave", "map.TotalWave = " + std::to_string(wave),
       [&](const std::string&) {
         EXPECT_EQ(loop.TotalWave(), wave);
         EXPECT_TRUE(loop.IsFinalWave());
       }},
      {"the wave count back", "map.TotalWave = " + std::to_string(total),
       [&](const std::string&) { EXPECT_EQ(loop.TotalWave(), total); }},
      {"the run's spawn settings",
       "map.maxBatchSpawnCount = 7; map.minAwardMonsterTime = 0.5; map.maxAwardMonsterTime = 3\n"
       "answer = map.maxBatchSpawnCount .. ':' .. map.minAwardMonsterTime .. ':' .. map.maxAwardMonsterTime",
       [&](const std::string& a) {
         EXPECT_EQ(a, "7:0.5:3");
         EXPECT_EQ(run.maxBatchSpawnCount, 7);
         EXPECT_FLOAT_EQ(run.minAwardMonsterTime, 0.5f);
         EXPECT_FLOAT_EQ(run.maxAwardMonsterTime, 3.0f);
       }},
      {"a batch started by the script is the loop's next batch", "map:CreateBatchMonsters()",
       [&, batch = loop.currentBatch](const std::string&) { EXPECT_EQ(loop.currentBatch, batch + 1); }},
      {"the wave flags", "GameLogic.IsWaveClearMonster = false; GameLogic.IsRemoveOutSideMonsterClose = true",
       [&](const std::string&) {
         EXPECT_FALSE(GameLogic::IsWaveClearMonster);
         EXPECT_TRUE(GameLogic::IsRemoveOutSideMonsterClose);
       }},
      {"the kept call does nothing", "map:CreateSurvivorExpObj(); answer = map:GetRemainWaveTime() >= 0",
       [&](const std::string& a) { EXPECT_EQ(a, "true"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(Answer(c.code));
  }
}

// Every single-id group among the stage's waves is there with the largest
// live cap of the waves that name it; groups of several ids are not. The
// content's plans hold only groups of several ids, so three waves of the
// running plan are given single-id groups for the question.
TEST_F(SurvivorLoopFacesInGameTest, TheMonsterCountsOfThePlansSingleIdGroups) {
  auto& plans = TableTool::StageTables::Instance().SurvivorWave();
  auto* plan = plans.Find(GameLogic::BattleData().Level_CurrentStage());
  ASSERT_NE(plan, nullptr);
  ASSERT_GE(plan->mList.size(), 4u);
  EXPECT_EQ(Answer("local n = 0; for _ in pairs(map:GetMonsterCountDict()) do n = n + 1 end; answer = n"), "0");
  const auto kept = plan->mList;
  auto& w1 = plan->mList[1];
  auto& w2 = plan->mList[2];
  auto& w3 = plan->mList[3];
  w1.Monsters = {"3001", "3001,3003", "3005"};
  w1.MonsterCount = 40;
  w2.Monsters = {"3001", "30x1"};
  w2.MonsterCount = 55;
  w3.Monsters = {"3006", "3005"};
  w3.MonsterCount = 12;
  const std::string text = Answer(
      "local ids = {}\n"
      "for id in pairs(map:GetMonsterCountDict()) do ids[#ids + 1] = id end\n"
      "table.sort(ids)\n"
      "local d, out = map:GetMonsterCountDict(), {}\n"
      "for _, id in ipairs(ids) do out[#out + 1] = id .. '=' .. d[id] end\n"
      "answer = table.concat(out, ' ')");
  plan->mList = kept;
  EXPECT_EQ(text, "3001=55 3005=40 3006=12");
}

// The points lie in the bands `edge` deep inside the room shrunk by the
// corner offset, clear of the corner squares.
TEST_F(SurvivorLoopFacesInGameTest, TheWallBandPointsLieAlongTheWalls) {
  MapCreator* map = ReleaseManager::CurrentMap();
  ASSERT_NE(map, nullptr);
  const auto [low, high] = map->GetCorners();
  const float offset = 1.5f, edge = 4.0f;
  const std::string text = Answer(
      "local pts = map:GetRandomPointsAtEdge(8, 1.5, 4)\nlocal out = {}\n"
      "for _, p in ipairs(pts) do out[#out + 1] = p.x .. ' ' .. p.z end\n"
      "answer = #pts .. ' ' .. table.concat(out, ' ')");
  std::istringstream in(text);
  int count = 0;
  in >> count;
  EXPECT_EQ(count, 8);
  const float x0 = low.x + offset, x1 = high.x - offset, z0 = low.z + offset, z1 = high.z - offset;
  for (int i = 0; i < count; ++i) {
    float x = 0, z = 0;
    in >> x >> z;
    EXPECT_TRUE(x >= x0 - 1e-3f && x <= x1 + 1e-3f && z >= z0 - 1e-3f && z <= z1 + 1e-3f) << x << " " << z;
    const bool inBand =
        x <= x0 + edge + 1e-3f || x >= x1 - edge - 1e-3f || z <= z0 + edge + 1e-3f || z >= z1 - edge - 1e-3f;
    EXPECT_TRUE(inBand) << x << " " << z;
  }
  EXPECT_EQ(Answer("answer = #map:GetRandomPointsAtEdge(0, 1.5, 4)"), "0");
}

// The script clears the field and the arena's goods, settles the wave once
// and drops the loop's pending steps.
TEST_F(SurvivorLoopFacesInGameTest, TheScriptClearsSettlesAndStopsTheLoop) {
  ASSERT_TRUE(StepUntil([] { return LiveMonsters() > 0; }, 1200)) << "the first batch brings no monster";
  Step(30);
  WaveLoop& loop = Run()->Loop();
  // Each living monster of the registry dies counted as a kill, and leaves it.
  std::vector<engine::Ref<EntityBase>> living;
  for (const auto& e : EntityManager::Current()->GetEntities())
    if (e && !e->GetIsDead() && !e->IsSelf()) living.push_back(e);
  ASSERT_FALSE(living.empty());
  const auto kills = GameLogic::killMonsterCount;
  Answer("map:ClearAllMonsters()");
  EXPECT_EQ(GameLogic::killMonsterCount, kills + static_cast<int32_t>(living.size()));
  Step(2);
  const auto& now = EntityManager::Current()->GetEntities();
  for (const auto& e : living) EXPECT_EQ(std::find(now.begin(), now.end(), e), now.end());

  MapCreator* map = ReleaseManager::CurrentMap();
  auto liveGoods = [map] {
    return std::count_if(map->GetGoods().begin(), map->GetGoods().end(), [](const auto& g) { return bool(g); });
  };
  const auto goodsBefore = liveGoods();
  Answer("map:ClearSurvivorMapGoods(); map:CreateSurvivorMapGoods()");
  Step();
  EXPECT_LE(liveGoods(), goodsBefore) << "the arena's goods are made once a run";
  EXPECT_TRUE(loop.initMapGoods);

  const int32_t wave = loop.GetCurrentWave();
  Answer("map:WaveSettleDebug(); map:WaveSettle()");
  EXPECT_EQ(loop.lastSettleWave, wave);

  Answer("map:DeinitSurvivor()");
  EXPECT_EQ(loop.currentBatch, 0);
  Step(120);
  EXPECT_EQ(loop.GetCurrentWave(), wave) << "no pending step starts another wave";
}

TEST_F(SurvivorLoopFacesInGameTest, OutsideASurvivorRunCallsFailAndFieldsReadNil) {
  SurvivorChapter::End();
  EXPECT_EQ(Answer("answer = tostring(map.TotalWave) .. ':' .. tostring(map.maxBatchSpawnCount)"), "nil:nil");
  struct Bad {
    const char* code;
    const char* error;
  };
  for (const Bad& c : std::vector<Bad>{
           {"map:DoNext()", "'DoNext' failed: no survivor run"},
           {"map:GetMonsterCountDict()", "'GetMonsterCountDict' failed: no survivor run"},
           {"map.TotalWave = 3", "cannot set field 'TotalWave' of 'MapCreator': no survivor run"},
           {"map.TotalWave = 'all'", "bad value for field 'TotalWave' of 'MapCreator' (number expected, got string)"},
           {"map:GetRandomPointsAtEdge(3, 'wide', 4)",
            "bad argument #2 to 'GetRandomPointsAtEdge' (number expected, got string)"},
           {"map:CreateWaveMonsters(1)", "bad argument #1 to 'CreateWaveMonsters' (boolean expected, got number)"},
       }) {
    SCOPED_TRACE(c.code);
    auto result = lua->DoString(c.code, "=face");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_NE(result.traceback.find("stack traceback"), std::string::npos) << result.traceback;
  }
  Step(30);
  EXPECT_NE(Hero(), nullptr) << "the game goes on";
}

}  // namespace
