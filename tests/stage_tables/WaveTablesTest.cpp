// The wave-table family against compiled tables: the survivor plans by
// stage, the crystal plans drawn per build and renumbered, the material
// plans with their own row counts and ID-keyed events, the gold wave and the
// dungeon list by difficulty, and the parkour rooms that wrap round.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StageFixture.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::IntList;
using TableTool::LocalModelManager;
using TableTool::StageTables;

// A wave row: its ID and duration, monster groups and weights ("a,b;c"),
// events and bomb drops.
Row Wave(int id, int duration, const std::string& monsters = "3001", const std::string& weights = "1",
         const std::string& events = "", const std::string& bombs = "") {
  return {{"ID", std::to_string(id)},
          {"Duration", std::to_string(duration)},
          {"Monsters", monsters},
          {"Weights", weights},
          {"SpecialEvents", events},
          {"DropBombs", bombs},
          {"MonsterCount", std::to_string(id % 1000 + 40)}};
}

std::optional<IntList> Ids(std::initializer_list<int32_t> ids) { return IntList(ids); }

class WaveTablesTest : public stagetest::StageFixture {
 protected:
  // Serves the sources and gathers a fresh set of stage tables.
  StageTables& Tables(std::map<std::string, std::string> sources) {
    Serve(std::move(sources));
    registry_.emplace();
    stage_.emplace(*registry_);
    return *stage_;
  }
  std::optional<LocalModelManager> registry_;
  std::optional<StageTables> stage_;
};

// ---- Survivor plans ------------------------------------------------------------

TEST_F(WaveTablesTest, SurvivorPlansAnswerByStageAndWave) {
  std::vector<Row> rows;
  for (int w = 1; w <= 11; ++w) {
    rows.push_back(Wave(3000 + w, 30, "3001,3002;3003;3004,3005,3006", "60,40;1;1,2,3",
                        w == 2 ? "12|1|3|3001,3002;12|2|9|3009;20|0|1|3003" : "", w == 4 ? "1001,1002" : ""));
  }
  rows[5]["Monsters"] = "3001,3002";  // wave 6: two ids, one weight
  rows[5]["Weights"] = "5";
  auto& t = Tables({{"Stage_Level_Survivor1", Csv("Stage_Level_Survivor1", rows)},
                    {"Stage_Level_Survivor141", Csv("Stage_Level_Survivor141", {Wave(41001, 10), Wave(41002, 0)})}});
  auto& s = t.SurvivorWave();
  EXPECT_EQ(s.GetSurvivorDataInfo(3, 1), nullptr) << "nothing before the gathering";
  EXPECT_TRUE(Logged("第3章，第1波数据为空"));
  t.StartupInit();
  errors.clear();

  // File "Stage_Level_Survivor1" is stage 3; its 11 rows are 10 playable waves.
  struct Total {
    int32_t stage;
    int32_t waves;
  };
  for (const Total& c : {Total{3, 10}, Total{41, 1}, Total{1, -1}, Total{0, -1}}) {
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(s.GetSurvivorTotalWave(c.stage), c.waves);  // stage 1: an empty file
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.GetSurvivorTotalWave(8), 0);
  EXPECT_TRUE(Logged("第8章数据为空"));

  ASSERT_NE(s.GetSurvivorDataInfo(3, 11), nullptr) << "the closing row is still answered";
  EXPECT_EQ(s.GetSurvivorDataInfo(3, 11)->ID, 3011);
  EXPECT_EQ(s.GetSurvivorDataInfo(3, 4)->MonsterCount, 44);
  EXPECT_EQ(s.GetSurvivorDataInfo(3, 12), nullptr);
  EXPECT_EQ(s.GetSurvivorDataInfo(3, 0), nullptr);

  // Monster groups: the index clamps to the last group, without a warning.
  struct GroupCase {
    int32_t wave;
    int32_t index;
    std::optional<IntList> ids;
    std::optional<IntList> weights;
  };
  const GroupCase groups[] = {
      {1, 0, Ids({3001, 3002}), Ids({60, 40})},
      {1, 2, Ids({3004, 3005, 3006}), Ids({1, 2, 3})},
      {1, 7, Ids({3004, 3005, 3006}), Ids({1, 2, 3})},
      {6, 0, Ids({3001, 3002}), Ids({5})},  // unequal lengths, with the error line
      {12, 0, std::nullopt, std::nullopt},
  };
  for (const GroupCase& c : groups) {
    SCOPED_TRACE(::testing::Message() << "wave " << c.wave << " group " << c.index);
    const auto g = s.GetMonstersId(3, c.wave, c.index);
    EXPECT_EQ(g.ids, c.ids);
    EXPECT_EQ(g.weights, c.weights);
  }
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(Count(errors, "3006 id和权重长度不一致"), 1);

  // Special events: the first entry of the asked second, its ids drawn from
  // the list; other seconds and waves have none.
  for (int draw = 0; draw < 20; ++draw) {
    const auto e = s.GetSpecialEvents(3, 2, 12);
    EXPECT_EQ(e.type, 1);
    ASSERT_TRUE(e.ids.has_value());
    ASSERT_EQ(e.ids->size(), 3u);
    for (int32_t id : *e.ids) EXPECT_TRUE(id == 3001 || id == 3002) << id;
  }
  EXPECT_EQ(s.GetSpecialEvents(3, 2, 20).ids, Ids({3003}));
  for (auto [wave, time] : {std::pair{2, 11}, std::pair{3, 12}, std::pair{2, 0}}) {
    const auto e = s.GetSpecialEvents(3, wave, time);
    EXPECT_EQ(e.type, -1);
    EXPECT_FALSE(e.ids.has_value());
  }

  // Drop lists by wave; none for a wave without one.
  ASSERT_NE(s.GetDropBombs(3, 4), nullptr);
  EXPECT_EQ(*s.GetDropBombs(3, 4), (IntList{1001, 1002}));
  EXPECT_EQ(s.GetDropBombs(3, 3), nullptr);
  EXPECT_EQ(s.GetDropAgentias(3, 4), nullptr);
  EXPECT_EQ(s.GetDropBombs(3, 12), nullptr);
}

// ---- Crystal plans -------------------------------------------------------------

TEST_F(WaveTablesTest, CrystalTablesHoldPlansClosedByAZeroDuration) {
  // Durations 30,30,0 | 25,25,25,0 | 40: three plans.
  const int durations[] = {30, 30, 0, 25, 25, 25, 0, 40};
  std::vector<Row> rows;
  for (int i = 0; i < 8; ++i) {
    rows.push_back(Wave(9100 + i * 7, durations[i], "3001;3002;3003", "1;1;1", i == 2 || i == 5 ? "15|2|1|3011" : ""));
  }
  auto& t = Tables({{"Stage_Level_CrystalDungeon2", Csv("Stage_Level_CrystalDungeon2", rows)},
                    {"Stage_Level_CrystalDungeon4", Csv("Stage_Level_CrystalDungeon4", {Wave(1, 20), Wave(2, 0)})}});
  auto& c = t.CrystalWaves();
  EXPECT_EQ(c.GetSurvivorTotalWave(2), 0);
  EXPECT_TRUE(Logged("第2章数据为空"));

  // Each plan is drawn about a third of the time: 3 rows (2 waves), 4 rows
  // (3 waves) or the last row alone (no wave).
  std::map<int32_t, int> drawn;
  for (int build = 0; build < 600; ++build) {
    c.InitCrystalDungeon(true);
    ++drawn[c.GetSurvivorTotalWave(2)];
  }
  ASSERT_EQ(drawn.size(), 3u);
  for (int32_t waves : {2, 3, 0}) {
    SCOPED_TRACE(waves);
    EXPECT_GT(drawn[waves], 150);
    EXPECT_LT(drawn[waves], 250);
  }

  // Whatever plan was drawn, its waves are renumbered 202001 and upwards in
  // plan order; the second plan's third row fires its event in wave 3.
  while (c.GetSurvivorTotalWave(2) != 3) c.InitCrystalDungeon(true);
  for (int32_t w = 1; w <= 4; ++w) {
    SCOPED_TRACE(w);
    ASSERT_NE(c.GetCrystalDungeonDataInfo(2, w), nullptr);
    EXPECT_EQ(c.GetCrystalDungeonDataInfo(2, w)->ID, 202000 + w);
    EXPECT_EQ(c.GetCrystalDungeonDataInfo(2, w)->MonsterCount, (9100 + (w + 2) * 7) % 1000 + 40);
  }
  EXPECT_EQ(c.GetCrystalDungeonDataInfo(2, 5), nullptr);
  EXPECT_EQ(c.GetSpecialEvents(2, 3, 15).ids, Ids({3011}));
  EXPECT_EQ(c.GetSpecialEvents(2, 2, 15).type, -1);
  EXPECT_EQ(c.GetSurvivorTotalWave(4), 1) << "difficulty 4 draws its one plan";

  // Without force the plans stay, with their objects.
  const TableTool::WaveDataInfo* first = c.GetCrystalDungeonDataInfo(2, 1);
  c.InitCrystalDungeon(false);
  EXPECT_EQ(c.GetCrystalDungeonDataInfo(2, 1), first);
  EXPECT_EQ(c.GetSurvivorTotalWave(2), 3);

  // A group index past the last: the warning names the renumbered ID.
  warnings.clear();
  EXPECT_EQ(c.GetMonstersId(2, 2, 5).ids, Ids({3003}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("id为202002的时间除以分组时间（20s）得到的数组下标长度超出"), std::string::npos);
  EXPECT_EQ(c.GetMonstersId(6, 1, 0).ids, std::nullopt);
}

TEST_F(WaveTablesTest, CrystalDrawsFollowTheSeed) {
  std::vector<Row> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(Wave(i + 1, i % 3 == 2 ? 0 : 20));
  auto& t = Tables({{"Stage_Level_CrystalDungeon1", Csv("Stage_Level_CrystalDungeon1", rows)}});
  auto draws = [&] {
    Zek::link::GameLogic::SetRandomSeed(99);
    std::vector<int32_t> firstFileRow;
    for (int i = 0; i < 10; ++i) {
      t.CrystalWaves().InitCrystalDungeon(true);
      firstFileRow.push_back(t.CrystalWaves().GetCrystalDungeonDataInfo(1, 1)->FileRow);
    }
    return firstFileRow;
  };
  const auto once = draws();
  EXPECT_EQ(draws(), once);
  EXPECT_GT(std::set<int32_t>(once.begin(), once.end()).size(), 1u);
}

// ---- Material plans ------------------------------------------------------------

TEST_F(WaveTablesTest, MaterialPlansKeepTheirRowsAndKeyEventsByRowId) {
  std::vector<Row> one;
  for (int w = 1; w <= 10; ++w) one.push_back(Wave(1000 + w, 20));
  std::vector<Row> three;
  for (int w = 1; w <= 12; ++w) three.push_back(Wave(3000 + w, 20, "3001;3002;3003", "1;1;1"));
  // Stage 2: row 2 carries ID 3007, so its events and drops sit under key 7.
  std::vector<Row> two = {Wave(2001, 20),
                          Wave(3007, 20, "3001", "1", "10|3|2|3011", "1001"),
                          Wave(2003, 20),
                          Wave(2004, 20),
                          Wave(2005, 20),
                          Wave(2006, 20),
                          Wave(2020, 20, "3001", "1", "10|1|1|3012")};
  auto& t = Tables({{"Stage_Level_MaterialDungeon1", Csv("Stage_Level_MaterialDungeon1", one)},
                    {"Stage_Level_MaterialDungeon2", Csv("Stage_Level_MaterialDungeon2", two)},
                    {"Stage_Level_MaterialDungeon3", Csv("Stage_Level_MaterialDungeon3", three)}});
  auto& m = t.MaterialWaves();
  EXPECT_EQ(m.GetMaterialDungeonDataInfo(1, 1), nullptr);
  EXPECT_EQ(m.GetMaterialDungeonDataInfo(1, 2), nullptr);
  EXPECT_EQ(Count(errors, "数据为空"), 2) << "one error per question before the gathering";
  EXPECT_EQ(m.GetMonstersId(1, 1, 0).ids, std::nullopt);

  t.StartupInit();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);  // a second gathering changes no answer
    struct Last {
      int32_t stage;
      int32_t lastWave;
    };
    for (const Last& c : {Last{1, 10}, Last{2, 7}, Last{3, 12}}) {
      ASSERT_NE(m.GetMaterialDungeonDataInfo(c.stage, c.lastWave), nullptr) << c.stage;
      EXPECT_EQ(m.GetMaterialDungeonDataInfo(c.stage, c.lastWave + 1), nullptr) << c.stage;
    }
    EXPECT_EQ(m.GetMaterialDungeonDataInfo(2, 2)->ID, 3007) << "wave 2 by position";
    // Row 2's event second is filed under key 7 and answered from the row
    // at position 7 (whose own second is filed under key 20).
    EXPECT_EQ(m.GetSpecialEvents(2, 7, 10).ids, Ids({3012}));
    EXPECT_EQ(m.GetSpecialEvents(2, 7, 10).type, 1);
    EXPECT_EQ(m.GetSpecialEvents(2, 2, 10).type, -1);
    ASSERT_NE(m.GetDropBombs(2, 7), nullptr);
    EXPECT_EQ(*m.GetDropBombs(2, 7), IntList{1001});
    EXPECT_EQ(m.GetDropBombs(2, 2), nullptr);
    t.MaterialWaves().InitMaterialDungeon();
  }

  warnings.clear();
  EXPECT_EQ(m.GetMonstersId(3, 4, 5).ids, Ids({3003}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("id为3004的时间"), std::string::npos);
  EXPECT_EQ(TableTool::MaterialDungeonWaves::GetMonstersId(*m.GetMaterialDungeonDataInfo(3, 4), 1).ids, Ids({3002}));
}

// ---- Gold wave and dungeon list ------------------------------------------------------

TEST_F(WaveTablesTest, DungeonRowsFollowTheDifficulty) {
  std::vector<Row> list;
  for (int base : {100, 200, 300}) {
    for (int d = 1; d <= 5; ++d) {
      list.push_back({{"ID", std::to_string(base + d)},
                      {"RoomId", "map" + std::to_string(base + d)},
                      {"MapID", base == 300 ? "c1;c2" : ""},
                      {"MapSceneObject", "scene" + std::to_string(base)}});
    }
  }
  std::vector<Row> gold;
  for (int d = 1; d <= 5; ++d) {
    gold.push_back({{"ID", std::to_string(100 + d)},
                    {"Duration", "70"},
                    {"SpawnG", std::to_string(d)},
                    {"Monsters", "3001,3002;3003,3004"},
                    {"Weights", d == 4 ? "5;1,1" : (d == 5 ? ";" : "6,4;1,1")}});
  }
  auto& t = Tables({{"Stage_Level_stagedungeon", Csv("Stage_Level_stagedungeon", list)},
                    {"Stage_Level_GoldDungeon", Csv("Stage_Level_GoldDungeon", gold)}});
  auto& d = t.Dungeons();
  int32_t difficulty = 3;
  TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [&] { return difficulty; };
  ASSERT_NE(d.GetInfo(), nullptr);
  EXPECT_EQ(d.GetInfo()->ID, 103);
  EXPECT_EQ(d.GetGoldDungeonRoomId()->RoomId, "map103");
  EXPECT_EQ(d.GetMaterialDungeonRoomId()->RoomId, "map203");
  EXPECT_EQ(d.GetCrystalDungeonRoomId()->MapID, (std::vector<std::string>{"c1", "c2"}));
  EXPECT_EQ(d.GetCrystalDungeonRoomId()->MapSceneObject, "scene300");

  // Groups of a gold row: the last for an index past it (warning each call),
  // unequal lengths kept with the error, none for an empty weight text.
  struct GroupCase {
    int32_t difficulty;
    int32_t index;
    std::optional<IntList> ids;
    std::optional<IntList> weights;
    int warnings;
  };
  const GroupCase cases[] = {
      {3, 0, Ids({3001, 3002}), Ids({6, 4}), 0},
      {3, 3, Ids({3003, 3004}), Ids({1, 1}), 1},
      {4, 0, Ids({3001, 3002}), Ids({5}), 0},
      {5, 0, std::nullopt, std::nullopt, 0},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << " group " << c.index);
    difficulty = c.difficulty;
    warnings.clear();
    const auto g = d.GetMonstersId(d.GetInfo(), c.index);
    EXPECT_EQ(g.ids, c.ids);
    EXPECT_EQ(g.weights, c.weights);
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings);
  }
  EXPECT_TRUE(Logged("104 id和权重长度不一致"));

  difficulty = 6;
  EXPECT_EQ(d.GetInfo(), nullptr);
  EXPECT_EQ(d.GetGoldDungeonRoomId(), nullptr);
  EXPECT_EQ(d.GetMonstersId(d.GetInfo(), 0).ids, std::nullopt);
}

// ---- Parkour rooms ---------------------------------------------------------------

TEST_F(WaveTablesTest, ParkourRoomsWrapRoundAndSpawnEventsParse) {
  std::vector<Row> rooms;
  for (int r = 1; r <= 30; ++r) {
    Row row = Wave(7000 + r, 0, "3001,3002;3003", "1,1;1");
    row["MonsterDis"] = std::to_string(r);
    row["RoomType"] = r % 5 == 0 ? "2" : "1";
    row["RoomXml"] = "1,2";
    row["SpawnEvents"] = "1;2";
    rooms.push_back(row);
  }
  auto& t = Tables(
      {{"Stage_Level_Parkour2", Csv("Stage_Level_Parkour2", rooms)},
       {"Stage_Level_stageparkour",
        Csv("Stage_Level_stageparkour", {{{"ID", "102"}, {"RoomId", "base2"}}, {{"ID", "103"}, {"RoomId", "base3"}}})},
       {"Parkour_Random_Map", Csv("Parkour_Random_Map", {{{"ID", "1"}, {"RoomId", "parkour01"}}})},
       {"Parkour_Random_Wave",
        Csv("Parkour_Random_Wave", {{{"ID", "1"}, {"SpawnEvents", "12.5|9001|3|2|4|3001,3002;20.0|9002|1|1.5|2|5002"}},
                                    {{"ID", "2"}, {"SpawnEvents", "8.0|9001|2|1.0|3001,3002;9.5|9003|1|1|1|3005"}}})}});
  auto& p = t.Parkour();
  int32_t difficulty = 2;
  TableTool::StageRunLink::Get().CurrentDungeonDifficulty = [&] { return difficulty; };
  EXPECT_EQ(p.GetParkourDataInfo(1), nullptr);
  EXPECT_TRUE(Logged("第2章，第1波数据为空"));
  p.InitParkour(false);

  struct RoomCase {
    int32_t room;
    int32_t fileRow;  // 0 = none
  };
  for (const RoomCase& c : {RoomCase{1, 1}, RoomCase{30, 30}, RoomCase{31, 1}, RoomCase{60, 30}, RoomCase{61, 1},
                            RoomCase{0, 0}, RoomCase{-3, 0}}) {
    SCOPED_TRACE(c.room);
    const TableTool::ParkourDataInfo* room = p.GetParkourDataInfo(c.room);
    if (c.fileRow == 0) {
      EXPECT_EQ(room, nullptr);
      continue;
    }
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->MonsterDis, c.fileRow);
    EXPECT_EQ(room->ID, 202000 + c.fileRow) << "renumbered whatever the file ID";
  }
  EXPECT_EQ(p.GetParkourDataInfo(2, 5)->RoomType, 2);
  EXPECT_EQ(p.GetParkourDataInfo(2, 5)->SpawnEvents, (std::vector<std::string>{"1", "2"}));

  // Groups wrap too; an index past the last warns with the renumbered ID.
  warnings.clear();
  EXPECT_EQ(p.GetMonstersId(2, 32, 3).ids, Ids({3003}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("id为202002的"), std::string::npos);
  EXPECT_EQ(p.GetMonstersId(2, 0, 0).ids, std::nullopt);

  // A second build without force keeps the same rooms.
  const TableTool::ParkourDataInfo* first = p.GetParkourDataInfo(1);
  p.InitParkour(false);
  EXPECT_EQ(p.GetParkourDataInfo(1), first);

  // Difficulty 4 has no parkour table.
  errors.clear();
  difficulty = 4;
  EXPECT_EQ(p.GetParkourDataInfo(1), nullptr);
  EXPECT_TRUE(Logged("第4章，第1波数据为空"));
  EXPECT_EQ(p.GetMonstersId(4, 1, 0).ids, std::nullopt);

  difficulty = 3;
  ASSERT_NE(p.GetInfo(), nullptr);
  EXPECT_EQ(p.GetInfo()->ID, 103);
  EXPECT_EQ(p.GetMap(1)->RoomId, "parkour01");

  // Spawn events: six fields each; one of five is reported and skipped.
  const auto events = p.GetSpawnEvents(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(events[0].trigger, 12.5f);
  EXPECT_EQ(events[0].code, 9001);
  EXPECT_EQ(events[0].waves, 3);
  EXPECT_FLOAT_EQ(events[0].interval, 2.0f);
  EXPECT_EQ(events[0].count, 4);
  EXPECT_EQ(events[0].ids, (IntList{3001, 3002}));
  EXPECT_EQ(events[1].ids, IntList{5002});
  errors.clear();
  const auto some = p.GetSpawnEvents(2);
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some[0].code, 9003);
  EXPECT_TRUE(Logged("Parkour_Random_Wave row 2 column SpawnEvents")) << ::testing::PrintToString(errors);
  EXPECT_TRUE(p.GetSpawnEvents(9).empty());
}

}  // namespace
