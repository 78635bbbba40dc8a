// The save model: first launch, restart round trip, the writer's
// coalescing, order, retries and quit flush, and the user operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "framework/events/SaveNotifications.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/script/LuaState.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/SaveLuaBinding.h"
#include "save/equip/EquipData.h"
#include "save/parts/SaveData.h"
#include "save/snapshot/BattleInBase.h"

namespace {

namespace fs = std::filesystem;
using Type = LocalSave::EThreadWriteType;

class LocalSaveTest : public savetest::SaveTest {
 protected:
  fs::path MainFile() const { return dataDir_ / "Save" / "localsave.txt"; }
  // The main record as the file holds it.
  nlohmann::json ReadMain() const {
    auto result = SaveFiles::ReadXmlFile(MainFile());
    EXPECT_EQ(result.outcome, SaveFiles::ReadOutcome::Record);
    return result.record;
  }
  LocalSave& Started() {
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    return save;
  }
};

TEST_F(LocalSaveTest, FirstLaunchGivesFirstRunValuesAndWritesThem) {
  LocalSave& save = LocalSave::Instance();
  EXPECT_EQ(save.Data().userInfo.Gold, 0);
  EXPECT_EQ(save.userInfo, nullptr);  // loaded, not yet initialised
  const int64_t before = Zek::Util::Utils::GetTimeStamp();
  save.InitData();
  EXPECT_EQ(save.GetGold(), 100);
  EXPECT_EQ(save.GetDiamond(), 100);
  EXPECT_EQ(save.GetKey(), 10);  // twice the key maximum 5
  EXPECT_EQ(save.userInfo->KeyTrustCount, 20);
  EXPECT_EQ(save.userInfo->Show_Gold, 100);
  EXPECT_EQ(save.GetShowDiamond(), 100);
  EXPECT_TRUE(save.GetUserInfoInit());
  EXPECT_EQ(save.mStage->CurrentStage, 1);
  EXPECT_TRUE(save.mChallengeData->isinit);
  EXPECT_GE(save.GetKeyTime(), before);
  EXPECT_EQ(PlayerPrefsEncrypt::GetLong("Currency_Key_Time", 0), save.GetKeyTime());
  EXPECT_FALSE(fs::exists(MainFile()));  // nothing is written before the writer runs

  ASSERT_TRUE(save.FlushNow());
  const nlohmann::json main = ReadMain();
  EXPECT_EQ(main["userInfo"]["Gold"], 100);
  EXPECT_EQ(main["userInfo"]["isInit"], true);
  EXPECT_EQ(main["mStage"]["CurrentStage"], 1);
}

TEST_F(LocalSaveTest, RestartReadsBackWhatWasWritten) {
  LocalSave& save = Started();
  save.Modify_Gold(1234, true);
  save.Modify_Diamond(-30, false);
  save.SetUserID(LocalSave::LoginType::eGP, "user-\xC3\xA9", "Name \"quoted\"");
  save.SetServerUserID((uint64_t{1} << 63) + 5);
  save.Modify_Exp(42, true);
  save.mFakeCardCost->fakerid = 9;  // a change without Refresh travels with the next write
  nlohmann::ordered_json before = nlohmann::ordered_json::object();
  save.Data().ToJson(before);

  LocalSave::Shutdown();  // as the program ends
  LocalSave& again = LocalSave::Instance();
  nlohmann::ordered_json after = nlohmann::ordered_json::object();
  again.Data().ToJson(after);
  EXPECT_EQ(after.dump(), before.dump());
  again.InitData();
  EXPECT_EQ(again.GetGold(), 1334);
  EXPECT_EQ(again.GetServerUserID(), (uint64_t{1} << 63) + 5);
  EXPECT_EQ(again.GetUserName(), "Name \"quoted\"");
}

TEST_F(LocalSaveTest, WriterCoalescesBurstsAndWritesEachDirtyFileOnce) {
  LocalSave& save = Started();
  save.FlushNow();
  SaveWriter& writer = save.Writer();
  const int32_t writes = writer.WriteCount(Type::eLocal);
  const int32_t equipWrites = writer.WriteCount(Type::eEquip);  // the new bag's starter weapon

  // Changes over several frames before the writer's next pass: one write.
  for (int frame = 0; frame < 5; ++frame) {
    for (int i = 0; i < 20; ++i) save.Modify_Gold(1, false);
    engine::Engine::Instance().Step();  // the frame end hands the record over
  }
  save.mEquip->Refresh();
  EXPECT_TRUE(save.FlushNow());
  EXPECT_EQ(writer.WriteCount(Type::eLocal), writes + 1);
  EXPECT_EQ(writer.WriteCount(Type::eEquip), equipWrites + 1);
  EXPECT_EQ(ReadMain()["userInfo"]["Gold"], 200);
  EXPECT_TRUE(fs::exists(dataDir_ / "Save" / "localequip.txt"));

  // Nothing dirty: nothing written.
  EXPECT_TRUE(save.FlushNow());
  EXPECT_EQ(writer.WriteCount(Type::eLocal), writes + 1);
}

TEST_F(LocalSaveTest, WriterTakesFilesInItsOrder) {
  LocalSave& save = Started();
  save.FlushNow();
  std::vector<std::string> order;
  auto source = [&](const char* name) {
    return [&order, this, name](SaveWriter::Snapshot& into) {
      order.push_back(name);
      into = SaveWriter::Snapshot{dataDir_ / "Save" / name, "{}"};
      return true;
    };
  };
  save.Writer().SetSource(Type::eNet, source("7-netcache.txt"));
  save.Writer().SetSource(Type::eBattle, source("7-battle.txt"));
  save.DoThreadSave(Type::eNet);
  save.DoThreadSave(Type::eLocal);
  save.DoThreadSave(Type::eBattle);
  ASSERT_TRUE(save.FlushNow());
  // Captured in the writer's order: battle, equipment, main file, then queue.
  EXPECT_EQ(order, (std::vector<std::string>{"7-battle.txt", "7-netcache.txt"}));
  const auto mtime = [&](const char* name) { return fs::last_write_time(dataDir_ / "Save" / name); };
  EXPECT_LE(mtime("7-battle.txt"), mtime("localsave.txt"));
  EXPECT_LE(mtime("localsave.txt"), mtime("7-netcache.txt"));
}

TEST_F(LocalSaveTest, FailedWriteIsRetriedAndTheWriterKeepsRunning) {
  LocalSave& save = Started();
  save.FlushNow();
  // The disk refuses the main file's temporary file.
  engine::FileIO::SetWriteFault(
      [&](const fs::path& target) { return target.filename() == "localsave.txt" ? ENOSPC : 0; });
  save.Modify_Gold(5, false);
  EXPECT_FALSE(save.FlushNow(std::chrono::milliseconds(400)));
  EXPECT_GE(save.Writer().FailureCount(Type::eLocal), 1);
  EXPECT_TRUE(save.Writer().Running());
  EXPECT_EQ(ReadMain()["userInfo"]["Gold"], 100);  // the old file is whole

  engine::FileIO::SetWriteFault(nullptr);
  save.Modify_Gold(5, false);
  ASSERT_TRUE(save.FlushNow());
  EXPECT_EQ(ReadMain()["userInfo"]["Gold"], 110);
}

// A data folder that stops taking saves during a run: the failure is reported
// once, not at every retry; the quit gives up after its last quick tries,
// joins the writer and says the change was not saved; the last good file
// stays whole and is what the next start reads.
TEST_F(LocalSaveTest, FolderThatStopsTakingSavesKeepsTheLastGoodFileAtQuit) {
  std::vector<std::string> errors;
  std::mutex errorsMutex;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind != engine::LogKind::Error) return;
    std::lock_guard<std::mutex> lock(errorsMutex);
    errors.push_back(text);
  });
  LocalSave& save = Started();
  ASSERT_TRUE(save.FlushNow());
  // The disk refuses the main file's temporary file from now on.
  engine::FileIO::SetWriteFault(
      [&](const fs::path& target) { return target.filename() == "localsave.txt" ? ENOSPC : 0; });
  // The bag's file still goes through between the main file's tries; the
  // main file's failure is not over for that, nor reported again.
  for (int i = 0; i < 3; ++i) {
    save.Modify_Gold(5, false);
    save.mEquip->Refresh();
    EXPECT_FALSE(save.FlushNow(std::chrono::milliseconds(300)));
  }
  EXPECT_GE(save.Writer().FailureCount(Type::eLocal), 2);
  EXPECT_GE(save.Writer().WriteCount(Type::eEquip), 1);
  EXPECT_FALSE(LocalSave::Shutdown());
  engine::Log::RemoveListener(listener);

  auto count = [&](const std::string& part) {
    return std::count_if(errors.begin(), errors.end(),
                         [&](const std::string& e) { return e.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("write failed"), 1) << ::testing::PrintToString(errors);
  EXPECT_EQ(count("not saved at exit: " + MainFile().string() + " (its last good copy is kept)"), 1)
      << ::testing::PrintToString(errors);
  EXPECT_EQ(ReadMain()["userInfo"]["Gold"], 100);

  engine::FileIO::SetWriteFault(nullptr);
  EXPECT_EQ(Started().GetGold(), 100);
  EXPECT_TRUE(LocalSave::Shutdown());

  // A first launch on such a disk has no good copy to keep, and says so.
  fs::remove_all(dataDir_ / "Save");
  errors.clear();
  const int second = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind != engine::LogKind::Error) return;
    std::lock_guard<std::mutex> lock(errorsMutex);
    errors.push_back(text);
  });
  engine::FileIO::SetWriteFault(
      [&](const fs::path& target) { return target.filename() == "localsave.txt" ? ENOSPC : 0; });
  Started().Modify_Gold(5, false);
  bool keptCopies = true;
  EXPECT_FALSE(LocalSave::Shutdown(&keptCopies));
  EXPECT_FALSE(keptCopies);
  engine::Log::RemoveListener(second);
  engine::FileIO::SetWriteFault(nullptr);
  EXPECT_EQ(count("not saved at exit: " + MainFile().string() + " (it has no earlier copy)"), 1)
      << ::testing::PrintToString(errors);
  EXPECT_EQ(count("last good copy"), 0) << ::testing::PrintToString(errors);
}

TEST_F(LocalSaveTest, QuitWritesWhatIsDirty) {
  LocalSave& save = Started();
  save.FlushNow();
  save.UserInfo_SetDiamond(555);  // also marks the part, so the quit stores it
  engine::Application::Quit();
  engine::Engine::Instance().Step();
  EXPECT_EQ(ReadMain()["userInfo"]["Diamond"], 555);
}

TEST_F(LocalSaveTest, EverySetterMarksTheMainFile) {
  LocalSave& save = Started();
  save.FlushNow();
  struct Case {
    const char* name;
    std::function<void(LocalSave&)> change;
  };
  const Case cases[] = {
      {"Set_Gold", [](LocalSave& s) { s.Set_Gold(1, false); }},
      {"UserInfo_SetGold", [](LocalSave& s) { s.UserInfo_SetGold(2); }},
      {"UserInfo_SetDiamond", [](LocalSave& s) { s.UserInfo_SetDiamond(3); }},
      {"UserInfo_SetKey", [](LocalSave& s) { s.UserInfo_SetKey(4); }},
      {"Modify_Gold", [](LocalSave& s) { s.Modify_Gold(1, true); }},
      {"Modify_Diamond", [](LocalSave& s) { s.Modify_Diamond(1, true); }},
      {"Modify_Resource", [](LocalSave& s) { s.Modify_Resource(1, false); }},
      {"Use_Gold", [](LocalSave& s) { s.Use_Gold(1); }},
      {"Modify_Key", [](LocalSave& s) { s.Modify_Key(1, true); }},
      {"UserInfo_Set", [](LocalSave& s) { s.UserInfo_Set(1, 2, 3, 4, 5, 6, 7); }},
      {"Modify_RebornCount", [](LocalSave& s) { s.Modify_RebornCount(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(save);
    EXPECT_TRUE(save.Writer().IsDirty(Type::eLocal));
    save.FlushNow();
  }
  // Shown amounts alone are not stored at once.
  save.Modify_ShowGold(5);
  EXPECT_FALSE(save.Writer().IsDirty(Type::eLocal));
  save.mShop->bRefresh = false;
  save.mShop->Refresh();
  EXPECT_FALSE(save.Writer().IsDirty(Type::eLocal));
  EXPECT_TRUE(save.mShop->bRefresh);
}

TEST_F(LocalSaveTest, KeysFollowTheMaximumAndTheClock) {
  LocalSave& save = Started();
  std::vector<std::string> notes;
  SaveNotifications::Sent().Add(
      engine::Callback<void(const std::string&)>(this, "notes", [&](const std::string& n) { notes.push_back(n); }));
  // Maximum 5 from the test configuration.
  save.UserInfo_SetKeyTime(1000);
  save.UserInfo_SetKey(5);
  save.Modify_Key(-1, false);  // spending from a full stock restarts the clock
  EXPECT_EQ(save.GetKey(), 4);
  const int64_t restarted = save.GetKeyTime();
  EXPECT_GT(restarted, 1000);
  EXPECT_EQ(PlayerPrefsEncrypt::GetLong("Currency_Key_Time", 0), restarted);
  save.Modify_Key(-1, false);
  EXPECT_EQ(save.GetKey(), 3);
  EXPECT_EQ(save.GetKeyTime(), restarted);

  struct Case {
    int32_t start;
    int64_t amount;
    bool over;
    int32_t expected;
  };
  const Case cases[] = {{4, 3, false, 5}, {4, 3, true, 7}, {4, 1, false, 5}, {7, 1, false, 5}, {2, 2, false, 4}};
  for (const Case& c : cases) {
    save.UserInfo_SetKey(c.start);
    save.Modify_Key(c.amount, c.over);
    EXPECT_EQ(save.GetKey(), c.expected) << c.start << " + " << c.amount << (c.over ? " over" : "");
  }
  save.UserInfo_SetKey(7);
  EXPECT_TRUE(save.IsKeyMax());
  save.SetKeyTime(10);  // earlier than the clock: ignored
  EXPECT_EQ(save.GetKeyTime(), restarted);
  EXPECT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), "PUB_UI_UPDATE_CURRENCY");
  SaveNotifications::Sent().Clear();

  EXPECT_TRUE(save.TrustCount_Use(20));
  EXPECT_FALSE(save.TrustCount_Use(1));
  save.TrustCount_Refresh();
  EXPECT_EQ(save.userInfo->KeyTrustCount, 20);
}

TEST_F(LocalSaveTest, LevelUpGainsOneLevelPerCall) {
  LocalSave& save = Started();
  save.SetLevel(3);
  save.SetExp(350);  // needs 100 at level 3, 200 at level 4
  save.LevelUp();
  EXPECT_EQ(save.GetLevel(), 4);
  EXPECT_EQ(save.GetExp(), 250);
  save.LevelUp();
  EXPECT_EQ(save.GetLevel(), 5);
  EXPECT_EQ(save.GetExp(), 50);
  save.LevelUp();  // level 5 needs 400
  EXPECT_EQ(save.GetLevel(), 5);
  EXPECT_EQ(save.GetExpByLevel(99), 1);  // beyond the table
}

TEST_F(LocalSaveTest, DropTextsChangeOnlyCurrencies) {
  LocalSave& save = Started();
  save.Modify_drop(std::vector<std::string>{"1,1,50", "1,2,5", "1,4,2", "1,3,1"});
  EXPECT_EQ(save.GetGold(), 150);
  EXPECT_EQ(save.GetDiamond(), 105);
  EXPECT_EQ(save.GetRebornCount(), 2);
  EXPECT_EQ(save.GetKey(), 11);  // passed with over set
  for (const char* bad : {"3,1001,1", "1,99,5", "1,1", "garbage"}) {
    save.Modify_drop(std::string(bad));
    EXPECT_EQ(save.GetGold(), 150) << bad;
    EXPECT_EQ(save.GetDiamond(), 105) << bad;
  }
}

TEST_F(LocalSaveTest, IdentityAndCounters) {
  LocalSave& save = LocalSave::Instance();
  EXPECT_EQ(save.GetUserID(), "");  // no user part yet
  EXPECT_EQ(save.GetNetID(), 0);
  save.InitData();
  save.SetServerUserID((uint64_t{1} << 40) + 5);
  EXPECT_EQ(save.GetServerUserIDSub(), "05");
  save.SetUserID(LocalSave::LoginType::eGP, "a", "b");
  save.SetUserTemp("t", "n");
  EXPECT_EQ(save.GetUserID(), "t");
  EXPECT_EQ(save.GetUserName(), "n");
  save.RefreshUserIDFromTemp();
  EXPECT_EQ(save.GetUserID(), "t");
  EXPECT_TRUE(save.userInfo->UserID_Temp.empty());
  EXPECT_EQ(save.GetNetID(), 0);
  EXPECT_EQ(save.GetNetID(), 1);
  save.UserInfo_SetBestScore(10);
  save.UserInfo_SetBestScore(5);
  EXPECT_EQ(save.GetScore(), 10);

  std::vector<std::string> calls;
  save.AddCallback("Dot",
                   [&](int32_t code, const std::string& data) { calls.push_back("1:" + std::to_string(code) + data); });
  save.AddCallback("Dot",
                   [&](int32_t code, const std::string& data) { calls.push_back("2:" + std::to_string(code) + data); });
  save.SendDot(3, "{}");
  save.RunCBByName("nobody", 1, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"2:3{}"}));

  int64_t seenGold = 0, seenChange = 0;
  LocalSave::GoldUpdateEvent().Add(engine::Callback<void(int64_t, int64_t)>(this, "gold", [&](int64_t g, int64_t c) {
    seenGold = g;
    seenChange = c;
  }));
  save.Modify_Gold(7, false);
  EXPECT_EQ(seenGold, 107);
  EXPECT_EQ(seenChange, 7);
  LocalSave::GoldUpdateEvent().Clear();
}

}  // namespace

namespace {

TEST_F(LocalSaveTest, ScriptsRunTheStartUpInitialisers) {
  RegisterSaveLuaBindings();
  engine::LuaState lua;
  auto result = lua.DoString("LocalModelManager.InitializeAll(); LocalSave.InitData()");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_NE(LocalSave::Instance().userInfo, nullptr);
  EXPECT_EQ(LocalSave::Instance().GetGold(), 100);
}

}  // namespace

namespace {

// The card, stage, box and progress parts are the model's own: their
// changes mark the file that holds them and survive a restart, and the
// operations on them reach the user part and the notifications.
TEST_F(LocalSaveTest, ModelPartsMarkTheirFilesAndSurviveARestart) {
  LocalSave& save = Started();
  ASSERT_TRUE(save.FlushNow());
  struct Case {
    const char* name;
    void (*change)(LocalSave&);
    Type file;
  };
  const Case cases[] = {
      {"stage", [](LocalSave& s) { s.mStage->UpdateMaxLevel(3); }, Type::eLocal},
      {"cards", [](LocalSave& s) { s.mCardData->Refresh(); }, Type::eLocal},
      {"card cost", [](LocalSave& s) { s.mFakeCardCost->AddCount(); }, Type::eLocal},
      {"extra", [](LocalSave& s) { s.SaveExtra->AddLayerCount(1, 4); }, Type::eLocal},
      {"guide", [](LocalSave& s) { s.mGuideData->Refresh(); }, Type::eLocal},
      {"timed box", [](LocalSave& s) { s.SetTimeBoxTime(1023, 5000); }, Type::eLocal},
      {"bag", [](LocalSave& s) { s.mEquip->Refresh(); }, Type::eEquip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(save);
    EXPECT_TRUE(save.Writer().IsDirty(c.file));
    ASSERT_TRUE(save.FlushNow());
  }
  const nlohmann::json main = ReadMain();
  EXPECT_EQ(main["mStage"]["MaxLevel"], 3);
  EXPECT_EQ(main["mExtra"]["list"]["4"], 1);
  EXPECT_EQ(main["mTimeBoxData"].dump().find("5000") != std::string::npos, true) << main["mTimeBoxData"].dump();

  LocalSave::Shutdown();
  LocalSave& again = Started();
  EXPECT_EQ(again.mStage->MaxLevel, 3);
  EXPECT_EQ(again.mStage->CurrentStage, 1);
  EXPECT_EQ(again.SaveExtra->GetLayerCount(1, 4), 1);
  EXPECT_EQ(again.GetTimeBoxTime(1023), 5000);
  EXPECT_EQ(again.mFakeCardCost->count, 1);
  EXPECT_EQ(again.SaveExtra->guidebattleProcess, 2);  // a layer reached: past the battle guide
  {
    // The record the model writes is the record a standalone reader reads.
    LocalSave::SaveData standalone;
    ASSERT_EQ(SaveFiles::GetXml("localsave.txt", standalone), SaveFiles::ReadOutcome::Record);
    EXPECT_EQ(standalone.mStage.MaxLevel, 3);
    // Each record's parts reach their own siblings, never the model's.
    EXPECT_NE(standalone.mStage.Owner(), &again);
    EXPECT_NE(standalone.mStage.Owner(), nullptr);
  }
  EXPECT_EQ(again.mStage->Owner(), &again);
  EXPECT_EQ(again.mEquip->Owner(), &again);
}

TEST_F(LocalSaveTest, PartsReachTheUserPartAndTheNotifications) {
  LocalSave& save = Started();
  save.Modify_Gold(50, false);
  save.SetServerUserID(77);
  EXPECT_EQ(save.services.gold(), save.GetGold());
  EXPECT_EQ(save.services.serverUserId(), 77u);
  EXPECT_EQ(save.BattleInFileName(), "77-battle.txt");
  EXPECT_TRUE(save.services.requestQueueEmpty());
  std::vector<std::string> notes;
  SaveNotifications::Sent().Add(
      engine::Callback<void(const std::string&)>(this, "notes", [&](const std::string& n) { notes.push_back(n); }));
  save.Modify_TimeBoxCount(1023, 1, true);
  SaveNotifications::Sent().Clear();
  EXPECT_NE(std::find(notes.begin(), notes.end(), "MainUI_ShopRedCountUpdate"), notes.end());
  const int64_t now = Zek::Util::Utils::GetTimeStamp();
  EXPECT_NEAR(save.services.wallClock(), static_cast<double>(now), 2.0);
}

// The run snapshot is written by the engine system the start-up registers,
// through the save files' codec, to the server user's file, and a restarted
// model resumes it.
TEST_F(LocalSaveTest, RunSnapshotIsWrittenEncryptedByTheFrameAndResumed) {
  LocalSave& save = Started();
  save.SetServerUserID(77);
  double clock = 1000.0;
  save.services.wallClock = [&clock] { return clock; };
  save.BattleIn_CheckInit();
  ASSERT_NE(save.mBattleIn, nullptr);
  save.BattleIn_InGame(true);
  save.BattleIn_UpdateRoomID(9, false);
  save.BattleIn_UpdateTmxID("room9", true);
  const fs::path file = dataDir_ / "Save" / "77-battle.txt";
  clock += 11.0;  // past the write spacing and the delay
  for (int frame = 0; frame < 3; ++frame) engine::Engine::Instance().Step();
  // The frame only hands the snapshot to the writer thread, which writes it.
  ASSERT_TRUE(save.FlushNow());
  EXPECT_GE(save.Writer().WriteCount(LocalSave::EThreadWriteType::eBattle), 1);
  ASSERT_TRUE(fs::exists(file));
  const std::string bytes = savetest::ReadFile(file);
  EXPECT_EQ(bytes.find("room9"), std::string::npos);  // not stored in the clear
  const auto read = SaveFiles::ReadXmlFile(file);
  ASSERT_EQ(read.outcome, SaveFiles::ReadOutcome::Record);
  EXPECT_EQ(read.record["TmxID"], "room9");
  EXPECT_EQ(read.record["serveruserid"], 77);

  save.FlushNow();
  LocalSave::Shutdown();
  LocalSave& again = Started();
  again.BattleIn_CheckInit();
  EXPECT_TRUE(again.BattleIn_GetIn());
  EXPECT_EQ(again.BattleIn_GetRoomID(), 9);
  EXPECT_EQ(again.BattleIn_GetTmxID(), "room9");
}

// A run that ends clears its snapshot, and the game may end at once (the
// auto-pilot's end, a closed window): what the snapshot still had scheduled
// is written before the writer stops, so no later start resumes the run.
// Changes made inside the snapshot's 10 s window are written at quit too.
TEST_F(LocalSaveTest, TheSnapshotsScheduledWriteIsMadeAtShutdown) {
  const fs::path file = dataDir_ / "Save" / "77-battle.txt";
  double clock = 1000.0;
  auto startRun = [&] {
    LocalSave& save = Started();
    save.SetServerUserID(77);
    save.services.wallClock = [&clock] { return clock; };
    save.BattleIn_CheckInit();
    save.BattleIn_InGame(true);
    save.BattleIn_UpdateRoomID(9, false);
    save.BattleIn_UpdateTmxID("room9", true);
    clock += 11.0;
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Instance().Step();
    EXPECT_TRUE(save.FlushNow());
    EXPECT_EQ(SaveFiles::ReadXmlFile(file).record.value("bHaveBattle", false), true);
    return &save;
  };

  // Left mid-run: a room reached a moment ago is not lost.
  LocalSave* save = startRun();
  clock += 1.0;
  save->BattleIn_UpdateRoomID(10, true);
  ASSERT_TRUE(LocalSave::Shutdown());
  EXPECT_EQ(SaveFiles::ReadXmlFile(file).record.value("RoomID", 0), 10);
  save = &Started();
  save->services.wallClock = [&clock] { return clock; };
  save->BattleIn_CheckInit();
  EXPECT_TRUE(save->BattleIn_GetIn());
  EXPECT_EQ(save->BattleIn_GetRoomID(), 10);
  LocalSave::Shutdown();

  // Finished (or lost) and the game ends in the same frame.
  for (const bool heroFell : {false, true}) {
    SCOPED_TRACE(heroFell ? "the hero fell" : "the run was cleared");
    fs::remove_all(dataDir_ / "Save");
    save = startRun();
    clock += 0.01;
    if (heroFell) save->BattleIn_SetHaveBattle(false, true);
    save->BattleIn_DeInit();
    ASSERT_TRUE(LocalSave::Shutdown());
    const nlohmann::json record = SaveFiles::ReadXmlFile(file).record;
    EXPECT_EQ(record.value("bHaveBattle", true), false);
    EXPECT_EQ(record.value("TmxID", std::string("?")), "");
    save = &Started();
    save->services.wallClock = [&clock] { return clock; };
    save->BattleIn_CheckInit();
    EXPECT_FALSE(save->BattleIn_GetIn());
    LocalSave::Shutdown();
  }
}

}  // namespace
