// The shop and the settings in the real game, in a window (under xvfb-run;
// skipped without a display): a gold pack bought from the shop page through
// its confirmation shows in the currency bar and the save, and the settings
// window's switches turn music and sound off in the saved settings. The
// last frames stay in the build folder (meta_desktop_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"

namespace {

const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;
constexpr float kUi = 1280.0f / 1334.0f;
std::string ClickAt(int frame, float x, float y) {
  return std::to_string(frame) + ":Click@" + std::to_string(std::lround(640 + x * kUi)) + "," +
         std::to_string(std::lround(360 + y * kUi));
}
const std::string kShopTab = "Click@352,70";
const std::string kSettingsTab = "Click@927,70";

struct GameRun {
  int exitCode = -1;
  std::string output;
};

class MetaDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    // A folder per test: CTest runs the suite's tests side by side, and a
    // game refuses a data folder another running game holds.
    data_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "meta_desktop" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    TableTool::TableSource::SetContentRoot(kContent.string());
    WithSave([](LocalSave& save) {
      save.UserInfo_SetGold(100);
      save.UserInfo_SetDiamond(100);
    });
  }
  void WithSave(const std::function<void(LocalSave&)>& use) {
    SaveFiles::SetDataFolder(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    LocalSave::Instance().InitData();
    use(LocalSave::Instance());
    LocalSave::Instance().FlushNow();
    LocalSave::Shutdown();
  }
  GameRun Play(int frames, const std::string& keys, const std::string& name) {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("meta_desktop_" + name + ".png");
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

TEST_F(MetaDesktop, AGoldPackBoughtOnTheShopPageShowsInTheBarAndTheSave) {
  // Shop tab, the first pack's price button (the gold section stands on the
  // left at 0.8 of its size), Sure in the confirmation; the
  // coins have landed before the last frame. Level-0 packs: 2400 gold for
  // 12.9 diamonds, which cost 12.
  const GameRun run = Play(300,
                           "60:" + kShopTab + " " + ClickAt(120, -330 + 0.8f * -235, 110 + 0.8f * -96) + " " +
                               ClickAt(160, 130, -160) + " " + ClickAt(164, 130, -160),
                           "gold_bought");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  EXPECT_EQ(run.output.find("no window class"), std::string::npos) << run.output;
  WithSave([](LocalSave& save) {
    EXPECT_EQ(save.GetDiamond(), 88);
    EXPECT_EQ(save.GetGold(), 2500);
    EXPECT_EQ(save.GetUserInfo() != nullptr ? save.GetShowDiamond() : -1, 88);
  });
}

TEST_F(MetaDesktop, TheSettingsWindowTurnsMusicAndSoundOff) {
  // Settings tab, its Settings button, then the music and sound switches.
  const GameRun run = Play(
      240,
      "60:" + kSettingsTab + " " + ClickAt(120, 0, -80) + " " + ClickAt(160, 170, 130) + " " + ClickAt(180, 170, 50),
      "settings");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  engine::PlayerPrefs::SetFile(data_ / "prefs.json");
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Music", true));
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Sound", true));
  engine::PlayerPrefs::SetFile({});
}

}  // namespace
