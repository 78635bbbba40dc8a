// The parkour run in the installed game: `--mode parkour` builds the base
// room with its two scrolling pieces and the first room's door switch, the
// pieces leap-frog as the hero runs, an opened door and a crossing load the
// next room further along, and the executable plays the run to the end of
// its countdown and prints the run's record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/links/SideModeLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/scene/GameUtility.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaState.h"
#include "side_modes/ParkourMapScroll.h"
#include "side_modes/ParkourRun.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct Game {
  // A folder per test: CTest runs the suite's tests side by side.
  fs::path data = TestFolder("parkour-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::unique_ptr<app::GameApp> game;
  Game() {
    engine::Log::SetConsole(false);
    fs::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--mode", "parkour", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    game = std::make_unique<app::GameApp>(parsed.options);
    EXPECT_TRUE(game->StartHeadless());
  }
  ~Game() {
    game->Stop();
    game.reset();
    fs::remove_all(data);
    engine::Log::SetConsole(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->StepHeadless();
  }
  // Runs until the parkour controller has loaded its first room.
  ParkourRun* Started() {
    for (int i = 0;
         i < 1200 && (ParkourRun::Current() == nullptr || ParkourRun::Current()->Dungeon().RemainTime == 600); ++i)
      game->StepHeadless();
    return ParkourRun::Current();
  }
};

float X(const engine::GameObject* o) { return o->transform()->position().x; }

TEST(ParkourRunTest, TheRoomScrollsItsPiecesWithTheHeroAndACrossedDoorLoadsTheNextRoom) {
  Game g;
  ParkourRun* run = g.Started();
  ASSERT_NE(run, nullptr) << "the map builder did not start the parkour run";
  TableTool::ParkourDungeon& d = run->Dungeon();
  EXPECT_EQ(d.currentRoomID, 1);
  EXPECT_FALSE(d.contentFault);
  ASSERT_NE(GameNode::m_Room(), nullptr);
  auto* scroll = GameNode::m_Room()->GetComponent<ParkourMapScroll>();
  ASSERT_NE(scroll, nullptr);
  ASSERT_TRUE(scroll->isEnable);
  engine::GameObject* a = scroll->map1.Get();
  engine::GameObject* b = scroll->map2.Get();
  EXPECT_FLOAT_EQ(X(a), 0);
  EXPECT_FLOAT_EQ(X(b), 50);
  // The first room's door switch lies under the current piece's goods node.
  engine::Transform* goods = GameUtility::FindDeepChild(a, "GoodsParent");
  ASSERT_NE(goods, nullptr);
  bool doorSwitch = false;
  for (size_t i = 0; i < goods->childCount(); ++i)
    doorSwitch |= goods->GetChild(i)->gameObject()->name().rfind("2999", 0) == 0;
  EXPECT_TRUE(doorSwitch);

  EntityBase* hero = EntityManager::CurrentSelf();
  ASSERT_NE(hero, nullptr);
  // The hero runs into the second half of slot 1: the first piece jumps ahead.
  hero->transform()->SetPosition({80, 0, 0});
  g.Frames(1);
  EXPECT_FLOAT_EQ(X(a), 100);
  EXPECT_FLOAT_EQ(X(b), 50);
  EXPECT_EQ(scroll->GetCurrentMapObj(), b);
  EXPECT_GE(d.heroMoveX, 80.0f);

  // The door opens; past 54 the next room is loaded 50 units on.
  hero->transform()->SetPosition({20, 0, 0});
  g.Frames(2);
  SideModeLink::Get().OpenParkourDoor();
  EXPECT_FALSE(GameUtility::FindDeepChild(scroll->GetCurrentMapObj(), "ParkourDoor_1") == nullptr);
  hero->transform()->SetPosition({55, 0, 0});
  g.Frames(60);
  EXPECT_EQ(d.currentRoomID, 2);
  EXPECT_FLOAT_EQ(SideModeLink::Get().ParkourRoomStartX(), 50);
  EXPECT_EQ(scroll->GetCurrentMapObj(), b);
}

// The scripts set the rank distances and ranks through GameLogic before a
// run and read the running run's distance and remaining seconds.
TEST(ParkourRunTest, TheScriptsReachTheRanksAndTheRunsDistanceAndTime) {
  Game g;
  ParkourRun* run = g.Started();
  ASSERT_NE(run, nullptr);
  engine::LuaState* lua = LuaClient::GetMainState();
  ASSERT_NE(lua, nullptr);
  EntityBase* hero = EntityManager::CurrentSelf();
  ASSERT_NE(hero, nullptr);
  hero->transform()->SetPosition({42.7f, 0, 0});
  g.Frames(1);
  auto result = lua->DoString(
      "GameLogic.ParkourRankData = '900,600,300'; GameLogic.NewParkourRank = 7; GameLogic.PreParkourRank = 3\n"
      "answer = GameLogic.GetParkourMoveDis() .. ':' .. GameLogic.GetParkourRemainTime() .. ':' .. "
      "GameLogic.NewParkourRank",
      "=face");
  ASSERT_TRUE(result.ok()) << result.error;
  lua_getglobal(lua->L(), "answer");
  const std::string answer = lua_tostring(lua->L(), -1);
  lua_pop(lua->L(), 1);
  EXPECT_EQ(answer, std::to_string(static_cast<int>(run->Dungeon().heroMoveX)) + ":" +
                        std::to_string(run->Dungeon().RemainTime) + ":7");
  EXPECT_GE(run->Dungeon().heroMoveX, 42.0f);
  EXPECT_EQ(GameLogic::ParkourRankData, "900,600,300");
  EXPECT_EQ(GameLogic::NewParkourRank, 7);
  EXPECT_EQ(GameLogic::PreParkourRank, 3);
  GameLogic::ParkourRankData.clear();
  GameLogic::NewParkourRank = 100;
  GameLogic::PreParkourRank = 1;
}

// The executable plays the whole run: its countdown ends it and the record
// is printed as the last line.
TEST(ParkourRunTest, TheAutoPilotPlaysTheRunToTheEndOfItsCountdown) {
  const fs::path data = TestFolder("parkour-exe-test");
  fs::remove_all(data);
  const std::string command = std::string(ROOMFALL_EXE) + " --headless --autopilot --mode parkour --seed 3 --content " +
                              ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " + data.string() + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    pclose(pipe);
  }
  std::istringstream lines(out);
  std::string last;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) last = line;
  const nlohmann::json record = nlohmann::json::parse(last, nullptr, false);
  ASSERT_TRUE(record.is_object()) << out;
  EXPECT_NE(record.value("result", ""), "timeout") << last;
  EXPECT_GT(record.value("kills", 0), 0) << last;
  // The countdown's 600 s after the room is built, not the frame cap; the
  // countdown stands still while a level-up's skill choice is open.
  EXPECT_LT(record.value("simulated_seconds", 0.0), 660.0) << last;
  fs::remove_all(data);
}

}  // namespace
