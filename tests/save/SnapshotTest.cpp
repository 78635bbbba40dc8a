// The run snapshot: a room step written after the short delay, restored by
// a new save after a restart, a request inside the 10 s window written at
// the window's end, clearing, other users' snapshots, and a snapshot
// written by one process resumed by another.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PartsTestSupport.h"
#include "framework/files/FileUtils.h"
#include "platform/core/Engine.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotWriteSystem.h"

namespace {

namespace fs = std::filesystem;

class SnapshotTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    folder_ = fs::path(::testing::TempDir()) / ("snapshot_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    Begin();
  }
  void TearDown() override {
    SaveFixture::TearDown();
    fs::remove_all(folder_);
  }
  // A process start: new parts over the same folder.
  void Begin() {
    Start();
    P().snapshotFolder = folder_.string();
    P().BattleIn_CheckInit();
  }
  nlohmann::json OnDisk() const {
    std::ifstream in(folder_ / "42-battle.txt");
    return nlohmann::json::parse(in, nullptr, false);
  }
  void Advance(double seconds) {
    clock += seconds;
    P().PumpSnapshot();
  }
  // The room sequencer entering a room of an eLevel run.
  void EnterRoom(int32_t room, int64_t hp) {
    P().BattleIn_UpdateRoomID(room, false);
    P().BattleIn_UpdateTmxID("tmx" + std::to_string(room), false);
    P().BattleIn_UpdateHP(hp);
  }
  fs::path folder_;
};

TEST_F(SnapshotTest, RoomWrittenAfterTheDelayAndRestoredAfterARestart) {
  ASSERT_NE(P().mBattleIn, nullptr);
  EXPECT_FALSE(P().BattleIn_GetIn());
  Advance(20);  // out of the first window
  P().BattleIn_InGame(true);
  EnterRoom(3, 480);
  P().BattleIn_UpdateSkill(9030001);
  Advance(0.05);
  EXPECT_NE(OnDisk()["RoomID"], 3);
  Advance(0.06);
  const auto disk = OnDisk();
  ASSERT_TRUE(disk.is_object());
  EXPECT_EQ(disk["RoomID"], 3);
  EXPECT_EQ(disk["hp"], 480);
  EXPECT_EQ(disk["TmxID"], "tmx3");
  EXPECT_TRUE(disk["bHaveBattle"].get<bool>());

  Begin();  // restart
  EXPECT_TRUE(P().BattleIn_GetIn());
  EXPECT_EQ(P().BattleIn_GetRoomID(), 3);
  EXPECT_EQ(P().BattleIn_GetHP(), 480);
  EXPECT_EQ(P().BattleIn_GetTmxID(), "tmx3");
  EXPECT_EQ(P().mBattleIn->skillids, (std::vector<int32_t>{9030001}));
}

TEST_F(SnapshotTest, RequestInsideTheWindowIsWrittenAtItsEnd) {
  Advance(20);
  P().BattleIn_InGame(true);
  EnterRoom(1, 100);
  Advance(0.2);
  const int written = P().mBattleIn->WriteCount();
  EXPECT_EQ(OnDisk()["RoomID"], 1);

  Advance(5);
  EnterRoom(2, 90);  // 5 s after the last write: kept for later
  Advance(1);
  EXPECT_EQ(OnDisk()["RoomID"], 1);
  EXPECT_EQ(P().mBattleIn->WriteCount(), written);
  EnterRoom(3, 80);  // a second request in the same window adds no write
  Advance(4);        // the window's end
  EXPECT_EQ(P().mBattleIn->WriteCount(), written + 1);
  EXPECT_EQ(OnDisk()["RoomID"], 3);
  EXPECT_EQ(OnDisk()["hp"], 80);
  EXPECT_FALSE(P().mBattleIn->HasPendingWrite());
}

TEST_F(SnapshotTest, ARequestRightAfterLoadingIsNotLost) {
  Advance(20);
  P().BattleIn_InGame(true);
  EnterRoom(3, 60);
  Advance(0.2);
  Begin();  // the run is resumed: loaded, not cleared
  ASSERT_TRUE(P().BattleIn_GetIn());
  EnterRoom(4, 50);  // within 10 s of loading
  Advance(1);
  EXPECT_EQ(OnDisk()["RoomID"], 3);
  Advance(9.5);
  EXPECT_EQ(OnDisk()["RoomID"], 4);
}

TEST_F(SnapshotTest, ClearingWritesAtOnceAndKeepsTheBookkeeping) {
  Advance(20);
  P().BattleIn_InGame(true);
  EnterRoom(5, 70);
  P().mBattleIn->stageTryCountList[1] = 3;
  P().mBattleIn->gold = 12.5f;
  Advance(0.2);
  P().BattleIn_DeInit();  // inside the window: still written
  Advance(0.2);
  const auto disk = OnDisk();
  EXPECT_FALSE(disk["bHaveBattle"].get<bool>());
  EXPECT_EQ(disk["RoomID"], 0);
  EXPECT_EQ(disk["TmxID"], "");
  EXPECT_EQ(disk["stageTryCountList"]["1"], 3);
  EXPECT_EQ(disk["gold"], 12.5);
  Begin();
  EXPECT_FALSE(P().BattleIn_GetIn());
}

TEST_F(SnapshotTest, AnotherUsersSnapshotIsNotOffered) {
  Advance(20);
  P().BattleIn_InGame(true);
  EnterRoom(6, 60);
  Advance(0.2);
  userId = 43;
  std::ofstream(folder_ / "43-battle.txt") << OnDisk().dump();
  Begin();
  EXPECT_FALSE(P().BattleIn_GetIn());
  EXPECT_EQ(P().BattleIn_GetRoomID(), 0);
}

TEST_F(SnapshotTest, StackableFoundEquipmentMergesAtTheFront) {
  Table("Equip_equip", "Id,PropType,Overlying,Position", {"30101,1,1,0", "141010,0,0,1"});
  Begin();
  LocalSaveParts::EquipOne mat;
  mat.EquipID = 30101;
  mat.Count = 2;
  LocalSaveParts::EquipOne bow;
  bow.EquipID = 141010;
  P().mBattleIn->AddEquip(bow);
  P().mBattleIn->AddEquip(mat);
  P().mBattleIn->AddEquip(mat);
  P().mBattleIn->AddEquip(bow);
  ASSERT_EQ(P().mBattleIn->equips.size(), 3u);
  EXPECT_EQ(P().mBattleIn->equips[0].EquipID, 30101);
  EXPECT_EQ(P().mBattleIn->equips[0].Count, 4);
}

TEST_F(SnapshotTest, ResumedInASecondProcess) {
  const fs::path data = folder_ / "data";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string arg = "--data-dir=" + data.string();
    ::execl(ROOMFALL_SNAPSHOT_HELPER, ROOMFALL_SNAPSHOT_HELPER, arg.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  // Written encrypted, as the game stores it, and read back through the
  // same codec by this process.
  const std::string before = FileUtils::GetDataFolder();
  FileUtils::SetDataFolder(data);
  const fs::path file = SaveFiles::FullPath("42-battle.txt");
  ASSERT_TRUE(fs::exists(file));
  std::ifstream raw(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("room7"), std::string::npos);
  Start();
  P().readSnapshotFile = [](const std::string& name) {
    SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(SaveFiles::FullPath(name));
    return result.outcome == SaveFiles::ReadOutcome::Record ? result.record.dump() : std::string();
  };
  P().BattleIn_CheckInit();
  ASSERT_TRUE(P().BattleIn_GetIn());
  EXPECT_EQ(P().BattleIn_GetRoomID(), 7);
  EXPECT_EQ(P().BattleIn_GetTmxID(), "room7");
  EXPECT_EQ(P().BattleIn_GetHP(), 321);
  EXPECT_EQ(P().BattleIn_GetLevel(), 4);
  FileUtils::SetDataFolder(before);
}

}  // namespace

namespace {

// The engine system writes a due snapshot during a frame.
TEST_F(SnapshotTest, EngineFrameWritesTheDueSnapshot) {
  auto* system = engine::Engine::Instance().AddSystem(std::make_unique<SnapshotWriteSystem>(P()));
  clock += 20;
  P().BattleIn_InGame(true);
  EnterRoom(8, 10);
  clock += 0.2;
  engine::Engine::Instance().Step();
  EXPECT_EQ(OnDisk()["RoomID"], 8);
  engine::Engine::Instance().RemoveSystem(system);
}

// A level name with a byte that is not UTF-8 must not stop the write (nor
// throw out of the frame): the byte is stored as the replacement character.
TEST_F(SnapshotTest, NameThatIsNotUtf8IsStillWritten) {
  Advance(20);
  P().BattleIn_InGame(true);
  P().BattleIn_UpdateRoomID(5, false);
  P().BattleIn_UpdateTmxID(
      "tmx\xff"
      "5",
      false);
  ASSERT_NO_THROW(Advance(0.2));
  const auto disk = OnDisk();
  ASSERT_TRUE(disk.is_object());
  EXPECT_EQ(disk["RoomID"], 5);
  EXPECT_EQ(disk["TmxID"],
            "tmx\xEF\xBF\xBD"
            "5");
}

}  // namespace
