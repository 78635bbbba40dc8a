// A run's end and the payment of its loot as one durable step, through the
// real writer: a clean end pays once and leaves no run to resume; a disk
// that refuses the main file after the run's end leaves the end in the
// snapshot, which the next start pays, once, however often it starts; a
// disk that refuses the snapshot leaves the run to resume with nothing
// paid. The quit says which of these it left.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "PartsTestSupport.h"
#include "SaveTestSupport.h"
#include "framework/LogCapture.h"
#include "platform/core/FileIO.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/parts/SaveData.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/RunEndPayment.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"

namespace {

namespace fs = std::filesystem;

class RunEndPaymentTest : public savetest::SaveTest {
 protected:
  // The save's tables and the equipment row of the item the run finds.
  void SetUp() override {
    SaveTest::SetUp();
    const TableTool::TableSpec* table = TableTool::TableSchema::Find("Equip_equip");
    ASSERT_NE(table, nullptr);
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    ASSERT_TRUE(roomfall::tables::TableCompiler::CompileCsv(
        *table, savetest::FullCsv("Equip_equip", "Id,PropType,Overlying,Position", {"141010,0,0,1"}), "Equip_equip",
        bytes, error))
        << error.Text();
    auto base = TableTool::TableSource::Get().Load;
    TableTool::TableSource::Get().Load = [base, bytes](const std::string& path) {
      return path == "Config/Binary/ExcelData/Equip_equip" ? std::optional<TableTool::TableSource::Bytes>(bytes)
                                                           : base(path);
    };
  }
  void TearDown() override {
    engine::FileIO::SetWriteFault(nullptr);
    SaveTest::TearDown();
  }

  // A start of the game: the save read from its files, its start-up steps.
  LocalSave& Start() {
    LocalSave::Shutdown();
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    return save;
  }
  // A chapter run in room 3, on disk as a run to resume.
  void PlayToRoom3(LocalSave& save) {
    save.BattleIn_CheckInit();
    save.BattleIn_InGame(true);
    save.BattleIn_UpdateRoomID(3, false);
    save.BattleIn_UpdateTmxID("room3", true);
    save.BattleIn_UpdateGold(120, true);
    ASSERT_TRUE(save.FlushNow());
  }
  // The run ends with 120 gold and one item, as the run's game over ends it.
  static void EndTheRun(LocalSave& save) {
    LocalSave::EquipOne item;
    item.EquipID = 141010;
    item.Count = 1;
    item.Level = 1;
    save.PayRunEnd(120, {item});
    save.BattleIn_DeInit();
  }
  // Frames until nothing of the run's end is on its way.
  static void Settle(LocalSave& save) {
    for (int frame = 0; frame < 10 && save.RunEnd().Pending(); ++frame) {
      ASSERT_TRUE(save.FlushNow());
      save.RunEnd().Step();
    }
    EXPECT_FALSE(save.RunEnd().Pending());
  }

  nlohmann::json Stored(const std::string& name) const {
    auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(savetest::ReadFile(dataDir_ / "Save" / name)));
    return record ? *record : nlohmann::json::object();
  }
  int64_t StoredGold() const { return Stored("localsave.txt")["userInfo"].value("Gold", int64_t{-1}); }
  size_t StoredItems(int32_t equipId) const {
    size_t n = 0;
    const nlohmann::json bag = Stored("localequip.txt");
    if (!bag.contains("list") || !bag["list"].is_object()) return 0;
    for (const auto& [id, item] : bag["list"].items()) n += item.value("EquipID", 0) == equipId;
    return n;
  }
  bool StoredRunToResume() const {
    const nlohmann::json s = Stored("0-battle.txt");
    return s.value("bHaveBattle", false) && s.value("TmxID", std::string()) != "";
  }
  size_t StoredRunEnds() const { return Stored("0-battle.txt").value("runEnds", nlohmann::json::array()).size(); }
};

TEST_F(RunEndPaymentTest, AnEndedRunPaysOnceAndLeavesNoRunToResume) {
  LocalSave& save = Start();
  PlayToRoom3(save);
  ASSERT_TRUE(StoredRunToResume());
  const int64_t gold = StoredGold();
  const size_t items = StoredItems(141010);
  EndTheRun(save);
  Settle(save);
  EXPECT_EQ(StoredGold(), gold + 120);
  EXPECT_EQ(StoredItems(141010), items + 1);
  EXPECT_FALSE(StoredRunToResume());
  EXPECT_EQ(StoredRunEnds(), 0u);
  // The next start finds nothing owed and pays nothing.
  Start();
  ASSERT_TRUE(LocalSave::Instance().FlushNow());
  EXPECT_EQ(StoredGold(), gold + 120);
  EXPECT_EQ(StoredItems(141010), items + 1);
}

// The disk takes the snapshot with the run's end and the bag, then refuses
// the main file: the gold waits in the snapshot. The next start pays the
// gold alone (the bag holds its items already), and no later start pays
// again.
TEST_F(RunEndPaymentTest, ARefusedMainFileLeavesTheLootInTheSnapshotForTheNextStart) {
  LocalSave& save = Start();
  PlayToRoom3(save);
  const int64_t gold = StoredGold();
  const size_t items = StoredItems(141010);
  engine::FileIO::SetWriteFault([](const fs::path& p) { return p.filename() == "localsave.txt" ? ENOSPC : 0; });
  EndTheRun(save);
  EXPECT_FALSE(save.FlushNow());
  bool kept = false;
  std::string note;
  EXPECT_FALSE(LocalSave::Shutdown(&kept, &note));
  EXPECT_EQ(note, "the run's loot waits in its snapshot and is paid at the next start");
  EXPECT_EQ(StoredRunEnds(), 1u);
  EXPECT_FALSE(StoredRunToResume());
  EXPECT_EQ(StoredGold(), gold);
  EXPECT_EQ(StoredItems(141010), items + 1);
  engine::FileIO::SetWriteFault(nullptr);

  LogCapture log;
  Settle(Start());
  EXPECT_TRUE(
      log.Contains("the loot of 1 run that ended before the game was stopped is paid now: 120 gold and 0 items"));
  EXPECT_EQ(StoredGold(), gold + 120);
  EXPECT_EQ(StoredItems(141010), items + 1);
  EXPECT_EQ(StoredRunEnds(), 0u);
  for (int again = 0; again < 2; ++again) {
    ASSERT_TRUE(Start().FlushNow());
    EXPECT_EQ(StoredGold(), gold + 120);
    EXPECT_EQ(StoredItems(141010), items + 1);
  }
}

// The disk refuses the snapshot: nothing written after it (the writer takes
// the snapshot first) reaches the disk, and the run is there to resume with
// none of its loot paid.
TEST_F(RunEndPaymentTest, ARefusedSnapshotLeavesTheRunToResumeWithNothingPaid) {
  LocalSave& save = Start();
  PlayToRoom3(save);
  const int64_t gold = StoredGold();
  const size_t items = StoredItems(141010);
  engine::FileIO::SetWriteFault([](const fs::path& p) { return p.filename() == "0-battle.txt" ? ENOSPC : 0; });
  EndTheRun(save);
  EXPECT_FALSE(save.FlushNow());
  std::string note;
  EXPECT_FALSE(LocalSave::Shutdown(nullptr, &note));
  EXPECT_EQ(note, "the run's end is not saved: its loot is not paid and the run resumes from its last saved room");
  EXPECT_EQ(StoredGold(), gold);
  EXPECT_EQ(StoredItems(141010), items);
  EXPECT_TRUE(StoredRunToResume());
  engine::FileIO::SetWriteFault(nullptr);

  LocalSave& again = Start();
  again.BattleIn_CheckInit();
  EXPECT_TRUE(again.BattleIn_GetIn());
  EXPECT_EQ(again.BattleIn_GetRoomID(), 3);
  EXPECT_EQ(again.GetGold(), gold);
}

}  // namespace
