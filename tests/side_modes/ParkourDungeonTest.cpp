// The parkour run on its own clock, stepped at 1/100 s over room rows and
// Tiled layouts read by the real reader: the rank announcements, the
// countdown, the sprint and the room after it, attribute growth by room,
// the boss room's door, the timed batches, the layout draws, the room change
// and the content the run cannot play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "side_modes/ParkourFixture.h"

using parkourt::Layout;
using parkourt::Plain;
using parkourt::Room;

namespace {
constexpr double kParkourDungeonTestEps = 0.006;

// A run of normal rooms over one plain layout.
void PlainRooms(parkourt::World& w, int32_t count = 3) {
  w.layouts[1] = Plain();
  for (int32_t i = 0; i < count; ++i) w.rooms.push_back(Room(1, "1"));
}
}  // namespace

TEST(ParkourDungeon, EachBetterRankIsAnnouncedOnceAsTheFarthestXGrows) {
  struct Case {
    std::string data;
    std::vector<float> path;
    std::vector<int32_t> announced;
  };
  const Case cases[] = {
      {"900,600,300", {300.9f, 301.2f, 600.5f, 601, 20, 601.5f, 700}, {3, 2}},
      {"900,600,300", {1000}, {1}},
      {"", {5000}, {}},
      {"far,600", {5000}, {}},
  };
  for (const Case& c : cases) {
    parkourt::Run r;
    PlainRooms(r.world);
    r.world.rankData = c.data;
    r.Start();
    for (float x : c.path) r.MoveTo(x);
    std::vector<int32_t> got;
    for (const parkourt::Event& e : r.world.Of("notify:Parkour_RankUp")) got.push_back(e.value);
    EXPECT_EQ(got, c.announced) << c.data;
  }
}

TEST(ParkourDungeon, TheCountdownEndsTheRunOnceAtItsSixHundredthTick) {
  parkourt::Run r;
  PlainRooms(r.world);
  r.Start();
  r.Step(599.5);
  EXPECT_EQ(r.run.RemainTime, 1);
  EXPECT_EQ(r.world.Count("notify:BATTLE_GAMEOVER"), 0);
  r.Step(0.52);
  EXPECT_EQ(r.run.RemainTime, 0);
  ASSERT_EQ(r.world.Count("notify:BATTLE_GAMEOVER"), 1);
  EXPECT_NEAR(r.world.Of("notify:BATTLE_GAMEOVER")[0].at, 600, kParkourDungeonTestEps);
  EXPECT_EQ(r.world.Count("finish"), 1);
  r.run.EndLogic();
  r.Step(5);
  EXPECT_EQ(r.world.Count("notify:BATTLE_GAMEOVER"), 1);
}

TEST(ParkourDungeon, ASprintOfThreeLayoutsMovesTheNextRoomToTwoHundred) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  PlainRooms(w, 0);
  // Each sprint layout has one standing soldier's spawn cell, row 5.
  w.layouts[2] = Layout(10, 60, {{{3, 5}, 9002}});
  w.layouts[3] = Layout(10, 60, {{{1, 40}, 9003}});
  w.waves[1] = {{12.5f, 9001, 1, 1, 1, {3001}}};
  w.rooms = {Room(1, "1"), Room(2, "2,2,2", {}, "3001"), Room(1, "3", {"1"})};
  r.Start();
  // Room 1: the door opens, the hero crosses into room 2.
  r.run.OpenCurrentRoomDoor();
  EXPECT_EQ(w.Count("sprintDecoration"), 1);  // the next room is a sprint
  r.MoveTo(54);
  r.Step(0.5);
  ASSERT_EQ(r.run.currentRoomID, 2);
  EXPECT_TRUE(r.run.isSprintMode);
  r.Step(0.1);
  std::vector<float> stands;
  for (const parkourt::Event& e : w.Of("stand")) stands.push_back(e.x);
  EXPECT_EQ(stands, (std::vector<float>{55, 107, 159}));  // start + 5, then 52 apart
  EXPECT_EQ(w.Of("camera").back().value, 30);             // speed 6 / 6 × 30

  // Progress over the sprint's 150 units, in tenths.
  std::vector<int32_t> progress;
  for (float x : {50.0f, 125.5f, 150.0f, 204.0f, 240.0f}) {
    r.MoveTo(x);
    r.Step(0.2);
  }
  for (const parkourt::Event& e : w.Of("notify:Parkour_ShowRushProgress")) progress.push_back(e.value);
  EXPECT_EQ(progress, (std::vector<int32_t>{0, 5, 6, 10}));
  EXPECT_EQ(r.run.extraRoomCount, 2);
  r.MoveTo(254);
  r.Step(0.3);
  EXPECT_EQ(w.Count("notify:Parkour_HideRushProgress"), 1);
  ASSERT_EQ(r.run.currentRoomID, 3);
  EXPECT_FALSE(r.run.isSprintMode);
  EXPECT_FLOAT_EQ(r.run.GetCurRoomStartX(), 200);
  EXPECT_EQ(w.Of("wall").back().value, 5);   // walls in 200 to 250
  EXPECT_EQ(w.Of("piece").back().value, 1);  // the drops of the sprint stay

  // Room 3's spawn event at 12.5 fires once the hero reaches 212.5.
  r.MoveTo(212.4f);
  r.Step(1);
  EXPECT_EQ(w.Count("monster"), 0);
  r.MoveTo(212.5f);
  r.Step(1.5);
  EXPECT_EQ(w.Count("monster"), 0);  // room 3's layout has no cell of code 9001
  EXPECT_TRUE(r.run.mSpawnData.at(0).isActive);
}

TEST(ParkourDungeon, AttributesGrowByRoomUpToTheHundredth) {
  parkourt::Run r;
  PlainRooms(r.world);
  r.world.settings.Attributes = {"HPMax% + 100", "Attack% + 7"};
  r.world.settings.AttributesUp = {"10,5", "0,9"};
  r.world.settings.MapAttributes = {"Attack% + 10"};
  r.world.settings.MapAttributesUp = {"20,5"};
  struct Case {
    int32_t room;
    std::vector<std::string> monster;
    std::string map;
  };
  const Case cases[] = {
      {9, {"HPMax% + 100", "Attack% + 7"}, "Attack% + 10"},
      {10, {"HPMax% + 105", "Attack% + 7"}, "Attack% + 10"},
      {100, {"HPMax% + 150", "Attack% + 7"}, "Attack% + 35"},
      {101, {"HPMax% + 150", "Attack% + 7"}, "Attack% + 35"},
  };
  for (const Case& c : cases) {
    r.run.currentRoomID = c.room;
    EXPECT_EQ(r.run.GetCurrentRoomAttributes(), c.monster) << c.room;
    EXPECT_EQ(r.run.GetCurrentRoomMapAttributes(), std::vector<std::string>{c.map}) << c.room;
  }
}

TEST(ParkourDungeon, ABossRoomOpensItsDoorASecondAfterAKillAboveFiveThousand) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  w.layouts[1] = Layout(10, 60, {{{4, 20}, 9002}});
  w.waves[1] = {{20, 9001, 1, 1, 1, {5002}}};
  w.rooms = {Room(1, "1", {"1"}), Room(1, "1")};
  r.Start();
  EXPECT_TRUE(r.run.mIsBossRoom);
  for (const parkourt::Event& e : w.Of("good")) EXPECT_NE(e.value, 2999);  // no door switch
  r.MoveTo(20);
  r.Step(1.5);
  ASSERT_EQ(w.Count("boss"), 1);
  EXPECT_FLOAT_EQ(w.Of("boss")[0].x, 20);
  r.run.OnMonsterDeadAction(5000);
  r.Step(2);
  EXPECT_EQ(w.Count("open"), 0);
  r.run.OnMonsterDeadAction(5001);
  r.Step(0.99);
  EXPECT_EQ(w.Count("open"), 0);
  r.Step(0.02);
  EXPECT_EQ(w.Count("open"), 1);
  EXPECT_EQ(w.Of("watchKills").back().value, 0);
}

TEST(ParkourDungeon, ANormalRoomHasItsDoorSwitchAndCrossingItsEndLoadsTheNextRoom) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  PlainRooms(w);
  r.Start();
  bool hasSwitch = false;
  for (const parkourt::Event& e : w.Of("good")) hasSwitch |= e.value == 2999 && e.x == 702;
  EXPECT_TRUE(hasSwitch);
  r.run.OpenCurrentRoomDoor();
  r.MoveTo(51);
  r.Step(0.4);
  EXPECT_EQ(w.Count("killAll"), 1);
  EXPECT_EQ(r.run.currentRoomID, 1);
  r.MoveTo(54);
  r.Step(0.41);
  EXPECT_EQ(w.Count("close"), 1);
  EXPECT_EQ(r.run.currentRoomID, 2);
  r.Step(2);
  EXPECT_EQ(w.Count("close"), 1);  // the check ended with the change
}

TEST(ParkourDungeon, ABatchOfTwelveComesInGroupsOfFiveFiveAndTwoOverTwoSeconds) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  w.layouts[1] = Plain();
  w.rooms = {Room(1, "1", {}, "3001", 12, 6)};
  r.Start();
  r.Step(3);
  EXPECT_EQ(w.Count("monster"), 0);  // the hero is not 6 units in yet
  r.MoveTo(6);
  const double gate = 4.01;  // the batch that passes the gate: 0.01 s, then every 2 s
  r.Step(gate + 2.0 - 3.0 + 0.01);
  const std::vector<parkourt::Event> made = w.Of("monster");
  ASSERT_EQ(made.size(), 12u);
  const double at[] = {2.0 / 3, 4.0 / 3, 2};
  const size_t sizes[] = {5, 5, 2};
  size_t k = 0;
  for (int g = 0; g < 3; ++g)
    for (size_t i = 0; i < sizes[g]; ++i, ++k) EXPECT_NEAR(made[k].at, gate + at[g], kParkourDungeonTestEps) << g;
  // Batches go on every 2 s until the door opens.
  r.Step(2);
  EXPECT_EQ(w.Count("monster"), 24);
  r.run.OpenCurrentRoomDoor();
  r.Step(4);
  EXPECT_EQ(w.Count("monster"), 24);
}

TEST(ParkourDungeon, ANormalRoomAvoidsRecentLayoutsUntilTheSeventhLoad) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  for (int32_t id = 1; id <= 3; ++id) w.layouts[id] = Plain();
  w.rooms = {Room(1, "1,2,3")};
  r.Start();
  std::vector<std::set<std::string>> seen;
  for (int32_t room = 2; room <= 7; ++room) {
    seen.push_back(r.run.usedMapIds);
    r.run.currentRoomID = room;
    r.run.LoadCurrentRoom();
  }
  EXPECT_EQ(seen[0].size(), 1u);
  EXPECT_EQ(seen[1].size(), 2u);
  EXPECT_EQ(seen[2].size(), 3u);
  EXPECT_EQ(seen[3].size(), 3u);  // all three were drawn: the fourth draws among all again
  EXPECT_TRUE(w.reports.empty());
  EXPECT_EQ(r.run.usedMapCount, 0);  // the 7th load emptied the set before drawing
  EXPECT_EQ(r.run.usedMapIds.size(), 1u);
}

TEST(ParkourDungeon, ContentTheRunCannotPlayIsReportedAndEndsTheRun) {
  struct Case {
    const char* what;
    std::vector<TableTool::ParkourDataInfo> rooms;
    std::string layout;
    const char* report;
  };
  const Case cases[] = {
      {"a layout too short for the door switch", {Room(1, "1")}, Layout(10, 2, {}), "is too short"},
      {"no room rows", {}, Plain(), "房间的表格数据"},
      {"a sprint of no layouts", {Room(2, "")}, Plain(), "sprint of no layouts"},
      {"a layout id not in the pool", {Room(1, "9")}, Plain(), "not in Parkour_Random_Map"},
      {"a sprint past the last layout of the pool", {Room(2, "1,1,4")}, Plain(), "layout 4"},
  };
  for (const Case& c : cases) {
    parkourt::Run r;
    r.world.rooms = c.rooms;
    r.world.layouts[1] = c.layout;
    r.Start();
    ASSERT_FALSE(r.world.reports.empty()) << c.what;
    EXPECT_NE(r.world.reports.back().find(c.report), std::string::npos) << c.what << ": " << r.world.reports.back();
    EXPECT_TRUE(r.run.contentFault) << c.what;
    EXPECT_EQ(r.world.Count("notify:BATTLE_GAMEOVER"), 1) << c.what;
    r.Step(10);
    EXPECT_EQ(r.world.Count("monster") + r.world.Count("stand"), 0) << c.what;
  }
}

TEST(ParkourDungeon, TrapsRunToTheirEndMarkerOrToMinusOne) {
  parkourt::Run r;
  parkourt::World& w = r.world;
  // 2001 (code 2002) at (2, 30) moving up to the marker (code 2003) at (2, 10);
  // 2007 (code 2008) at (1, 40) with no marker to its right.
  w.layouts[1] = Layout(10, 60, {{{2, 30}, 2002}, {{2, 10}, 2003}, {{1, 40}, 2008}});
  w.rooms = {Room(1, "1")};
  r.Start();
  const std::vector<parkourt::Event> traps = w.Of("trap");
  ASSERT_EQ(traps.size(), 2u);
  EXPECT_EQ(traps[0].value, 2007);
  EXPECT_FLOAT_EQ(traps[0].x, -1 * 100 + 40);
  EXPECT_EQ(traps[1].value, 2001);
  EXPECT_FLOAT_EQ(traps[1].x, 2 * 100 + 10);
  for (const parkourt::Event& e : w.Of("good")) EXPECT_FALSE(e.value >= 2001 && e.value <= 2008) << e.value;
}
