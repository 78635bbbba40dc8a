// The preference store: typed values with defaults, the file surviving a
// restart of the store, interrupted saves and unreadable files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFile.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors_.push_back(text);
      if (kind == engine::LogKind::Warning) warnings_.push_back(text);
    });
    dir_ = fs::temp_directory_path() / ("roomfall_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.json";
    PlayerPrefs::SetFile(file_);
  }
  void TearDown() override {
    PlayerPrefs::SetFile({});
    engine::Log::RemoveListener(listener_);
    fs::remove_all(dir_);
  }
  // What a new run of the program sees: the store bound afresh to the file.
  void Restart() {
    PlayerPrefs::SetFile({});
    PlayerPrefs::SetFile(file_);
  }

  fs::path dir_, file_;
  std::vector<std::string> errors_, warnings_;
  int listener_ = 0;
};

TEST_F(PrefsTest, TypedValuesAndDefaults) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

  PlayerPrefs::SetInt("Sound", 1);
  PlayerPrefs::SetFloat("Volume", 0.25f);
  PlayerPrefs::SetString("LocalLanguage", "EN");
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("LocalLanguage"), "EN");

  // A key holds one kind; asking for another kind gives the default.
  EXPECT_EQ(PlayerPrefs::GetFloat("Sound", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Sound", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("LocalLanguage", 9), 9);
  PlayerPrefs::SetString("Sound", "on");
  EXPECT_EQ(PlayerPrefs::GetInt("Sound", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("Sound"), "on");

  PlayerPrefs::DeleteKey("Sound");
  EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
  EXPECT_FALSE(PlayerPrefs::HasKey("LocalLanguage"));
}

TEST_F(PrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
  PlayerPrefs::SetInt("min", -2147483647 - 1);
  PlayerPrefs::SetInt("max", 2147483647);
  PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
  PlayerPrefs::SetString("text", "line1\nline2 \"quoted\" 中文");
  PlayerPrefs::SetString("", "empty key");
  PlayerPrefs::SetString("deleted", "x");
  PlayerPrefs::DeleteKey("deleted");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("unsaved", 1);

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(PlayerPrefs::GetString("text"), "line1\nline2 \"quoted\" 中文");
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

  // DeleteAll is saved like any change.
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("max"));
  EXPECT_TRUE(errors_.empty());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
}

TEST_F(PrefsTest, SaveCreatesTheDataFolder) {
  file_ = dir_ / "data" / "nested" / "prefs.json";
  PlayerPrefs::SetFile(file_);
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, HalfWrittenTemporaryFileIsIgnored) {
  PlayerPrefs::SetInt("level", 12);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A crash in the middle of the next save leaves a cut-off temporary file.
  WriteAll(dir_ / "prefs.json.tmp", "{\"int\": {\"level\": 13, \"gold\": 99");

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
  EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
  EXPECT_TRUE(errors_.empty());

  // The next save goes through a temporary file of its own: the stale one
  // neither blocks it nor leaks into it.
  PlayerPrefs::SetInt("level", 14);
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 14);
}

TEST_F(PrefsTest, UnreadableFileIsReportedOnceKeptAsideAndTheStoreGoesOn) {
  const std::vector<std::string> badFiles = {
      "",                                // empty
      "\x01\x02garbage",                 // not JSON
      "{\"int\": {\"a\": 1",             // cut off
      "[1, 2]",                          // wrong top level
      "{\"int\": {\"a\": \"text\"}}",    // wrong kind
      "{\"int\": {\"a\": 3000000000}}",  // out of range
      "{\"float\": {\"a\": 1e300}}",     // out of range
      "{\"colour\": {}}",                // unknown section
  };
  for (size_t i = 0; i < badFiles.size(); ++i) {
    SCOPED_TRACE("bad file " + std::to_string(i));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(file_, badFiles[i]);
    errors_.clear();

    Restart();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(file_.string()), std::string::npos) << errors_[0];
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(ReadAll(dir_ / "prefs.json.bad"), badFiles[i]);

    PlayerPrefs::SetInt("after", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
    EXPECT_EQ(errors_.size(), 1u);
  }
}

TEST_F(PrefsTest, AnEarlierBadFileIsNotOverwritten) {
  WriteAll(file_, "first bad");
  Restart();
  WriteAll(file_, "second bad");
  Restart();
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.bad"), "first bad");
  EXPECT_EQ(ReadAll(dir_ / "prefs.json.bad.1"), "second bad");
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(PrefsTest, FailedSaveIsReportedAndKeepsTheChanges) {
  // The folder of the file is a plain file, so nothing can be created there.
  WriteAll(dir_ / "blocker", "x");
  file_ = dir_ / "blocker" / "prefs.json";
  PlayerPrefs::SetFile(file_);
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("not saved"), std::string::npos) << errors_[0];
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, LogListenerMayUseTheStoreWhileItReports) {
  // A listener that counts the errors it hears in the store itself.
  int counter = engine::Log::AddListener([](const std::string&, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) PlayerPrefs::SetInt("errors", PlayerPrefs::GetInt("errors") + 1);
  });
  WriteAll(file_, "not JSON");
  Restart();  // the load reports the unreadable file
  EXPECT_EQ(PlayerPrefs::GetInt("errors"), 1);

  WriteAll(dir_ / "blocker", "x");
  PlayerPrefs::SetFile(dir_ / "blocker" / "prefs.json");
  PlayerPrefs::SetInt("a", 1);
  EXPECT_FALSE(PlayerPrefs::Save());            // the save reports its failure
  EXPECT_EQ(PlayerPrefs::GetInt("errors"), 1);  // counted afresh: the rebind emptied the store
  EXPECT_EQ(errors_.size(), 2u);
  engine::Log::RemoveListener(counter);
}

TEST_F(PrefsTest, MemoryOnlyStoreDoesNotSave) {
  PlayerPrefs::SetFile({});
  PlayerPrefs::SetInt("a", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(errors_.empty());
}

TEST(PrefsFile, KeysStoredUnderTwoKindsKeepTheFirstAndWarn) {
  std::string error, warning;
  auto entries = engine::PrefsFile::Parse(R"({"string": {"k": "s"}, "int": {"k": 1, "n": 2}})", &error, &warning);
  ASSERT_TRUE(entries);
  EXPECT_EQ(std::get<int>(entries->at("k")), 1);
  EXPECT_EQ(std::get<int>(entries->at("n")), 2);
  EXPECT_NE(warning.find("\"k\""), std::string::npos) << warning;
}

TEST(PrefsFile, SerializeThenParseGivesTheSameEntries) {
  engine::PrefsFile::Entries in = {{"i", -5}, {"f", 0.1f}, {"s", std::string("a\tb")}, {"u", std::string("\xff")}};
  std::string error;
  auto out = engine::PrefsFile::Parse(engine::PrefsFile::Serialize(in), &error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(std::get<int>(out->at("i")), -5);
  EXPECT_EQ(std::get<float>(out->at("f")), 0.1f);
  EXPECT_EQ(std::get<std::string>(out->at("s")), "a\tb");
  // Invalid UTF-8 cannot go into JSON; it is written replaced, not dropped.
  EXPECT_EQ(std::get<std::string>(out->at("u")), "\xEF\xBF\xBD");
}

}  // namespace
