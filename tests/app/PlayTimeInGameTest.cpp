// The installed game counts a run's play time, one per whole second, and
// writes it to the preferences when it quits (a stop signal and a closed
// window do the same: see RunEndTest).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class PlayTimeInGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("roomfall-playtime-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    engine::PlayerPrefs::SetFile({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  // The play-time counter as the game stored it; -1 when absent.
  int StoredPlayTime() const {
    engine::PlayerPrefs::SetFile(dataDir_ / "prefs.json");
    return PlayerPrefsEncrypt::GetInt("PlayerPrefsMgr_gametime", -1);
  }
  std::filesystem::path dataDir_;
};

TEST_F(PlayTimeInGame, AnEndedRunStoresItsWholeSecondsAtQuit) {
  const std::string command = std::string(ROOMFALL_EXE) + " --headless --frames 600 --content " +
                              ROOMFALL_RUNTIME_CONTENT_DIR + " --data-dir " + dataDir_.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  std::string output;
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  ASSERT_EQ(pclose(pipe), 0) << output;
  // Ten simulated seconds, the run starting within the first: nine to ten
  // whole seconds counted, one per second.
  const int stored = StoredPlayTime();
  EXPECT_GE(stored, 9) << output;
  EXPECT_LE(stored, 10) << output;
}

}  // namespace
