// The parkour run in the installed game: `--mode parkour` builds the base
// room with its two scrolling pieces and the first room's door switch, the
// pieces leap-frog as the hero runs, an opened door and a crossing load the
// next room further along, and the executable plays the run to the end of
// its countdown and prints the run's record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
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
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/scene/GameUtility.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/Utils.h"
#include "maps/Goods1021.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaState.h"
#include "side_modes/ParkourMapScroll.h"
#include "side_modes/ParkourRun.h"
#include "support/TestFolder.h"
#include "ui/ScrollCircle.h"

namespace {

namespace fs = std::filesystem;

struct Game {
  // A folder per test: CTest runs the suite's tests side by side.
  fs::path data = TestFolder("parkour-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::unique_ptr<app::GameApp> game;
  Game() {
    engine::Log::SetConsole(false);
    fs::remove_all(data);
    auto parsed = app::ParseOptions({"--headless", "--mode", "parkour", "--seed", "1", "--content",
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
  // Walks the hero by the on-screen stick toward a point, as a thumb would,
  // until it is within `near` of it (at most 20 s); whether it got there.
  // The hero's auto-pilot is off while the stick walks it.
  bool WalkTo(engine::Vector3 goal, float near) {
    auto* hero = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf());
    if (hero == nullptr) return false;
    hero->setAutoPass(false);
    // The stick reaches the hero once it has landed and its move control
    // listens.
    for (int i = 0; i < 10 * 60; ++i) {
      auto* move = dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get());
      if (move != nullptr && move->bRegister) break;
      game->StepHeadless();
    }
    JoyData stick;
    stick.name = "MoveJoy";
    stick.action = "Run";
    bool held = false, arrived = false;
    for (int i = 0; i < 20 * 60 && !arrived; ++i) {
      const engine::Vector3 at = hero->position();
      const float dx = goal.x - at.x, dz = goal.z - at.z, length = std::sqrt(dx * dx + dz * dz);
      if (length < near) {
        arrived = true;
        break;
      }
      stick.direction = engine::Vector3(dx / length, 0, dz / length);
      stick.angle = Zek::Util::Utils::getAngle(dx, dz);
      stick.length = 1;
      if (!held) ScrollCircle::On_JoyTouchStart().Invoke(stick);
      held = true;
      ScrollCircle::On_JoyTouching().Invoke(stick);
      game->StepHeadless();
    }
    if (held) ScrollCircle::On_JoyTouchEnd().Invoke(stick);
    return arrived;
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
  bool switchPlaced = false;
  for (size_t i = 0; i < goods->childCount(); ++i)
    switchPlaced |= goods->GetChild(i)->gameObject()->name().rfind("2999", 0) == 0;
  EXPECT_TRUE(switchPlaced);

  EntityBase* hero = EntityManager::CurrentSelf();
  ASSERT_NE(hero, nullptr);
  // The hero walks onto the door switch by the stick and stands there: once
  // it has held, the switch opens the room's door.
  Goods2999* doorSwitch = nullptr;
  for (Goods2999* found : engine::FindObjectsOfType<Goods2999>())
    if (!found->isDoneOpen) doorSwitch = found;
  ASSERT_NE(doorSwitch, nullptr);
  ASSERT_TRUE(g.WalkTo(doorSwitch->transform()->position(), 0.3f)) << "the hero did not reach the door switch";
  EXPECT_FALSE(doorSwitch->isDoneOpen);
  g.Frames(4 * 60);
  EXPECT_TRUE(doorSwitch->isDoneOpen);
  engine::Transform* door = GameUtility::FindDeepChild(a, "ParkourDoor_1");
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->gameObject()->activeSelf());
  EXPECT_EQ(d.currentRoomID, 1);

  // Through the open door and past 54 the next room is loaded 50 units on;
  // in the second half of slot 1 the first piece jumps ahead.
  ASSERT_TRUE(g.WalkTo({57, 0, 0}, 1.0f)) << "the hero did not walk through the open door";
  g.Frames(60);
  EXPECT_EQ(d.currentRoomID, 2);
  EXPECT_FLOAT_EQ(SideModeLink::Get().ParkourRoomStartX(), 50);
  EXPECT_EQ(scroll->GetCurrentMapObj(), b);
  hero->transform()->SetPosition({80, 0, 0});
  g.Frames(1);
  EXPECT_FLOAT_EQ(X(a), 100);
  EXPECT_FLOAT_EQ(X(b), 50);
  EXPECT_EQ(scroll->GetCurrentMapObj(), b);
  EXPECT_GE(d.heroMoveX, 80.0f);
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

// The executable plays the run: the auto-pilot stands on each room's door
// switch, runs on through the opened doors and the sprint rooms and meets
// the boss room, and the record, printed as the last line, counts the rooms.
TEST(ParkourRunTest, TheAutoPilotPlaysTheRoomsSprintsAndBossRoom) {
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
  // Ten rooms to the first boss room: two of them sprints.
  EXPECT_GE(record.value("rooms_cleared", 0), 10) << last;
  EXPECT_TRUE(record.value("boss_killed", false)) << last;
  // The countdown's 600 s after the room is built, not the frame cap; the
  // countdown stands still while a level-up's skill choice is open.
  EXPECT_LT(record.value("simulated_seconds", 0.0), 660.0) << last;
  fs::remove_all(data);
}

}  // namespace
