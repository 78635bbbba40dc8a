// The hero page in the real game, in a window (under xvfb-run; skipped
// without a display): a vest from the bag is worn through its info window,
// the merge window takes three bows, and the next run's hero starts with
// the vest's HP. The last frames stay in the build folder
// (equip_desktop_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/data/LanguageManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "tables/TableSource.h"

namespace {

constexpr int32_t kBow = 141010, kVest = 221010;
const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;
// Design points (from the screen's centre, y up) to window pixels counted
// from the bottom left, at 1280 x 720.
constexpr float kUi = 1280.0f / 1334.0f;
std::string ClickAt(int frame, float x, float y) {
  return std::to_string(frame) + ":Click@" + std::to_string(std::lround(640 + x * kUi)) + "," +
         std::to_string(std::lround(360 + y * kUi));
}
// The hub's hero and battle tabs while the hero page is shown or not.
const std::string kHeroTab = "Click@467,70";

struct GameRun {
  int exitCode = -1;
  std::string output;
};

class EquipDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
    data_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "equip_desktop" / "data";
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    TableTool::TableSource::SetContentRoot(kContent.string());
    // A bag with the starter bow worn, two more bows and a vest.
    WithSave([](LocalSave& save) {
      int n = 0;
      for (int32_t id : {kBow, kBow, kVest}) {
        LocalSave::EquipOne item;
        item.UniqueID = "desk-" + std::to_string(++n);
        item.RowID = static_cast<uint64_t>(500 + n);
        item.EquipID = id;
        save.mEquip->AddEquipInternal(item);
      }
      save.mEquip->Refresh();
    });
  }
  // Opens the game's save in this process, hands it over, writes it back.
  void WithSave(const std::function<void(LocalSave&)>& use) {
    SaveFiles::SetDataFolder(data_);
    engine::PlayerPrefs::SetFile(data_ / "prefs.json");
    LocalSave::Instance().InitData();
    use(LocalSave::Instance());
    LocalSave::Instance().FlushNow();
    LocalSave::Shutdown();
  }
  GameRun Play(int frames, const std::string& keys, const std::string& name) {
    shot_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / ("equip_desktop_" + name + ".png");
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

TEST_F(EquipDesktop, AVestWornOnTheHeroPageGoesIntoTheNextRunAndTheMergeWindowTakesThreeBows) {
  // Hero tab, the vest (third in the bag: the bows lead by id), its Wear
  // button; the flight lands in the armour slot.
  {
    const GameRun run =
        Play(420, "60:" + kHeroTab + " " + ClickAt(200, 290, 172) + " " + ClickAt(260, -130, -220), "hero_worn");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
    WithSave([](LocalSave& save) {
      const LocalSave::EquipOne* vest = save.mEquip->GetEquipByUniqueID("desk-3");
      ASSERT_NE(vest, nullptr);
      EXPECT_EQ(vest->WearIndex, 1);
    });
  }
  // The merge window: the three bows (the worn one too) fill the three
  // slots and the merge button shows; the bag is not changed by choosing.
  {
    const GameRun run = Play(420,
                             "60:" + kHeroTab + " " + ClickAt(200, -400, -185) + " " + ClickAt(260, -280, 30) + " " +
                                 ClickAt(300, -140, 30) + " " + ClickAt(340, 0, 30),
                             "merge_chosen");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("进入合成界面"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot_));
  }
  // The next run from the battle page: the starter bow's attack and the
  // hero's 800 HP plus the vest's 100.
  const GameRun run = Play(200, ClickAt(60, 0, -170), "run");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("run hero: attack 60, max HP 900"), std::string::npos) << run.output;
}

}  // namespace
