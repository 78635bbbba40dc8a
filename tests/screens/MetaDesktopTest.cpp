// The currency bar, the shop and the settings in the real game, in a window
// (under xvfb-run; skipped without a display): the hub's bar shows the
// save's keys, gold and diamonds, a gold pack bought from the shop page
// through its confirmation shows in the bar and the save, and the settings
// window's switches turn music and sound off in the saved settings. The
// last frames stay in the build folder (meta_desktop_*.png).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include "DesktopGameFixture.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"

namespace {

const std::string kShopTab = "Click@352,70";
const std::string kSettingsTab = "Click@927,70";

using GameRun = DesktopGameFixture::GameRun;

class MetaDesktop : public DesktopGameFixture {
 protected:
  MetaDesktop() : DesktopGameFixture("meta_desktop") {}
  void SetUp() override {
    DesktopGameFixture::SetUp();
    if (IsSkipped()) return;
    WithSave([](LocalSave& save) {
      save.UserInfo_SetGold(100);
      save.UserInfo_SetDiamond(100);
      save.UserInfo_SetKey(3);
      save.UserInfo_SetKeyTime(Zek::Util::Utils::CurrentTime());
    });
  }
  // The bar's last figures in the game's log: "keys 3/5, gold 100, ...".
  static std::string LastBar(const std::string& output) {
    const std::string tag = "CurrencyUICtrl: ";
    const size_t at = output.rfind(tag);
    if (at == std::string::npos) return "";
    return output.substr(at + tag.size(), output.find('\n', at) - at - tag.size());
  }
};

TEST_F(MetaDesktop, TheHubsBarShowsTheSavesKeysGoldAndDiamonds) {
  const GameRun run = Play(90, "", "bar");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string bar = LastBar(run.output);
  EXPECT_EQ(bar.rfind("keys 3/", 0), 0u) << run.output;
  EXPECT_NE(bar.find(", gold 100, diamonds 100"), std::string::npos) << bar;
}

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
  EXPECT_NE(LastBar(run.output).find(", gold 2500, diamonds 88"), std::string::npos) << run.output;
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
  // The game's sound manager takes both at once.
  EXPECT_NE(run.output.find("SettingMusicCtrl: music off"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("SettingSoundCtrl: sound off"), std::string::npos) << run.output;
  engine::PlayerPrefs::SetFile(data_ / "prefs.json");
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Music", true));
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Sound", true));
  engine::PlayerPrefs::SetFile({});
}

}  // namespace
