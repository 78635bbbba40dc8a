// The file layer's save-file operations: records written encrypted and read
// back, the fallbacks for missing, damaged and refused files, the run
// snapshot under the server user's name, and the requests handed to the
// save model's writer.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "framework/files/FileUtils.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "tables/QueryTables.h"
#include "tables/generated/LocalModelManager.h"

namespace fs = std::filesystem;

namespace {

// A small record as the save parts are: constructor defaults, FromJson.
struct Counter {
  int value = 7;
  std::string label = "fresh";
  nlohmann::ordered_json ToJsonObject() const { return {{"value", value}, {"label", label}}; }
  void FromJson(const nlohmann::json& j) {
    value = j.value("value", 7);
    label = j.value("label", std::string("fresh"));
  }
};

class FileUtilsSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::SetFile({});
    FileUtils::SetDataFolder(tmp_ / "data");
    // The save model reads design tables as it builds its parts; with no
    // content here those load empty. They go into a registry of this test's
    // own, so that the process's registry does not keep the empty tables for
    // the tests that come after.
    TableTool::QueryTables::Use(&tables_);
    // The save's parts reach the model as the game's install list has it.
    LocalSave::Install();
  }
  void TearDown() override {
    LocalSave::Shutdown();
    TableTool::QueryTables::Use(nullptr);
    FileUtils::ResetFolders();
  }
  TableTool::LocalModelManager tables_;
  TempFolder tmp_;
};

TEST_F(FileUtilsSaveTest, RecordsAreWrittenEncryptedAndReadBack) {
  EXPECT_TRUE(FileUtils::isEncrypt());
  EXPECT_TRUE(FileUtils::WriteXmlThread("counter.txt", Counter{42, "kept"}.ToJsonObject()));
  const std::string stored = TempFolder::ReadFile(FileUtils::GetFullPath("counter.txt"));
  EXPECT_EQ(stored.find("kept"), std::string::npos);  // not in the clear
  EXPECT_EQ(FileUtils::GetXmlFileString("counter.txt"), R"({"value":42,"label":"kept"})");
  const Counter back = FileUtils::GetXml<Counter>("counter.txt");
  EXPECT_EQ(back.value, 42);
  EXPECT_EQ(back.label, "kept");
  EXPECT_EQ(FileUtils::ReadXmlFile<Counter>(FileUtils::GetFullPath("counter.txt")).value, 42);

  EXPECT_EQ(FileUtils::SerializeObject({{"b", 1}, {"a", "x"}}), R"({"b":1,"a":"x"})");
  EXPECT_EQ(FileUtils::DeserializeObject(R"({"a":1})")->at("a"), 1);
}

TEST_F(FileUtilsSaveTest, MissingDamagedAndRefusedFilesGiveFreshRecords) {
  LogCapture log;
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
  };
  const Case cases[] = {
      {"missing.txt", nullptr},
      {"empty.txt", ""},
      {"garbage.txt", "%%% not base64 %%%"},
      {"list.txt", "[1,2,3]"},  // readable, but no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content != nullptr) TempFolder::WriteFile(FileUtils::GetFullPath(c.name), c.content);
    const Counter fresh = FileUtils::GetXml<Counter>(c.name);
    EXPECT_EQ(fresh.value, 7);
    EXPECT_EQ(fresh.label, "fresh");
  }
  EXPECT_EQ(FileUtils::GetXmlFileString("missing.txt"), "");
  EXPECT_FALSE(FileUtils::DeserializeObject("").has_value());
  EXPECT_FALSE(FileUtils::DeserializeObject("{broken").has_value());

  // Paths that climb out of the data folder are neither written nor read.
  const fs::path outside = tmp_ / "outside.txt";
  EXPECT_FALSE(FileUtils::CreateWriteXML(outside.string(), Counter{}.ToJsonObject()));
  EXPECT_FALSE(FileUtils::WriteXmlThread("../../escape.txt", Counter{}.ToJsonObject()));
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(tmp_ / "escape.txt"));
  TempFolder::WriteFile(outside, "{}");
  EXPECT_EQ(FileUtils::ReadXmlFile<Counter>(outside.string()).label, "fresh");
  EXPECT_EQ(FileUtils::GetXmlFileString("../../outside.txt"), "");
}

TEST_F(FileUtilsSaveTest, WriterRequestsNeedASaveModel) {
  LogCapture log;
  EXPECT_FALSE(FileUtils::WriteXml("localsave.txt", Counter{}));
  EXPECT_FALSE(FileUtils::WriteEquip("localequip.txt", Counter{}));
  EXPECT_TRUE(log.Contains("no save model"));

  LocalSave& save = LocalSave::Instance();
  using Type = LocalSave::EThreadWriteType;
  struct Case {
    bool (*ask)();
    Type type;
  };
  const Case cases[] = {
      {[] { return FileUtils::WriteXml("localsave.txt", Counter{}); }, Type::eLocal},
      {[] { return FileUtils::WriteEquip("localequip.txt", Counter{}); }, Type::eEquip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_FALSE(save.Writer().IsDirty(c.type));
    EXPECT_TRUE(c.ask());
    EXPECT_TRUE(save.Writer().IsDirty(c.type));  // marked, not written
  }
}

TEST_F(FileUtilsSaveTest, BattleRequestWritesTheLoadedSnapshotOrReports) {
  LocalSave& save = LocalSave::Instance();
  {
    // Before the save's data is set up (which loads the snapshot, to pay a
    // run end it may still hold) there is no snapshot to write.
    LogCapture log;
    EXPECT_FALSE(FileUtils::WriteBattleIn(Counter{}));
    EXPECT_TRUE(log.Contains("no run snapshot"));
    EXPECT_FALSE(save.Writer().IsDirty(LocalSave::EThreadWriteType::eBattle));
  }
  save.InitData();
  save.SetServerUserID(77);
  save.BattleIn_CheckInit();
  ASSERT_NE(save.BattleIn(), nullptr);
  save.BattleIn()->RoomID = 9;
  const int32_t before = save.Writer().WriteCount(LocalSave::EThreadWriteType::eBattle);
  EXPECT_TRUE(FileUtils::WriteBattleIn(Counter{}));
  ASSERT_TRUE(save.FlushNow());
  EXPECT_GT(save.Writer().WriteCount(LocalSave::EThreadWriteType::eBattle), before);
  EXPECT_EQ(FileUtils::GetBattleIn<LocalSave::BattleInBase>().RoomID, 9);
}

TEST_F(FileUtilsSaveTest, RunSnapshotGoesUnderTheServerUsersName) {
  EXPECT_EQ(FileUtils::BattleInFileName(), "0-battle.txt");
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  save.SetServerUserID(77);
  EXPECT_EQ(FileUtils::BattleInFileName(), "77-battle.txt");

  LocalSave::BattleInBase snapshot;
  snapshot.RoomID = 12;
  snapshot.heroLevel = 4;
  ASSERT_TRUE(FileUtils::WriteBattleInThread(snapshot));
  EXPECT_TRUE(fs::exists(FileUtils::GetFullPath("77-battle.txt")));
  const LocalSave::BattleInBase back = FileUtils::GetBattleIn<LocalSave::BattleInBase>();
  EXPECT_EQ(back.RoomID, 12);
  EXPECT_EQ(back.heroLevel, 4);

  save.SetServerUserID(78);  // another user has no run yet
  EXPECT_EQ(FileUtils::GetBattleIn<LocalSave::BattleInBase>().RoomID, 0);
}

}  // namespace
