// Drop and pickup tests start from an empty engine with a seeded random, a
// few food and configuration rows served as compiled tables, and a save in
// a data folder of their own, so a run's loot can be read back from disk.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "../tables/queries/CompiledTables.h"
#include "battle/BattleFixture.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "maps/DropManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "stage_tables/StageTables.h"
#include "tables/Equip_equipModel.h"

class DropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    // Served again for every test: other fixtures of the program serve theirs.
    {
      roomfall::test::ServeCompiledTables({
          {"Config_config", "ID,Notes,Value\n130,equipment chance cap,0.0003\n1045,replay drop factor,2\n"},
          // Chapter 1: soldiers drop equipment, the scripted plan starts at
          // row 1, and each soldier roll gives one pack of 2 scrolls and of 2
          // role items, at most 3 of each per run; hearts heal 1.5 times.
          {"Stage_Level_stagechapter",
           battletest::FullCsv(
               "Stage_Level_stagechapter",
               "ID,EquipDrop,EquipDropID,EquipProb,ScrollLimit,RoleLimit,ScrollRate,RoleRate,HpRecoverRatio",
               {"101,1,1,100,3,3,\"1,100,2,2\",\"1,100,2,2\",1.5"})},
          {"Drop_Gold", "ID,GoldDropLevel\n4,\"10,100,7,7\"\n"},
          // Plan row 1 rolls an armour and a weapon of the first position;
          // row 2 only ever rolls that weapon.
          {"Drop_FakeDrop", "ID,DropID,RandNum,JumpDrop\n1,500,1,1\n2,501,1000,2\n"},
          {"Drop_Drop",
           "DropID,Notes,DropType,Prob,Rand1,Rand2,Rand3,Rand4,Rand5,Fixed\n"
           "500,scripted,2,,,,,,,\"3,1010101,1;3,1030101,1\"\n"
           "501,weapon only,2,,,,,,,\"3,1010101,1\"\n"},
          {"Goods_food",
           "GoodID,Notes,DropSound,GetSound,CollectFx,Values\n"
           "1001,heart,,0,0,HPRecover + 50\n"
           "2101,coin,,0,0,Gold + 1\n"
           "3003,survivor gold,,0,0,Gold + 1\n"
           "3001,orb,,0,0,Exp + 4\n"
           "3201,potion,,0,0,1000101\n"
           "3202,empty potion,,0,0,\n"},
          {"Equip_equip",
           battletest::FullCsv("Equip_equip", "Id,PropType,Overlying,Position",
                               {"1010101,0,0,1", "1030101,0,0,2", "1040101,3,0,2", "30101,1,1,0", "1190002,2,1,0"})},
          {"Drop_must",
           "Stage,Time,EquipId,EquipNum,ItemId,ItemNum\n"
           "2-4,0,1020101,3,0,0\n"
           "3-4,0,1010101,2,181110,5\n"},
      });
    }
    GameConfig::ResetCache();
    // The start-up scripts gather the chapter list and hand its answers to
    // the save.
    TableTool::StageTables::Instance().Chapters().Init();
    TableTool::StageTables::InstallSave();
    TableTool::LocalModelManager::Instance().Equip_equip()->Init();
    Zek::link::GameLogic::SetRandomSeed(35);
    dataDir_ = std::filesystem::temp_directory_path() /
               ("roomfall-drops-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    SaveFiles::SetDataFolder(dataDir_);
    engine::PlayerPrefs::SetFile({});
    LocalSave::SetWriterIdle(std::chrono::milliseconds(60000));
  }
  void TearDown() override {
    LocalSave::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  std::filesystem::path dataDir_;
};
