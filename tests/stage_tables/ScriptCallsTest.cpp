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

class ScriptCallsTest : public stagetest::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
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
    TableTool::QueryTables::Use(&registry_);
    StageTables::Reset();
    RegisterStageLuaBindings();
    lua_ = std::make_unique<engine::LuaState>();  // opens the classes declared so far
  }

  // Runs the chunk; its assert()s fail the test with their message.
  void Run(const std::string& code) {
    auto result = lua_->DoString(code);
    EXPECT_TRUE(result.ok()) << result.error;
  }

  LocalModelManager registry_;
  std::unique_ptr<engine::LuaState> lua_;
};

TEST_F(ScriptCallsTest, StartUpGatheringsThenQueries) {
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
  EXPECT_EQ(StageTables::Instance().Levels().GetMaxStage(), 41);
}

TEST_F(ScriptCallsTest, ColumnsAreReadOnlyAndBadArgumentsAreScriptErrors) {
  auto write = lua_->DoString("LocalModelManager.Stage_Level_stagechapter():GetBeanByChapter(1).EasyMode = 9");
  EXPECT_FALSE(write.ok());
  EXPECT_EQ(registry_.Stage_Level_stagechapter()->GetBeanById(101)->EasyMode, 2);
  auto bad = lua_->DoString("LocalModelManager.Stage_Level_chapter1():GetStageLevel_MaxLevel('one')");
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error.find("number expected"), std::string::npos) << bad.error;
}

}  // namespace
