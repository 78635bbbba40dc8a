// The real game in a window for the screens' desktop tests (under xvfb-run;
// skipped without a display): a data folder per test, the save opened in
// this process to set it up or read it back, and the game run from a key
// script that starts at the hub, with its last frame kept as a screenshot
// in the build folder (<prefix>_<name>.png).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "battle/GuideManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"

class DesktopGameFixture : public ::testing::Test {
 public:
  struct GameRun {
    int exitCode = -1;
    std::string output;
  };

  // Design points (from the screen's centre, y up) to a click at window
  // pixels counted from the bottom left, at 1280 x 720.
  static std::string ClickAt(int frame, float x, float y) {
    constexpr float kUi = 1280.0f / 1334.0f;
    return std::to_string(frame) + ":Click@" + std::to_string(std::lround(640 + x * kUi)) + "," +
           std::to_string(std::lround(360 + y * kUi));
  }

 protected:
  explicit DesktopGameFixture(std::string prefix, std::string extraArgs = "")
      : prefix_(std::move(prefix)), extraArgs_(std::move(extraArgs)) {}

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    // A folder per test: CTest runs a suite's tests side by side, and a game
    // refuses a data folder another running game holds.
    data_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / prefix_ /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    TableTool::TableSource::SetContentRoot(kContent().string());
    // The first start's intro and tutorial pointer, and the first run's
    // battle tutorial, have tests of their own.
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    GuideManager::SetGuideFinished(kFirstStartGuide);
    GuideManager::SetGuideFinished(kBattleGuide);
  }

  // The scripts' ids of the first start's tutorial and of the battle tutorial.
  static constexpr int32_t kFirstStartGuide = 2;
  static constexpr int32_t kBattleGuide = 1;

  // Opens the game's save in this process, hands it over, writes it back.
  void WithSave(const std::function<void(LocalSave&)>& use) {
    SaveFiles::SetDataFolder(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    LocalSave::Instance().InitData();
    use(LocalSave::Instance());
    LocalSave::Instance().FlushNow();
    LocalSave::Shutdown();
  }

  // Runs the game for `frames` fixed steps from the hub with the key script
  // (and `more` options after the fixture's own).
  GameRun Play(int frames, const std::string& keys, const std::string& name, const std::string& more = "") {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / (prefix_ + "_" + name + ".png");
    std::filesystem::remove(shot_);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ROOMFALL_EXE) + " --frames " +
                                std::to_string(frames) + " --seed 1 --fixed-step --verbose --start hub " + extraArgs_ +
                                " " + more + " --keys '" + keys + "' --screenshot " + shot_.string() + " --content " +
                                kContent().string() + " --data-dir " + data_.string() + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  static std::filesystem::path kContent() { return ROOMFALL_RUNTIME_CONTENT_DIR; }

  std::filesystem::path data_, shot_;

 private:
  std::string prefix_, extraArgs_;
};
