// The save-file codec and reading with its fallbacks: known cipher text,
// damaged files kept aside, absent and unknown keys, explicit nulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "SaveTestSupport.h"
#include "framework/LogCapture.h"
#include "framework/crypto/PassWordHelper.h"
#include "framework/files/FileUtils.h"
#include "framework/prefs/SaveSettings.h"
#include "platform/core/FileIO.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/parts/SaveData.h"

namespace {

namespace fs = std::filesystem;

class SaveFilesTest : public savetest::SaveTest {
 protected:
  fs::path MainFile() const { return dataDir_ / "Save" / "localsave.txt"; }
};

// Made with the openssl command line from the default save password:
//   SK=$(printf k3v9wq2rm7x1b8zt5nd4hc6yp0fj2ls | base64 | cut -c1-16 | tr a-z A-Z)   # AZN2OXDXMNJTN3GX
//   printf '{"bInit":false}' > p.json
//   openssl enc -aes-128-cbc -K $(printf $SK | xxd -p) -iv $(printf $SK | xxd -p) -in p.json | base64 -w0
TEST_F(SaveFilesTest, CodecMatchesOpenssl) {
  EXPECT_EQ(PassWordHelper::FormatByte(SaveSettings::SavePassword()), crypto::ToBytes("AZN2OXDXMNJTN3GX"));
  EXPECT_EQ(SaveFiles::EncodeText(R"({"bInit":false})"), "Kx4MJx2IoMiCz01RWyBBeg==");
  EXPECT_EQ(SaveFiles::DecodeText("Kx4MJx2IoMiCz01RWyBBeg=="), R"({"bInit":false})");
}

// The save files and the file layer share one data folder, whichever side
// sets it.
TEST_F(SaveFilesTest, SaveFolderIsTheFileLayersFolder) {
  EXPECT_EQ(SaveFiles::FullPath("localsave.txt"), fs::path(FileUtils::GetFullPath("localsave.txt")));
  EXPECT_TRUE(fs::equivalent(SaveFiles::SaveFolder(), dataDir_ / "Save"));
  const fs::path other = dataDir_ / "other";
  FileUtils::SetDataFolder(other);
  EXPECT_TRUE(fs::equivalent(SaveFiles::DataFolder(), other));
  EXPECT_EQ(SaveFiles::SaveFolder(), SaveFiles::DataFolder() / "Save");
  SaveFiles::SetDataFolder(dataDir_);
  EXPECT_TRUE(fs::equivalent(FileUtils::GetDataFolder(), dataDir_));
}

// A password setting too short to key the cipher must not replace a good
// file with an empty one.
TEST_F(SaveFilesTest, WriteWithUnusablePasswordKeepsOldFile) {
  savetest::WriteFile(MainFile(), "Kx4MJx2IoMiCz01RWyBBeg==");
  SaveSettings::SetSavePassword("short");
  std::string error;
  EXPECT_FALSE(SaveFiles::CreateWriteXML(MainFile(), R"({"bInit":true})", &error));
  SaveSettings::SetSavePassword("");
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(savetest::ReadFile(MainFile()), "Kx4MJx2IoMiCz01RWyBBeg==");
}

TEST_F(SaveFilesTest, RecordJsonHasEveryPartInOrderWithoutWhitespace) {
  LocalSave::SaveData data;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  data.ToJson(json);
  const std::string text = SaveFiles::SerializeObject(json);
  EXPECT_EQ(text.rfind(R"({"bInit":false,"userInfo":{"UserID":"","UserName":"","UserName_Temp":"",)", 0), 0u) << text;
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.find("UserID_Temp"), std::string::npos);    // not stored
  EXPECT_EQ(text.find("BattleAdCount"), std::string::npos);  // not stored
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  const std::vector<std::string> expected = {
      "bInit",      "userInfo",     "editorInfo",      "mCardData", "mChallengeData", "mTimeBoxData",
      "mStage",     "mAchieveData", "mMysticShopData", "mExtra",    "mFakeStage",     "mFakeCardCost",
      "mShopLocal", "mActiveData",  "mDropCard",       "mPurchase", "mHarvest",       "mGuideData"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(json["mChallengeData"]["ChallengeID"], 2101);
  EXPECT_EQ(json["mFakeStage"]["stage"], -1);
  EXPECT_EQ(json["mDropCard"]["dropid"], 1001);
}

TEST_F(SaveFilesTest, ReadingFillsOnlyPresentKeys) {
  // Older file: no mStage key, an unknown key, an explicit null part, a value
  // of the wrong kind, and plain (unencrypted) JSON, which is accepted.
  savetest::WriteFile(MainFile(), R"({"userInfo":{"Gold":250,"Level":"x","Extra":1},"mDropCard":null,"zz":3})");
  LocalSave::SaveData data;
  EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::Record);
  EXPECT_EQ(data.userInfo.Gold, 250);
  EXPECT_EQ(data.userInfo.Level, 1);       // wrong kind keeps the default
  EXPECT_EQ(data.mDropCard.dropid, 1001);  // null keeps the default
  EXPECT_EQ(data.mStage.CurrentStage, 0);  // absent keeps the default
  EXPECT_EQ(data.userInfo.Show_Gold, 100);
}

// An edited file may hold a floating-point number in an integer field: a
// fraction is cut towards zero, a number the field cannot hold keeps the
// default instead of an undefined conversion.
TEST_F(SaveFilesTest, FloatingNumbersInIntegerFields) {
  struct Case {
    const char* json;
    int32_t level;
    int64_t exp;
  };
  const Case cases[] = {
      {R"({"userInfo":{"Level":7.9,"Exp":-2.5}})", 7, -2},
      {R"({"userInfo":{"Level":1e30,"Exp":1e19}})", 1, 0},
      {R"({"userInfo":{"Level":-1e30,"Exp":-9.3e18}})", 1, 0},
      {R"({"userInfo":{"Level":2147483648.0,"Exp":9223372036854775808.0}})", 1, 0},
      {R"({"userInfo":{"Level":-2147483648.0,"Exp":-9223372036854775808.0}})", INT32_MIN, INT64_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    savetest::WriteFile(MainFile(), c.json);
    LocalSave::SaveData data;
    EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::Record);
    EXPECT_EQ(data.userInfo.Level, c.level);
    EXPECT_EQ(data.userInfo.Exp, c.exp);
  }
}

TEST_F(SaveFilesTest, UnreadableFilesAreKeptAsideAndDefaultsUsed) {
  LocalSave::SaveData good;
  good.userInfo.Gold = 777;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  good.ToJson(json);
  const std::string whole = SaveFiles::EncodeText(SaveFiles::SerializeObject(json));
  std::string garbled = whole;
  garbled[garbled.size() / 2] = garbled[garbled.size() / 2] == 'A' ? 'B' : 'A';
  SaveSettings::SetSavePassword("anotherpassword0000000000000000");
  const std::string otherPassword = SaveFiles::EncodeText(SaveFiles::SerializeObject(json));
  SaveSettings::SetSavePassword("");

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"garbled", garbled},
      {"empty", ""},
      {"not JSON", "hello, world"},
      {"not an object", SaveFiles::EncodeText("[1,2,3]")},
      {"another password", otherPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_ / "Save");
    savetest::WriteFile(MainFile(), c.bytes);
    LocalSave::SaveData data;
    EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::KeptAside);
    EXPECT_EQ(data.userInfo.Gold, 0);
    EXPECT_FALSE(fs::exists(MainFile()));
    EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bad"), c.bytes);
  }

  // A second bad file does not overwrite the first one kept aside.
  savetest::WriteFile(MainFile(), "second");
  LocalSave::SaveData data;
  SaveFiles::GetXml("localsave.txt", data);
  EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bad.1"), "second");

  // The whole file reads back.
  savetest::WriteFile(MainFile(), whole);
  EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::Record);
  EXPECT_EQ(data.userInfo.Gold, 777);
}

TEST_F(SaveFilesTest, AtomicWriteReplacesWholeAndLeavesOldFileOnFailure) {
  std::string error;
  fs::create_directories(MainFile().parent_path());
  ASSERT_TRUE(SaveFiles::WriteFileAtomic(MainFile(), "old", &error)) << error;
  EXPECT_EQ(savetest::ReadFile(MainFile()), "old");
  // A disk that refuses the temporary file makes the write fail.
  engine::FileIO::SetWriteFault([&](const fs::path& target) { return target.filename() == "localsave.txt" ? EIO : 0; });
  EXPECT_FALSE(SaveFiles::WriteFileAtomic(MainFile(), "new", &error));
  EXPECT_NE(error.find("localsave.txt.tmp"), std::string::npos) << error;
  EXPECT_EQ(savetest::ReadFile(MainFile()), "old");
  engine::FileIO::SetWriteFault(nullptr);
  // A leftover at the old fixed temporary name blocks nothing.
  fs::create_directories(dataDir_ / "Save" / "localsave.txt.tmp");
  ASSERT_TRUE(SaveFiles::WriteFileAtomic(MainFile(), "new", &error)) << error;
  EXPECT_EQ(savetest::ReadFile(MainFile()), "new");
  EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bak"), "old");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDir_ / "Save")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"localsave.txt", "localsave.txt.bak", "localsave.txt.tmp"}));
}

// Each write keeps the file it replaces as "<name>.bak"; an unusable file
// (a flipped bit, a folder in its place) is kept aside and that copy loaded.
TEST_F(SaveFilesTest, AnUnusableFileFallsBackToThePreviousCopy) {
  auto write = [&](int64_t gold) {
    LocalSave::SaveData data;
    data.userInfo.Gold = gold;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    data.ToJson(json);
    std::string error;
    ASSERT_TRUE(SaveFiles::CreateWriteXML(MainFile(), SaveFiles::SerializeObject(json), &error)) << error;
  };
  const fs::path backup = dataDir_ / "Save" / "localsave.txt.bak";
  fs::create_directories(MainFile().parent_path());
  write(100);
  EXPECT_FALSE(fs::exists(backup));
  write(200);
  write(300);
  EXPECT_EQ(SaveFiles::DecodeText(savetest::ReadFile(backup)).find("\"Gold\":200") != std::string::npos, true);

  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"a flipped bit",
       [&] {
         std::string bytes = savetest::ReadFile(MainFile());
         bytes[bytes.size() / 2] ^= 0x01;
         savetest::WriteFile(MainFile(), bytes);
       }},
      {"a folder in its place",
       [&] {
         fs::remove(MainFile());
         fs::create_directories(MainFile() / "inner");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_ / "Save");
    fs::create_directories(MainFile().parent_path());
    write(200);
    write(300);
    c.damage();
    LogCapture log;
    SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(MainFile());
    EXPECT_EQ(result.outcome, SaveFiles::ReadOutcome::Record);
    EXPECT_TRUE(result.fromBackup);
    EXPECT_EQ(result.record["userInfo"]["Gold"], 200);
    EXPECT_EQ(result.keptAsideAs, dataDir_ / "Save" / "localsave.txt.bad");
    EXPECT_TRUE(fs::exists(result.keptAsideAs));
    EXPECT_TRUE(log.Contains("localsave.txt.bak is loaded"));
    // The log names the cause and the size, never the decrypted save.
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find("userInfo"), std::string::npos) << line.text;
    // The next write does not replace the good copy with the damaged file.
    write(400);
    EXPECT_NE(SaveFiles::DecodeText(savetest::ReadFile(backup)).find("\"Gold\":200"), std::string::npos);
  }

  // Both unusable: kept aside, and a new record is used.
  fs::remove_all(dataDir_ / "Save");
  savetest::WriteFile(MainFile(), "damaged");
  savetest::WriteFile(backup, "damaged too");
  LocalSave::SaveData data;
  EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::KeptAside);
  EXPECT_EQ(data.userInfo.Gold, 0);
}

// A main file that parses to nothing usable (a number no double holds, no
// user record, an empty document) or that is not encrypted never resets the
// player in silence: the previous copy is loaded (a plain file is read as it
// is), the file is kept aside, and the next write leaves that copy as it was.
TEST_F(SaveFilesTest, AWrongMainFileLoadsThePreviousCopyAndTheNextWriteKeepsIt) {
  auto write = [&](int64_t gold) {
    LocalSave::SaveData data;
    data.userInfo.Gold = gold;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    data.ToJson(json);
    std::string error;
    ASSERT_TRUE(SaveFiles::CreateWriteXML(MainFile(), SaveFiles::SerializeObject(json), &error)) << error;
  };
  const fs::path backup = dataDir_ / "Save" / "localsave.txt.bak";
  auto backupGold = [&] {
    auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(savetest::ReadFile(backup)));
    return record ? (*record)["userInfo"].value("Gold", int64_t{-1}) : int64_t{-1};
  };
  struct Case {
    const char* name;
    std::string bytes;
    bool fromBackup;  // else the file itself is read
    int64_t gold;
  };
  const Case cases[] = {
      {"gold beyond a double", SaveFiles::EncodeText(R"({"userInfo":{"Gold":1e400}})"), true, 200},
      {"gold below a double", SaveFiles::EncodeText(R"({"userInfo":{"Gold":-1e400}})"), true, 200},
      {"a number beyond a double elsewhere", SaveFiles::EncodeText(R"({"userInfo":{"Gold":5},"mStage":1e999})"), true,
       200},
      {"a null user record", SaveFiles::EncodeText(R"({"bInit":true,"userInfo":null})"), true, 200},
      {"a user record of the wrong kind", SaveFiles::EncodeText(R"({"userInfo":[1,2]})"), true, 200},
      {"a document with none of the fields", SaveFiles::EncodeText("{}"), true, 200},
      {"an empty document", SaveFiles::EncodeText(""), true, 200},
      {"unencrypted, whole", R"({"userInfo":{"Gold":999}})", false, 999},
      {"unencrypted, null user record", R"({"userInfo":null})", true, 200},
      {"unencrypted, beyond a double", R"({"userInfo":{"Gold":1e400}})", true, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir_ / "Save");
    fs::create_directories(MainFile().parent_path());
    write(200);
    write(300);
    savetest::WriteFile(MainFile(), c.bytes);
    LogCapture log;
    LocalSave::SaveData data;
    EXPECT_EQ(SaveFiles::GetXml("localsave.txt", data), SaveFiles::ReadOutcome::Record);
    EXPECT_EQ(data.userInfo.Gold, c.gold);
    EXPECT_TRUE(log.Contains(c.fromBackup ? "localsave.txt.bak is loaded" : "is not encrypted")) << c.name;
    // The file read is kept aside whole.
    EXPECT_FALSE(fs::exists(MainFile()));
    EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bad"), c.bytes);
    // The next write leaves the good copy.
    write(400);
    EXPECT_EQ(backupGold(), 200);
  }

  // Killed before that write: the next start still finds the copy.
  fs::remove_all(dataDir_ / "Save");
  fs::create_directories(MainFile().parent_path());
  write(200);
  write(300);
  savetest::WriteFile(MainFile(), SaveFiles::EncodeText(R"({"userInfo":null})"));
  LocalSave::SaveData first;
  SaveFiles::GetXml("localsave.txt", first);
  LocalSave::SaveData second;
  EXPECT_EQ(SaveFiles::GetXml("localsave.txt", second), SaveFiles::ReadOutcome::Record);
  EXPECT_EQ(second.userInfo.Gold, 200);
}

// A field of the wrong kind in the main file ("lots", a number no field
// holds, a negative currency) takes its value from the previous copy while
// the rest of the file is read as it stands; the damaged file is kept aside,
// the mended record is written in its place, and so the next write turns
// the mended record, never the damaged one, into the copy. Without a copy
// the field keeps its default.
TEST_F(SaveFilesTest, AWrongFieldTakesThePreviousCopysValueAndTheCopyStays) {
  const fs::path backup = dataDir_ / "Save" / "localsave.txt.bak";
  auto write = [&](const std::string& json) {
    std::string error;
    ASSERT_TRUE(SaveFiles::CreateWriteXML(MainFile(), json, &error)) << error;
  };
  auto stored = [&](const fs::path& path) {
    auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(savetest::ReadFile(path)));
    return record ? *record : nlohmann::json::object();
  };
  const struct {
    const char* name;
    const char* gold;
    bool withCopy;
    int64_t loaded;
  } cases[] = {
      {"a text", R"("lots")", true, 200},
      {"beyond the field", "1e300", true, 200},
      {"two to the seventieth", "1180591620717411303424", true, 200},
      {"negative", "-5", true, 200},
      {"a text without a copy", R"("lots")", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalSave::Shutdown();
    fs::remove_all(dataDir_ / "Save");
    fs::create_directories(MainFile().parent_path());
    if (c.withCopy) write(R"({"userInfo":{"Gold":200,"Level":3,"Diamond":40}})");
    const std::string damaged = std::string(R"({"userInfo":{"Gold":)") + c.gold + R"(,"Level":9,"Diamond":41}})";
    write(damaged);
    const std::string damagedBytes = savetest::ReadFile(MainFile());
    LogCapture log;
    LocalSave& save = LocalSave::Instance();
    EXPECT_EQ(save.Data().userInfo.Gold, c.loaded);
    EXPECT_EQ(save.Data().userInfo.Level, 9);  // the rest is the file's own
    EXPECT_EQ(save.Data().userInfo.Diamond, 41);
    EXPECT_TRUE(log.Contains(c.withCopy
                                 ? "UserInfo: a stored value of the wrong kind took the previous copy's value: Gold"
                                 : "UserInfo: a stored value of the wrong kind kept its default: Gold"));
    EXPECT_TRUE(log.Contains(std::string("localsave.txt held 1 value of the wrong kind (") +
                             (c.withCopy ? "1 taken from its previous copy, 0" : "0 taken from its previous copy, 1") +
                             " left at their defaults); the file is kept as localsave.txt.bad; the mended record is "
                             "written in its place"));
    EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bad"), damagedBytes);
    EXPECT_EQ(stored(MainFile())["userInfo"].value("Gold", int64_t{-1}), c.loaded);
    EXPECT_EQ(stored(MainFile())["userInfo"].value("Level", 0), 9);
    if (c.withCopy) {
      EXPECT_EQ(stored(backup)["userInfo"].value("Level", 0), 3);
    }
    // The next write keeps the mended record as the copy.
    save.Data().userInfo.Gold += 5;
    save.Data().userInfo.Refresh();
    ASSERT_TRUE(save.FlushNow());
    EXPECT_EQ(stored(MainFile())["userInfo"].value("Gold", int64_t{-1}), c.loaded + 5);
    EXPECT_EQ(stored(backup)["userInfo"].value("Gold", int64_t{-1}), c.loaded);
    EXPECT_EQ(stored(backup)["userInfo"].value("Level", 0), 9);
  }
}

// A bag item of the wrong kind takes its previous copy's fields by its
// unique id; an item the copy lacks keeps its defaults.
TEST_F(SaveFilesTest, ABagItemOfTheWrongKindTakesItsPreviousCopy) {
  const fs::path bag = dataDir_ / "Save" / "localequip.txt";
  fs::create_directories(bag.parent_path());
  std::string error;
  ASSERT_TRUE(SaveFiles::CreateWriteXML(bag, R"({"list":{"a":{"EquipID":1001,"Level":4}},"wears":[]})", &error));
  ASSERT_TRUE(SaveFiles::CreateWriteXML(
      bag, R"({"list":{"a":{"EquipID":1001,"Level":"x"},"b":{"EquipID":"y","Level":2}},"wears":[]})", &error));
  LocalSave& save = LocalSave::Instance();
  save.InitEquips();
  const auto* a = save.mEquip->GetEquipByUniqueID("a");
  const auto* b = save.mEquip->GetEquipByUniqueID("b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Level, 4);
  EXPECT_EQ(b->EquipID, 0);
  EXPECT_EQ(b->Level, 2);
  EXPECT_TRUE(fs::exists(dataDir_ / "Save" / "localequip.txt.bad"));
}

// A kill between the two renames of a write leaves the file and its copy as
// two links to one file; the next write keeps the copy and leaves no staging
// file behind (a rename between two links of one file does nothing).
TEST_F(SaveFilesTest, AFileLinkedToItsCopyLeavesNoStagingFile) {
  std::string error;
  fs::create_directories(MainFile().parent_path());
  ASSERT_TRUE(SaveFiles::WriteFileAtomic(MainFile(), "old", &error)) << error;
  fs::create_hard_link(MainFile(), dataDir_ / "Save" / "localsave.txt.bak");
  ASSERT_TRUE(SaveFiles::WriteFileAtomic(MainFile(), "new", &error)) << error;
  EXPECT_EQ(savetest::ReadFile(MainFile()), "new");
  EXPECT_EQ(savetest::ReadFile(dataDir_ / "Save" / "localsave.txt.bak"), "old");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataDir_ / "Save")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"localsave.txt", "localsave.txt.bak"}));
}

// The reader of every record file never throws: numbers beyond a double in
// any record give nothing, and every number a field cannot hold keeps its
// default.
TEST_F(SaveFilesTest, NumbersNoFieldCanHoldNeverStopTheReader) {
  for (const char* text : {R"({"a":1e400})", R"({"a":-1e400})", R"({"wears":1e999})", R"({"gold":[1,1e309]})",
                           R"({"a":{"b":-1e99999}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(SaveFiles::DeserializeObject(text));
    EXPECT_FALSE(SaveFiles::DeserializeObject(SaveFiles::DecodeText(SaveFiles::EncodeText(text))));
  }
  struct Case {
    const char* json;
    int32_t level;
    int64_t exp;
    uint64_t serverUser;
  };
  const Case cases[] = {
      {R"({"userInfo":{"Level":2147483648,"Exp":9223372036854775808,"ServerUserID":-1}})", 1, 0, 0},
      {R"({"userInfo":{"Level":-2147483649,"Exp":18446744073709551615,"ServerUserID":18446744073709551615}})", 1, 0,
       UINT64_MAX},
      {R"({"userInfo":{"Level":2147483647,"Exp":-9223372036854775808,"ServerUserID":5}})", INT32_MAX, INT64_MIN, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LocalSave::SaveData data;
    data.FromJson(nlohmann::json::parse(c.json));
    EXPECT_EQ(data.userInfo.Level, c.level);
    EXPECT_EQ(data.userInfo.Exp, c.exp);
    EXPECT_EQ(data.userInfo.ServerUserID, c.serverUser);
  }
}

TEST_F(SaveFilesTest, TheReportOfABadTextHoldsItsLengthNotTheText) {
  LogCapture log;
  EXPECT_FALSE(SaveFiles::DeserializeObject("{\"secret\": 12"));
  EXPECT_FALSE(SaveFiles::DeserializeObject("[\"secret\"]"));
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_TRUE(log.Contains("13 bytes"));
}

TEST_F(SaveFilesTest, GetXmlFileStringDecryptsOrAnswersEmpty) {
  savetest::WriteFile(dataDir_ / "Save" / "7-netcache.txt", SaveFiles::EncodeText("[1]"));
  EXPECT_EQ(SaveFiles::GetXmlFileString("7-netcache.txt"), "[1]");
  savetest::WriteFile(dataDir_ / "Save" / "7-netcache.txt", "[1]");
  EXPECT_EQ(SaveFiles::GetXmlFileString("7-netcache.txt"), "");
  EXPECT_EQ(SaveFiles::GetXmlFileString("absent.txt"), "");
  // A folder in place of the file is reported, not thrown.
  fs::create_directories(dataDir_ / "Save" / "8-netcache.txt");
  EXPECT_EQ(SaveFiles::GetXmlFileString("8-netcache.txt"), "");
}

}  // namespace
