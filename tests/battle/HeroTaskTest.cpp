// The hero's counting of the run's share of the tasks at the end of a run:
// one case per kind of task, from the run's kill records, room, streaks and
// snapshot.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"

namespace {

using battletest::BattleTest;
using Task = EntityHero::taskData;

// Each case runs one task through EntityHero::HandleTaskData and reads what was added in
// GameLogic::dic_Task. The inputs are static run records and the save's room, so SetUp fills them
// afresh and TearDown clears the task map and the kill list, which would otherwise reach later
// tests.
class HeroTaskTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Save();
    // Chapter 1 of ten rooms (L).
    std::vector<std::string> rooms;
    // Ten rows, "1001,Lv_Test" to "1010,Lv_Test", make room 10 the chapter's last: reaching 10 or
    // 11 counts as finished, 9 does not.
    for (int r = 1; r <= 10; ++r) rooms.push_back(std::to_string(1000 + r) + ",Lv_Test");
    tables.emplace(
        std::vector<battletest::TestStageTables::Rows>{{"Stage_Level_stagechapter", "ID,TiledID,GameType", {"101,1,0"}},
                                                       {"Stage_Level_chapter1", "RoomID,RoomIDs", rooms}});
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    GameLogic::BattleData().SetLevel_CurrentStage(1);
    GameLogic::dic_Task.clear();
    // One record of six text fields for each kill. The two differ in weapon, buffs, soldier type
    // and class, so a filter that matches one leaves out the other and the count drops from 2 to
    // 1.
    GameLogic::var_entitylist = {
        // weapon 1001, buffs 2049 and 2025, a boss, class 5001
        {"0", "0,1001", "0,3,2", "0,2", "0", "5001"},
        // weapon 1002, no buff, a soldier, class 3001
        {"0", "0,1002", "0", "0,1", "0", "3001"},
    };
    // The streak is compared with a task's kills as a minimum: 4 passes and 5 fails.
    GameLogic::Noinjury = 4;
    GameLogic::Freeze = 3;
    GameLogic::Weapondamage = 0;
  }
  void TearDown() override {
    tables.reset();
    GameLogic::dic_Task.clear();
    GameLogic::var_entitylist.clear();
    BattleTest::TearDown();
  }
  std::optional<battletest::TestStageTables> tables;
  // The zeros stand for no restriction, so a case changes just the fields it is about. The id 1 is
  // the one Count registers.
  static Task Make(const std::string& kind, const std::string& conditions) {
    Task t;
    t.TaskID = 1;
    t.CompletionConditions = kind;
    t.ConditionsType = conditions;
    t.Status = "0";
    t.StageType = "0";
    return t;
  }
  // What one task adds in a run that reached room `room`.
  int32_t Count(const Task& t, int32_t room) {
    // Replaces the whole map, so every case counts from 0; a task whose id is not registered would
    // be skipped.
    GameLogic::dic_Task = {{t.TaskID, 0}};
    Save().BattleIn_UpdateRoomID(room, false);
    EntityHero::HandleTaskData({t});
    return GameLogic::dic_Task[t.TaskID];
  }
};

TEST_F(HeroTaskTest, EachKindCountsItsShareOfTheRun) {
  struct Case {
    const char* what;
    Task task;
    int32_t room;
    int32_t count;
  };
  // Takes the task by value and returns the changed copy, which lets a case be written inside the
  // table.
  auto with = [](Task t, auto change) {
    change(t);
    return t;
  };
  const Case cases[] = {
      {"every kill", Make("5", "0"), 3, 2},
      {"kills by weapon 1001", with(Make("5", "0"), [](Task& t) { t.EquipType = 1001; }), 3, 1},
      {"kills of bosses carrying 2049/2050",
       with(Make("5", "0"),
            [](Task& t) {
              // Type and status must hold for the same kill: the boss record has both and gives 1.
              // In the next case the soldier record has no buff, so the result is 0.
              t.SoldierType = 2;
              t.Status = "3";
            }),
       3, 1},
      {"kills of soldiers with status 3",
       with(Make("5", "0"),
            [](Task& t) {
              t.SoldierType = 1;
              t.Status = "3";
            }),
       3, 0},
      {"kind 5 read as a number", Make("05", "0"), 3, 2},
      {"unhurt streak reached", with(Make("10", "0"), [](Task& t) { t.kills = 4; }), 3, 1},
      {"unhurt streak missed", with(Make("10", "0"), [](Task& t) { t.kills = 5; }), 3, 0},
      {"kind 10 compared as text", with(Make("010", "0"), [](Task& t) { t.kills = 1; }), 3, 0},
      {"chapter finished unhurt-kind", Make("10", "chapter1"), 10, 1},
      {"chapter not finished", Make("10", "chapter1"), 9, 0},
      {"another chapter", Make("10", "chapter2"), 10, 0},
      {"any chapter finished", Make("9", "0"), 10, 1},
      {"this chapter finished", Make("9", "chapter1,chapter4"), 11, 1},
      {"this chapter not finished", Make("9", "chapter1"), 2, 0},
      {"rooms reached", Make("8", "0"), 6, 6},
      {"rooms reached from room 1", Make("8", "0"), 1, 0},
      {"a main-chapter run", with(Make("8", "0"), [](Task& t) { t.StageType = "1"; }), 1, 1},
      {"a challenge run", with(Make("8", "0"), [](Task& t) { t.StageType = "2"; }), 5, 0},
      {"a room level passed", Make("8", "101002"), 3, 3},
      {"a room level not passed", Make("8", "101002"), 2, 0},
      {"freezes", with(Make("7", "0"), [](Task& t) { t.Buff = 1; }), 3, 3},
      {"riflemen", with(Make("7", "0"), [](Task& t) { t.Buff = 3; }), 3, 0},
      {"weapon group without a numbered weapon", with(Make("6", "0"), [](Task& t) { t.EquipType = 10; }), 3, 0},
      {"skills learned", Make("11", "1"), 3, 2},
      {"skills learned, other parameter", Make("11", "0"), 3, 0},
      {"another kind", Make("4", "0"), 3, 0},
  };
  // Two learned skills give the 2 expected of kind 11. They are set once, because the room update
  // in Count leaves them in place.
  Save().mBattleIn->learnskills = {101, 102};
  for (const Case& c : cases) EXPECT_EQ(Count(c.task, c.room), c.count) << c.what;
}

TEST_F(HeroTaskTest, UnregisteredAndNullTasksAreSkipped) {
  Task t = Make("5", "0");
  GameLogic::dic_Task = {{2, 0}};
  EntityHero::HandleTaskData({t});  // id 1 is not registered
  // Uses count(), since operator[] would insert the missing id.
  EXPECT_EQ(GameLogic::dic_Task.count(1), 0u);
  // Id 0 is treated as no task: it stays at 0 even though it is registered and two kills would
  // match.
  t.TaskID = 0;
  GameLogic::dic_Task = {{0, 0}};
  EntityHero::HandleTaskData({t});
  EXPECT_EQ(GameLogic::dic_Task[0], 0);
  // Counts add up over the passes and over earlier counts.
  t.TaskID = 2;
  GameLogic::dic_Task = {{2, 5}};
  // The task is passed twice and each pass adds both kills: 5 + 2 + 2 = 9.
  EntityHero::HandleTaskData({t, t});
  EXPECT_EQ(GameLogic::dic_Task[2], 9);
}

}  // namespace
