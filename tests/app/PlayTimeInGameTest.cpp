// The installed game counts a run's play time and writes it to the
// preferences when it quits, whether the run ends by itself or by a stop
// signal; the seeded run record does not change with it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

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

TEST_F(PlayTimeInGame, AStopSignalRunsTheQuitOrder) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string exe = ROOMFALL_EXE, content = ROOMFALL_RUNTIME_CONTENT_DIR, data = dataDir_.string();
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(exe.c_str(), exe.c_str(), "--headless", "--content", content.c_str(), "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Until the first run's save is there, then a while longer.
  for (int i = 0; i < 200 && !std::filesystem::exists(dataDir_ / "Save" / "localsave.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_GE(StoredPlayTime(), 1);
}

}  // namespace
