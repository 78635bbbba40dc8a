// Shared set-up of the battle tests: an empty engine (whose reset puts the
// battle's service point and links back to a first use), memory-only
// preferences, a fresh local save in its own data folder, the design tables
// the battle reads (compiled from the CSV rows below, once per process), a
// content root for object templates, and recording hooks for the
// neighbours that have not landed.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "framework/data/GameConfig.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/res/Resources.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "stage_tables/StageTables.h"
#include "support/NotificationRecorder.h"
#include "support/TestStageTables.h"
#include "table_compiler/TableCompiler.h"
#include "tables/QueryTables.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace battletest {

using roomfall::test::FullCsv;
using roomfall::test::TestStageTables;

// A chapter list of ten chapters of which one is a survivor run (game type 3).
inline std::vector<TestStageTables::Rows> SurvivorChapter(int survivor) {
  std::vector<std::string> rows;
  for (int c = 1; c <= 10; ++c) rows.push_back(std::to_string(100 + c) + ",1," + (c == survivor ? "3" : "0"));
  return {{"Stage_Level_stagechapter", "ID,TiledID,GameType", rows}};
}

// The tables of every battle test: key and revive settings, two bag items
// (30101 stacks, 141010 does not), the chapter chests of chapters 1 to 3,
// one effect row, one role's skill energy, the levels the save reads and
// ten plain chapters.
// Compiled once; the loader is set again after every engine reset, which
// puts the table source's hooks back to their defaults.
inline void InstallTables() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  static bool compiled = false;
  auto install = [] {
    TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
      auto it = files.find(path.substr(path.rfind('/') + 1));
      if (it == files.end()) return TableTool::TableSource::Bytes(4, 0);  // an empty table
      return it->second;
    };
    GameConfig::ResetCache();
  };
  if (compiled) {
    install();
    return;
  }
  compiled = true;
  struct Source {
    const char* name;
    const char* header;
    std::vector<std::string> rows;
  };
  const Source sources[] = {
      {"Config_config",
       "ID,Notes,Value",
       {"20,first death recovery,30", "91,revives,2", "150,key trust count,20", "1001,key maximum,5",
        "1002,seconds per key,600", "1003,keys per mode level,-1", "60,demon chance minimum,40",
        "61,demon chance per hit,25"}},
      {"Character_Level", "ID,Exp", {"1,100", "2,100", "3,100"}},
      {"Equip_equip", "Id,PropType,Overlying,Position", {"30101,1,1,0", "141010,0,0,1"}},
      // Chapter 1: chests at rooms 10 and 20; chapter 2: room 15; chapter 3: room 30.
      {"Box_ChapterBox", "ID,Chapter,boxtype", {"1,1010,1", "2,1020,1", "3,2015,1", "4,3030,1"}},
      {"Fx_fx",
       "FxID,Notes,Path,Node,NormalScale,SurvivorScale",
       {"3100008,summon,Game/Effect/Spark,0,2,0.5", "3100001,body hit,Effect/CharHit,0,1,1",
        "3100002,bullet hit,Effect/BulletHit,0,1,1", "3100003,bullet dead,Effect/BulletDead,0,1,1"}},
      // The landing's fall: from the full height down to the floor.
      {"Curve_curve", "ID,Notes,Values", {"100007,drop,\"0,1,0,-1;1,0,-1,0\""}},
      // 3001 fires bullet 1001 (5 held ready), whose row names every resource;
      // 3010 is a plain soldier of 10 HP, the rooms' monster.
      {"Character_Char",
       "CharID,TypeID,ModelID,BulletIds,HittedEffectID,HP,HPNum",
       {"3001,11,,\"1001,5\",3100001,0,0", "3002,11,,,0,0,0", "3010,11,Monster_Plain,,0,10,1"}},
      {"Soldier_soldier", "CharID,Notes", {"3010,soldier"}},
      {"Weapon_weapon",
       "WeaponID,CreatePath,CreateSoundID,DeadSoundID,HitWallSoundID,HittedEffectID,DeadEffectID",
       {"1001,Effect/Create1001,11,12,13,3100002,3100003",
        // The challenge rooms' hazard bullets.
        "1020006,,0,0,0,0,0", "1020008,,0,0,0,0,0", "1020009,,0,0,0,0,0"}},
      // Camera bounds: a plain room (below 40: only the depth bounds) and the
      // 40-high room with its own right bound.
      {"Room_room",
       "RoomID,Notes,GoodsOffset,CameraRound",
       {"1,first,0;0,", "2,small,0;0,", "3,small,0;0,", "4,plain,0;0,-1;-1;-3;3", "40,tall,0;0,-2;4;-6;6"}},
      {"Skill_Role", "RoleId,energy,SurvivorEnergy", {"1,200,50"}},
      // Ten chapters; chapter 9 is one of wave rooms.
      {"Stage_Level_stagechapter",
       "ID,TiledID,GameType",
       {"101,1,0", "102,1,0", "103,1,0", "104,1,0", "105,1,0", "106,1,0", "107,1,0", "108,1,0", "109,1,1", "110,1,0"}},
      // The offer pools: angel weights 1/3/6, demon weights all 0, a
      // turntable of two types, greedy skills of every kind, two drop-ins.
      {"Room_eventangelskill", "EventID,Weight", {"501,1", "502,3", "503,6"}},
      {"Room_eventdemontext2skill", "EventID,Weight", {"601,0", "602,0"}},
      {"Room_eventgameturn", "EventID,Type,Weight", {"701,1,5", "702,2,0", "703,1,5", "704,3,4"}},
      {"Skill_greedyskill", "SkillID,Type,Weight", {"801,0,1", "802,1,1", "803,2,1", "804,3,1", "805,0,1"}},
      {"Skill_dropin", "ID,Weight", {"901,1", "902,1"}},
      // One pass task: a chapter played to its end.
      {"Pass_Task", "TaskID,CompletionConditions,ConditionsType,Status,StageType", {"7001,9,0,0,0"}},
  };
  for (const Source& s : sources) {
    const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(s.name);
    ASSERT_NE(tableSpec, nullptr) << s.name;
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(*tableSpec, FullCsv(s.name, s.header, s.rows), s.name,
                                                            bytes, error))
        << error.Text();
    files[tableSpec->file] = bytes;
  }
  install();
}

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    InstallTables();
    // The stage tables gathered from the tables above, as at start-up.
    TableTool::StageTables::Reset();
    TableTool::StageTables::Instance().StartupInit();
    engine::Time::SetTimeScale(1);
    engine::PlayerPrefs::SetFile({});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
           (std::string("battle_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "content");
    SaveFiles::SetDataFolder(dir_ / "data");
    LocalSave::SetWriterIdle(std::chrono::milliseconds(60000));
    engine::Resources::SetContentRoot(dir_ / "content");
    ResourceManager1::Reset();
    roomfall::test::RecordingFacade::Install(notes);
    ServiceLink::Get().dotLogStrMsg = [this](int code, const std::string& text) {
      log.push_back(std::to_string(code) + " " + text);
    };
  }

  void TearDown() override {
    LocalSave::Shutdown();
    engine::Resources::Clear();
    engine::Engine::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    engine::Log::SetConsole(true);
  }

  // The local save, initialised, with its run snapshot loaded.
  LocalSave& Save() {
    LocalSave& save = LocalSave::Instance();
    if (!saveReady_) {
      save.InitData();
      save.BattleIn_CheckInit();
      saveReady_ = true;
    }
    return save;
  }

  // An object template at `path` of the content root.
  void Template(const std::string& path, const std::string& json) {
    const auto file = dir_ / "content" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }

  std::vector<std::string> log;
  std::vector<std::pair<std::string, std::any>> notes;
  std::filesystem::path dir_;
  bool saveReady_ = false;
};

}  // namespace battletest
