// The scripts' calls into the stage tables: the start-up gatherings, the
// registry getters and the queries, answered from Lua as the C++ answers.
#include <gtest/gtest.h>

#include <memory>
#include "StageFixture.h"

#include "platform/script/LuaState.h"
#include "stage_tables/StageLuaBinding.h"
#include "tables/generated/Stage_Level_stagechapterModel.h"

namespace {

using stagetest::Csv;
using stagetest::Row;
using TableTool::LocalModelManager;
using TableTool::StageTables;

// Each test gets its own small set of tables, a registry holding them and a Lua state. SetUp wires
// these together in a fixed order, then Run feeds chunks to the state. Scripts and C++ checks look
// at the same StageTables instance, so a gathering started in Lua can be confirmed from C++
// afterwards.
class ScriptCallsTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    // The base goes first: it attaches the log listener before any table is served, and it resets
    // the run link and the random seed, so the script's calls without a chapter argument start
    // from the same state in each test.
    StageFixture::SetUp();
    // Serve adds the other stage tables with a header and no rows, so chapters 2 to 41 exist but
    // are empty. Chapter n is the row with ID 100 + n, so 101 and 102 give a count of 2. The
    // activity rows stand in the file as 1002, then 1001, on purpose: the script expects 1001
    // first, which file order alone would not give.
    Serve({{"Stage_Level_stagechapter",
            Csv("Stage_Level_stagechapter",
                {{{"ID", "101"}, {"StyleSequence", "03a"}, {"ScrollRateBoss", "2,10,4,4"}, {"EasyMode", "2"}},
                 {{"ID", "102"}, {"GameType", "3"}, {"HeroMode", "hero"}}})},
           {"Stage_Level_chapter1",
            Csv("Stage_Level_chapter1", {{{"RoomID", "1"},
                                          {"Attributes", "Attack + 1;HPMax% + 250"},
                                          {"StandardDefence", "300"},
                                          {"RoomIDs", "A 1;B2"}},
                                         {{"RoomID", "2"}, {"RoomIDs", "C3"}, {"RoomIDs2", "E1"}}})},
           {"Stage_Level_activity",
            Csv("Stage_Level_activity", {{{"ID", "1002"}, {"Type", "1010"}, {"Number", "4"}, {"StageLevel", "GD"}},
                                         {{"ID", "1001"}, {"Type", "1010"}, {"Number", "6"}, {"StageLevel", "GD"}},
                                         {{"ID", "2101"}, {"Type", "3101"}, {"Args", "101:60;201"}}})},
           {"Stage_Level_activitylevel",
            Csv("Stage_Level_activitylevel", {{{"RoomID", "GD001"}}, {{"RoomID", "GD002"}}})},
           {"Stage_SecretWorld", Csv("Stage_SecretWorld", {{{"Level", "102"}, {"RewardBase", "500"}}})},
           {"Stage_Challenge", Csv("Stage_Challenge", {{{"ID", "7"}, {"EliteMonster", "3001"}}})}});
    // Only the address is handed over. The base TearDown clears it with Use(nullptr) while
    // registry_ is still alive, because gtest runs TearDown before the fixture is destroyed.
    TableTool::QueryTables::Use(&registry_);
    // Drops anything gathered earlier; the script's check that the chapter count is 0 before Init
    // depends on starting from nothing.
    StageTables::Reset();
    // Must run before the Lua state is made: a state created first would not have the stage
    // classes, and the chunks would fail on their first call.
    RegisterStageLuaBindings();
    lua_ = std::make_unique<engine::LuaState>();  // opens the classes declared so far
  }

  // Runs the chunk; its assert()s fail the test with their message.
  void Run(const std::string& code) {
    // A failed Lua assert ends the chunk, so the asserts after it do not run and one failure is
    // reported at a time. EXPECT rather than ASSERT lets the C++ checks that follow Run still
    // execute.
    auto result = lua_->DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  }

  // Declared before lua_ so that it is destroyed after it: members go in reverse order, and the
  // Lua state is closed while the registry still exists.
  LocalModelManager registry_;
  std::unique_ptr<engine::LuaState> lua_;
};

TEST_F(ScriptCallsTest, StartUpGatheringsThenQueries) {
  // Group and index arguments keep the C++ count from 0, while returned lists count from 1 in Lua:
  // GetData(0) and mIds[1] both reach activity 1001. Cells are changed on the way: "A 1;B2"
  // becomes the ids A1 and B2, and "HPMax% + 250" is answered as 2.5. The raw string ends at the
  // first closing bracket directly followed by a double quote, so no message in the chunk may end
  // in a bracket.
  Run(R"(
    local chapters = LocalModelManager.Stage_Level_stagechapter()
    local levels = LocalModelManager.Stage_Level_chapter1()
    local activities = LocalModelManager.Stage_Level_activity()
    assert(chapters:GetMaxChapter() == 0, "no count before Init")
    levels:Init()
    chapters:Init()
    activities:Init()
    LocalModelManager.Stage_Level_activitylevel():Init()

    assert(chapters:GetMaxChapter() == 2, "chapter count")
    assert(chapters:GetBeanByChapter(2).HeroMode == "hero", "row column")
    assert(chapters:GetBeanByChapter(3) == nil, "missing chapter")
    assert(chapters:GetEasyModeByChapter(3) == -1)
    assert(chapters:is_survivor_room(2) and not chapters:is_survivor_room())
    assert(chapters:GetAllMaxLevel(1) == 2 and chapters:GetAllMaxLevel() == 2 and chapters:GetStartLevel() == 3)
    assert(chapters:IsMaxLevel(2) and not chapters:IsMaxLevel(1) and chapters:IsMaxLevel(2, 0))
    assert(chapters:GetStageLevelAttributes(1)[2] == "HPMax% + 250", "current chapter form")
    assert(#chapters:GetStageLevelAttributes(1, 2) == 0, "chapter and layer form")
    assert(chapters:GetStageLevelStandardDefence(1, 1) == 300)
    assert(chapters:GetStyleString(1) == "03a" and chapters:GetStyleID() == 1)
    local boss = chapters:GetEquipExpDrop(21, 0)
    assert(#boss == 2 and boss[1] == 4 and boss[2] == 4, "boss roll")
    local colour = chapters:GetChapterColor(2)
    assert(colour[1] == 1 and colour[2] < 0.24, "hero colour")

    assert(levels:GetMaxStage() == 41)
    assert(levels:GetStageLevel_MaxLevel(1) == 2 and levels:IsMaxLevel(1, 2))
    assert(math.abs(levels:GetChapterHpMax() - 2.5) < 1e-6)
    local ids = levels:GetStageLevel_RoomIds(1, 1, 1, 0, false, 0)
    assert(#ids == 2 and ids[1] == "A1" and ids[2] == "B2", "cleaned room ids")
    assert(levels:GetStageLevel_RoomIds(1, 2, 1, 2, true, 3)[1] == "E1", "easy list")
    local one = levels:GetStageLevel(1)
    assert(one.Count == 2 and one:GetDefence(9) == 100)
    assert(levels:GetBeanById("1").RoomIDs[1] == "A1")

    local types = activities:GetDifficults()
    assert(#types == 1 and types[1].type == 1010 and types[1].index == 0)
    assert(types[1].mIds[1] == 1001 and types[1]:GetData(0).ID == 1001 and types[1]:GetCount(0) == 6)
    local challenges = activities:GetChallengeList()
    assert(#challenges == 1 and challenges[1].Args[1] == "101:60")
    assert(activities:GetMode(challenges[1]) == 3101 and activities:Unlock(challenges[1]))
    assert(LocalModelManager.Stage_Level_activitylevel():GetMaxLayer(1001) == 2)
    assert(LocalModelManager.Stage_Level_activitylevel():GetMaxLayer() == 0, "no active activity")

    assert(LocalModelManager.Stage_SecretWorldModel():GetInfo(9).RewardBase == 500)
    assert(LocalModelManager.Stage_SecretWorldModel():GetInfo(11) == nil)
    assert(LocalModelManager.Stage_Challenge():GetBeanById(7).EliteMonster == "3001")
  )");
  // The scripts reached the game's stage tables.
  EXPECT_EQ(StageTables::Instance().Chapters().maxChapter, 2);
  // The answer is 41 although only chapter 1 has rows here; its two rows show up as the level
  // count of that chapter instead.
  EXPECT_EQ(StageTables::Instance().Levels().GetMaxStage(), 41);
}

TEST_F(ScriptCallsTest, ColumnsAreReadOnlyAndBadArgumentsAreScriptErrors) {
  // DoString is called directly because Run would turn the expected script error into a test
  // failure.
  auto write = lua_->DoString("LocalModelManager.Stage_Level_stagechapter():GetBeanByChapter(1).EasyMode = 9");
  EXPECT_FALSE(write.ok());
  // Chapter 1 is row 101. Reading it through the registry shows that the refused write left the 2
  // from the table source in place.
  EXPECT_EQ(registry_.Stage_Level_stagechapter()->GetBeanById(101)->EasyMode, 2);
  auto bad = lua_->DoString("LocalModelManager.Stage_Level_chapter1():GetStageLevel_MaxLevel('one')");
  EXPECT_FALSE(bad.ok());
  // The message is checked too, since a misspelt method name would also make the chunk fail; this
  // text ties the error to the argument type.
  EXPECT_NE(bad.error.find("number expected"), std::string::npos) << bad.error;
}

// The wave plans, the dungeon tables and the parkour tables from the
// scripts: two-result queries give both answers, nil for none.
class WaveScriptCallsTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    // Resetting the run link also puts the dungeon difficulty back to its default, 2, which the
    // script relies on when it calls GetInfo or GetParkourDataInfo without naming one.
    StageFixture::SetUp();
    std::vector<Row> waves;
    // Eleven rows make ten playable waves: the last row, the only one with a boss, closes the plan
    // and is not counted, yet it can still be asked for as wave 11.
    for (int w = 1; w <= 11; ++w) {
      // Groups are split by ";" and their members by ",": group 0 is 3001 with weight 7 and 3003
      // with weight 3, group 1 is 3005 with weight 1. The event on wave 2 reads as second 12, type
      // 1, three monsters drawn from two ids, so at least one id repeats. An empty DropBombs cell
      // is answered as nil.
      waves.push_back({{"ID", std::to_string(3000 + w)},
                       {"Duration", "30"},
                       {"BossID", w == 11 ? "5002" : "0"},
                       {"Monsters", "3001,3003;3005"},
                       {"Weights", "7,3;1"},
                       {"SpecialEvents", w == 2 ? "12|1|3|3001,3003" : ""},
                       {"DropBombs", w == 1 ? "1001,1002" : ""}});
    }
    std::vector<Row> rooms;
    // Four rooms are enough to show the wrap: room 5 gives (5 - 1) % 4 = 0, the first room, with
    // MonsterDis 10, and room 6 gives the second.
    for (int r = 1; r <= 4; ++r) {
      rooms.push_back({{"ID", std::to_string(r)},
                       {"MonsterDis", std::to_string(10 * r)},
                       {"RoomType", "1"},
                       {"Monsters", "3001"},
                       {"Weights", "1"}});
    }
    // Survivor file 1 is asked for as stage 3, while the other numbered files go by their own
    // number. The crystal file holds a single plan, two waves closed by the row of zero duration,
    // so the random draw has one outcome and the closing row, ID 9 in the file, is renumbered
    // 202003. In the dungeon list 102 is the gold row and 302 the crystal row of difficulty 2; 202
    // is left out so that the material query returns nil.
    Serve({{"Stage_Level_Survivor1", Csv("Stage_Level_Survivor1", waves)},
           {"Stage_Level_MaterialDungeon2", Csv("Stage_Level_MaterialDungeon2", {waves[0], waves[1]})},
           {"Stage_Level_CrystalDungeon2",
            Csv("Stage_Level_CrystalDungeon2", {waves[0], waves[1], {{"ID", "9"}, {"Duration", "0"}}})},
           {"Stage_Level_Parkour2", Csv("Stage_Level_Parkour2", rooms)},
           {"Stage_Level_stagedungeon", Csv("Stage_Level_stagedungeon", {{{"ID", "102"}, {"RoomId", "gold02"}},
                                                                         {{"ID", "302"}, {"MapID", "c1;c2"}}})},
           {"Stage_Level_GoldDungeon",
            Csv("Stage_Level_GoldDungeon",
                {{{"ID", "102"}, {"Duration", "70"}, {"Monsters", "3001;3003,3005"}, {"Weights", "1;2,3"}}})},
           {"Stage_Level_stageparkour", Csv("Stage_Level_stageparkour", {{{"ID", "102"}, {"RoomId", "base"}}})},
           {"Parkour_Random_Map", Csv("Parkour_Random_Map", {{{"ID", "5"}, {"RoomId", "parkour05"}}})},
           {"Parkour_Random_Wave",
            Csv("Parkour_Random_Wave", {{{"ID", "6"}, {"SpawnEvents", "1.0|9001|1|1.0|1|3001"}}})}});
    TableTool::QueryTables::Use(&registry_);
    StageTables::Reset();
    // The same order as in ScriptCallsTest: registry, reset, bindings, and the Lua state last.
    RegisterStageLuaBindings();
    lua_ = std::make_unique<engine::LuaState>();
  }
  void Run(const std::string& code) {
    auto result = lua_->DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  }
  LocalModelManager registry_;
  std::unique_ptr<engine::LuaState> lua_;
};

TEST_F(WaveScriptCallsTest, WaveAndDungeonQueriesAnswerFromTheScripts) {
  // One model answers for its whole family, whatever the number in its name: Survivor1Model is
  // asked about stage 3 and CrystalDungeon1Model about difficulty 2. Each wave family needs its
  // own Init call before it answers. GetMonstersId takes either stage, wave and group or a record
  // and group. Event monsters are drawn at random, so the script checks their kind and number but
  // not which ids came.
  Run(R"(
    local survivor = LocalModelManager.Stage_Level_Survivor1Model()
    assert(survivor:GetSurvivorDataInfo(3, 1) == nil, "nothing before InitSurvivor")
    survivor:InitSurvivor()
    LocalModelManager.Stage_Level_MaterialDungeon1Model():InitMaterialDungeon()
    assert(survivor:GetSurvivorTotalWave(3) == 10, "ten playable waves")
    assert(survivor:GetSurvivorDataInfo(3, 11).BossID == 5002, "the closing row")
    local ids, weights = survivor:GetMonstersId(3, 1, 0)
    assert(#ids == 2 and ids[2] == 3003 and weights[1] == 7, "group 0")
    ids, weights = survivor:GetMonstersId(3, 1, 7)
    assert(#ids == 1 and ids[1] == 3005, "clamped to the last group")
    ids, weights = survivor:GetMonstersId(survivor:GetSurvivorDataInfo(3, 2), 0)
    assert(ids[1] == 3001 and weights[2] == 3, "the record form")
    ids, weights = survivor:GetMonstersId(3, 12, 0)
    assert(ids == nil and weights == nil, "no wave")
    local kind, monsters = survivor:GetSpecialEvents(3, 2, 12)
    assert(kind == 1 and #monsters == 3, "the event at 12")
    kind, monsters = survivor:GetSpecialEvents(3, 2, 11)
    assert(kind == -1 and monsters == nil, "no event at 11")
    assert(survivor:GetDropBombs(3, 1)[2] == 1002 and survivor:GetDropBombs(3, 2) == nil)
    assert(survivor:GetDropAgentias(3, 1) == nil)

    local material = LocalModelManager.Stage_Level_MaterialDungeon1Model()
    assert(material:GetMaterialDungeonDataInfo(2, 2).ID == 3002 and material:GetMaterialDungeonDataInfo(2, 3) == nil)
    ids = material:GetMonstersId(2, 1, 1)
    assert(ids[1] == 3005)

    local crystal = LocalModelManager.Stage_Level_CrystalDungeon1Model()
    crystal:InitCrystalDungeon(true)
    assert(crystal:GetSurvivorTotalWave(2) == 2 and crystal:GetCrystalDungeonDataInfo(2, 3).ID == 202003)
    kind, monsters = crystal:GetSpecialEvents(2, 2, 12)
    assert(kind == 1 and #monsters == 3)

    local dungeons = LocalModelManager.Stage_Level_stagedungeonModel()
    assert(dungeons:GetGoldDungeonRoomId().RoomId == "gold02", "difficulty 2 by default")
    assert(dungeons:GetCrystalDungeonRoomId().MapID[2] == "c2" and dungeons:GetMaterialDungeonRoomId() == nil)
    local gold = LocalModelManager.Stage_Level_GoldDungeonModel()
    assert(gold:GetInfo().Duration == 70)
    ids, weights = gold:GetMonstersId(gold:GetInfo(), 3)
    assert(#ids == 2 and weights[2] == 3, "the last group")

    local parkour = LocalModelManager.Stage_Level_Parkour1Model()
    parkour:InitParkour(false)
    assert(parkour:GetParkourDataInfo(5).MonsterDis == 10, "room 5 wraps to room 1")
    assert(parkour:GetParkourDataInfo(2, 4).ID == 202004 and parkour:GetParkourDataInfo(0) == nil)
    ids = parkour:GetMonstersId(2, 6, 0)
    assert(ids[1] == 3001)
    assert(LocalModelManager.Stage_Level_stageparkourModel():GetInfo().RoomId == "base")
    assert(LocalModelManager.Parkour_Random_MapModel():GetBeanById(5).RoomId == "parkour05")
    assert(LocalModelManager.Parkour_Random_WaveModel():GetBeanById(6).SpawnEvents[1] == "1.0|9001|1|1.0|1|3001")
  )");
  // The scripts built the game's own plans.
  EXPECT_EQ(StageTables::Instance().SurvivorWave().GetSurvivorTotalWave(3), 10);
  // No C++ line of this test calls InitCrystalDungeon, so the flag being set shows that the
  // script's call reached this same instance.
  EXPECT_TRUE(StageTables::Instance().CrystalWaves().isInit);
}

}  // namespace
