// The activities window in the real game, in a window (under xvfb-run;
// skipped without a display): the battle page's activities button opens it,
// and a difficulty starts the survivor arena or the material vault. The
// last frames stay in the build folder (active_desktop_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/stages/Stage.h"
#include "tables/TableSource.h"

namespace {

const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;
// Design points (from the screen's centre, y up) to window pixels counted
// from the bottom left, at 1280 x 720.
constexpr float kUi = 1280.0f / 1334.0f;
std::string ClickAt(int frame, float x, float y) {
  return std::to_string(frame) + ":Click@" + std::to_string(std::lround(640 + x * kUi)) + "," +
         std::to_string(std::lround(360 + y * kUi));
}
// The activities button, the page right of the centred one, the first difficulty.
std::string Button(int frame) { return ClickAt(frame, -480, 60); }
std::string NextPage(int frame) { return ClickAt(frame, 360, 110); }
std::string FirstDifficulty(int frame) { return ClickAt(frame, -240, -200); }

struct GameRun {
  int exitCode = -1;
  std::string output;
};

class ActiveDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    // A folder per test: the game locks its data folder while it runs.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "active_desktop" / test;
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    TableTool::TableSource::SetContentRoot(kContent.string());
  }
  void WithSave(const std::function<void(LocalSave&)>& use) {
    SaveFiles::SetDataFolder(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    LocalSave::Instance().InitData();
    use(LocalSave::Instance());
    LocalSave::Shutdown();
  }
  GameRun Play(int frames, const std::string& keys, const std::string& name) {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("active_desktop_" + name + ".png");
    std::filesystem::remove(shot_);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ROOMFALL_EXE) + " --frames " +
                                std::to_string(frames) + " --seed 1 --fixed-step --verbose --start hub --keys '" +
                                keys + "' --screenshot " + shot_.string() + " --content " + kContent.string() +
                                " --data-dir " + data_.string() + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  std::filesystem::path data_, shot_;
};

TEST_F(ActiveDesktop, TheSurvivorArenaStartsFromTheActivitiesWindow) {
  const GameRun run = Play(400, Button(60) + " " + NextPage(100) + " " + FirstDifficulty(140), "survivor");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ActiveID = 1101"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[script] start chapter"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[survivor] wave 1 of 10"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.mStage->CurrentSource, 0);
    EXPECT_GE(save.mStage->CurrentStage, 2);
  });
}

TEST_F(ActiveDesktop, AMaterialVaultDifficultyStartsThatDungeon) {
  const GameRun run =
      Play(400, Button(60) + " " + NextPage(100) + " " + NextPage(140) + " " + FirstDifficulty(180), "material");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ActiveID = 1201"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("[script] start chapter"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] ErrName"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.mStage->CurrentSource, 8);
    EXPECT_EQ(save.mStage->CurrentDungeonDifficulty, 1);
  });
  // The game closed during the dungeon: at the next start the hub's battle
  // page plays the main chapter again.
  const GameRun back = Play(60, "", "back");
  ASSERT_EQ(back.exitCode, 0) << back.output;
  WithSave([](LocalSave& save) { EXPECT_EQ(save.mStage->CurrentSource, 0); });
}

}  // namespace
