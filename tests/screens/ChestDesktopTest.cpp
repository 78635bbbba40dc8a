// The shop page in the real game, in a window (under xvfb-run; skipped
// without a display): the normal diamond chest's free opening from the
// shop reveals a piece in the single chest window, and the piece is in the
// saved bag afterwards. The last frames stay in the build folder
// (chest_desktop_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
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
// The shop tab while the battle page is shown, and the normal chest's
// opening button on the shop page, where the chests' section stands on the
// right at 0.6 of its size.
const std::string kShopTab = ClickAt(60, -300, -302);
const std::string kNormalChest = ClickAt(160, 320 + 0.6f * -270, 0.6f * -165);

struct GameRun {
  int exitCode = -1;
  std::string output;
};

class ChestDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    data_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "chest_desktop" / "data";
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    TableTool::TableSource::SetContentRoot(kContent.string());
  }
  // Opens the game's save in this process, hands it over, closes it.
  void WithSave(const std::function<void(LocalSave&)>& use) {
    SaveFiles::SetDataFolder(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    LocalSave::Instance().InitData();
    use(LocalSave::Instance());
    LocalSave::Shutdown();
  }
  GameRun Play(int frames, const std::string& keys, const std::string& name) {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("chest_desktop_" + name + ".png");
    std::filesystem::remove(shot_);
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 " + std::string(ROOMFALL_EXE) + " --frames " + std::to_string(frames) +
        " --seed 1 --fixed-step --verbose --start hub --network on --keys '" + keys + "' --screenshot " +
        shot_.string() + " --content " + kContent.string() + " --data-dir " + data_.string() + " 2>&1";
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

TEST_F(ChestDesktop, TheShopsFreeChestRevealsAPieceThatLandsInTheSavedBag) {
  // The shop page alone first: both chests and their buttons.
  {
    const GameRun run = Play(150, kShopTab, "shop");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
  }
  std::vector<std::string> before;
  WithSave([&](LocalSave& save) {
    for (const auto& item : save.mEquip->list) before.push_back(item.UniqueID);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 1);
  });
  // The free opening; the window's reveal ends after 3.35 s.
  const GameRun run = Play(460, kShopTab + " " + kNormalChest, "revealed");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot_));
  WithSave([&](LocalSave& save) {
    ASSERT_EQ(save.mEquip->list.size(), before.size() + 1);
    EXPECT_EQ(save.GetTimeBoxCount(1026), 0);
    for (const auto& piece : save.mEquip->list) {
      if (std::find(before.begin(), before.end(), piece.UniqueID) != before.end()) continue;
      // The chest's drop holds the two bows and the vest.
      EXPECT_TRUE(piece.EquipID == 141010 || piece.EquipID == 141011 || piece.EquipID == 221010) << piece.EquipID;
    }
  });
}

}  // namespace
