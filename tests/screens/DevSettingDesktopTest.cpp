// The developer setting in the real game, in a window (under xvfb-run;
// skipped without a display): with the plain preference "DevTools" at 1 the
// hub's settings page shows the tuning button, which opens the tuning window
// (49); without it the page has no such button. The last frames stay in the
// build folder (dev_setting_*.png).
#include <gtest/gtest.h>

#include <string>

#include "DesktopGameFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using GameRun = DesktopGameFixture::GameRun;

class DevSettingDesktop : public DesktopGameFixture {
 protected:
  DevSettingDesktop() : DesktopGameFixture("dev_setting") {}
  void DevTools(bool on) {
    engine::PlayerPrefs::SetString("DevTools", on ? "1" : "0");
    engine::PlayerPrefs::Save();
  }
  // The settings tab of the bottom bar, then the tuning button's place on
  // its page.
  static std::string ToTuning() { return ClickAt(60, 299, -323) + " " + ClickAt(140, 0, -170); }
};

TEST_F(DevSettingDesktop, TheSettingsPageShowsTheTuningButtonOnlyUnderTheDeveloperSetting) {
  DevTools(true);
  const GameRun on = Play(200, ToTuning(), "on");
  ASSERT_EQ(on.exitCode, 0) << on.output;
  EXPECT_NE(on.output.find("hub: the tuning window"), std::string::npos) << on.output;
  EXPECT_EQ(on.output.find("[error] ErrName"), std::string::npos) << on.output;

  DevTools(false);
  const GameRun off = Play(200, ToTuning(), "off");
  ASSERT_EQ(off.exitCode, 0) << off.output;
  EXPECT_EQ(off.output.find("hub: the tuning window"), std::string::npos) << off.output;
}

}  // namespace
