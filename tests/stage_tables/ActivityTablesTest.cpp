// The activity tables: grouping by game mode, the challenge list, room
// counts of an activity, the unlock rule; and the dungeon rewards row of a
// battle source.
#include <gtest/gtest.h>

#include <cstdio>

#include "StageFixture.h"
#include "tables/generated/Stage_Level_activitylevelModel.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::ActivityLayers;
using TableTool::ActivityList;
using TableTool::LocalModelManager;
using TableTool::SecretWorlds;
using TableTool::StageRunLink;

// Serves small activity, layer and dungeon tables made from rows in code, then checks what the
// readers built on them answer. The rows are out of order and have gaps on purpose, so that
// sorting, stopping at a gap and upper limits show in the results. What the readers need from the
// running game, such as player level or difficulty, is supplied through lambdas on StageRunLink. A
// test changes a local variable behind such a lambda and asks again.
Row Activity(int id, int type, int number = 0, const std::string& prefix = "") {
  return {{"ID", std::to_string(id)},
          {"Type", std::to_string(type)},
          {"Number", std::to_string(number)},
          {"StageLevel", prefix},
          {"LevelCondition", "5"}};
}

class ActivityTablesTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // The ids of type 1010 are served as 1003, 1001, 1002, so the order expected later cannot come
    // from the table itself.
    const std::vector<Row> activities = {Activity(1003, 1010, 3),       Activity(1001, 1010, 7, "GD"),
                                         Activity(1002, 1010, 5),       Activity(1005, 1020, 2, "NO"),
                                         Activity(1999, 1030),          Activity(2000, 1040),
                                         Activity(2100, 1040),          Activity(2101, 3101),
                                         Activity(2102, 3102, 0, "LL"), Activity(2104, 3104)};
    std::vector<Row> layers;
    for (int l = 1; l <= 14; ++l) {
      // GD013 is left out, which makes a gap with one more row behind it.
      if (l != 13) layers.push_back({{"RoomID", "GD" + std::string(l < 10 ? "00" : "0") + std::to_string(l)}});
    }
    for (int l = 1; l <= 999; ++l) {
      char key[16];
      std::snprintf(key, sizeof key, "LL%03d", l);
      layers.push_back({{"RoomID", key}});
    }
    // This row exists so that a count of 999 proves the limit; without it the count would end
    // there anyway for want of a row.
    layers.push_back({{"RoomID", "LL1000"}});
    std::vector<Row> worlds;
    // A row's number is the dungeon's hundred plus the difficulty: 103 is gold at 3, 201 material
    // at 1, 305 crystal at 5.
    for (int level : {103, 201, 305}) {
      worlds.push_back({{"Level", std::to_string(level)}, {"OutputRate", "1.5"}, {"Boss", "7,2,8,3"}});
    }
    Serve({{"Stage_Level_activity", Csv("Stage_Level_activity", activities)},
           {"Stage_Level_activitylevel", Csv("Stage_Level_activitylevel", layers)},
           {"Stage_SecretWorld", Csv("Stage_SecretWorld", worlds)}});
  }
  // Built before SetUp serves the tables, so the tables have to be read on a later request.
  LocalModelManager registry_;
};

TEST_F(ActivityTablesTest, ActivitiesGroupByModeAndChallengesStopAtTheFirstGap) {
  ActivityList list(registry_);
  EXPECT_TRUE(list.GetDifficults().empty());  // before Init
  list.Init();
  list.Init();  // once only
  const auto& types = list.GetDifficults();
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].type, 1010);
  EXPECT_EQ(types[1].type, 1020);
  EXPECT_EQ(types[2].type, 1030);  // 1999 is an activity
  for (int i = 0; i < 3; ++i) EXPECT_EQ(types[i].index, i);
  // Ascending by id, whatever the order of the rows; position 0 is therefore 1001 with its 7
  // rooms.
  EXPECT_EQ(types[0].mIds, (std::vector<int32_t>{1001, 1002, 1003}));
  EXPECT_EQ(types[0].GetData(0)->ID, 1001);
  EXPECT_EQ(types[0].GetCount(0), 7);
  // An index outside the list answers null for the row and 0 for the count, at both ends.
  EXPECT_EQ(types[0].GetData(3), nullptr);
  EXPECT_EQ(types[0].GetCount(-1), 0);
  EXPECT_EQ(list.GetType(1020)->mIds, (std::vector<int32_t>{1005}));
  EXPECT_EQ(list.GetType(1040), nullptr);  // rows 2000 and 2100 are in neither list

  const auto& challenges = list.GetChallengeList();
  // 2103 has no row, so the list ends after 2102 and never reaches 2104.
  ASSERT_EQ(challenges.size(), 2u);
  EXPECT_EQ(challenges[0]->ID, 2101);
  EXPECT_EQ(challenges[1]->ID, 2102);

  int level = 4;
  // Reads the local variable at each call, so raising `level` is enough for the next question. The
  // condition is 5: level 4 is refused and exactly 5 is accepted.
  StageRunLink::Get().PlayerLevel = [&] { return level; };
  EXPECT_FALSE(ActivityList::Unlock(*types[0].GetData(0)));
  level = 5;
  EXPECT_TRUE(ActivityList::Unlock(*types[0].GetData(0)));
  EXPECT_EQ(ActivityList::GetMode(*types[0].GetData(0)), 1010);
}

TEST_F(ActivityTablesTest, RoomCountsStopAtTheFirstMissingLayerAndAt999) {
  ActivityLayers layers(registry_);
  EXPECT_EQ(ActivityLayers::LevelKey("AC", 7), "AC007");
  EXPECT_EQ(layers.GetMaxLayer(1001), 12);   // GD001 to GD012, GD014 after the gap
  EXPECT_EQ(layers.GetMaxLayer(1005), 0);    // no NO001
  EXPECT_EQ(layers.GetMaxLayer(2102), 999);  // LL1000 is never probed
  EXPECT_EQ(layers.GetMaxLayer(4242), 0);    // no such activity
  // Without an id, GetMaxLayer asks for the active activity, here 1001 again.
  StageRunLink::Get().ActiveID = [] { return 1001; };
  EXPECT_EQ(layers.GetMaxLayer(), 12);
  // The row behind the gap is not counted but can still be fetched by its key.
  EXPECT_EQ(layers.GetBeanById("GD014")->RoomID, "GD014");
}

TEST_F(ActivityTablesTest, SecretWorldRowOfTheDungeonBeingPlayed) {
  SecretWorlds worlds(registry_);
  int difficulty = 3;
  // The difficulty is asked anew for each GetInfo, so one reader can move between rows as the
  // variable changes.
  StageRunLink::Get().CurrentDungeonDifficulty = [&] { return difficulty; };
  ASSERT_NE(worlds.GetInfo(SecretWorlds::kGoldDungeon), nullptr);
  EXPECT_EQ(worlds.GetInfo(SecretWorlds::kGoldDungeon)->Level, 103);
  EXPECT_FLOAT_EQ(worlds.GetInfo(SecretWorlds::kGoldDungeon)->OutputRate, 1.5f);
  // A gold drop of a monster worth 7: 7 × 1.5 truncated.
  EXPECT_EQ(static_cast<int>(7 * worlds.GetInfo(SecretWorlds::kGoldDungeon)->OutputRate), 10);
  EXPECT_EQ(worlds.GetInfo(SecretWorlds::kMaterialDungeon), nullptr);  // no row 203
  // The material dungeon had no row at difficulty 3; at 1 it finds 201, so the earlier miss does
  // not stick.
  difficulty = 1;
  EXPECT_EQ(worlds.GetInfo(SecretWorlds::kMaterialDungeon)->Level, 201);
  difficulty = 5;
  EXPECT_EQ(worlds.GetInfo(SecretWorlds::kCrystalDungeon)->Boss, "7,2,8,3");
  EXPECT_EQ(worlds.GetInfo(11), nullptr);  // parkour
  EXPECT_EQ(worlds.GetInfo(7), nullptr);   // survivor
}

}  // namespace
