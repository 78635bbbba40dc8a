// TempSave: the game's local save in a folder of its own for one test,
// initialised with its run snapshot loaded; shut down and removed at the
// end. Also puts a bag into the save's equipment part.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "entities/HeroBag.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"

namespace entitytest {

class TempSave {
 public:
  TempSave() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("roomfall-entities-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    SaveFiles::SetDataFolder(dir_);
    LocalSave::SetWriterIdle(std::chrono::milliseconds(60000));
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    save.BattleIn_CheckInit();
  }
  ~TempSave() {
    LocalSave::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempSave(const TempSave&) = delete;
  TempSave& operator=(const TempSave&) = delete;

  LocalSave& operator*() const { return LocalSave::Instance(); }
  LocalSave* operator->() const { return &LocalSave::Instance(); }

  // The bag becomes these items, each worn in its slot (Location - 1) when
  // it has one.
  void SetBag(const std::vector<HeroBagItem>& items) const {
    LocalSaveParts::EquipData& equip = *LocalSave::Instance().mEquip;
    equip.list.clear();
    equip.wears.assign(6, std::nullopt);  // the six wear slots
    for (const HeroBagItem& item : items) {
      LocalSaveParts::EquipOne one;
      one.UniqueID = item.UniqueID;
      one.EquipID = item.EquipID;
      one.RowID = item.RowID;
      one.Level = item.EquipLevel;
      equip.list.push_back(one);
      if (item.Location > 0 && item.Location <= 6) equip.wears[item.Location - 1] = item.UniqueID;
    }
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace entitytest
