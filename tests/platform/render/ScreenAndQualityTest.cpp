/*
 * Checks the screen state and the quality levels, both of which are static and shared by the whole
 * process. Each test therefore resets its own state before and after, and mutes the console while
 * it makes requests that are out of range.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

TEST(Screen, ResolutionOrientationAndSleep) {
  Log::SetConsole(false);
  Screen::Reset();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::SetResolution(960, 540, true);
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_TRUE(Screen::fullScreen());
  // One zero dimension rejects the whole request, so the width stays at 960 from the call before.
  Screen::SetResolution(0, 540, false);  // ignored
  EXPECT_EQ(Screen::width(), 960);
  // With a window, the request goes to it and the size comes back from it.
  int asked = 0;
  Screen::SetResolutionHandler([&](int w, int, bool) { asked = w; });
  Screen::SetResolution(640, 360, false);
  EXPECT_EQ(asked, 640);
  // The handler was asked for 640, but it reports no new size, so the stored width must not move.
  EXPECT_EQ(Screen::width(), 960);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
  Screen::Reset();
  Log::SetConsole(true);
}

TEST(QualitySettings, LevelsApplyTheirNamedSettings) {
  Log::SetConsole(false);
  QualitySettings::Reset();
  EXPECT_EQ(QualitySettings::names().size(), 6u);
  QualitySettings::SetLevels({
      {"Low", 2, 1, 0, false, false, false, ShadowQuality::Disable, 0},
      {"Mid", 4, 0, 2, false, true, true, ShadowQuality::HardOnly, 2},
      {"High", 4, 0, 8, true, true, true, ShadowQuality::All, 2},
  });
  // Installing a list makes its first level current.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  struct Case {
    int asked;
    int level;
    int antiAliasing;
    ShadowQuality shadows;
  };
  const Case cases[] = {
      {1, 1, 2, ShadowQuality::HardOnly},
      {2, 2, 8, ShadowQuality::All},
      {7, 2, 8, ShadowQuality::All},  // outside the list: clamped
      {-1, 0, 0, ShadowQuality::Disable},
  };
  // Level numbers are clamped to the list of three: 7 becomes 2 and -1 becomes 0. The level read
  // back is the clamped one, not the one asked for.
  for (const Case& c : cases) {
    QualitySettings::SetQualityLevel(c.asked, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level) << c.asked;
    EXPECT_EQ(QualitySettings::current().antiAliasing, c.antiAliasing) << c.asked;
    EXPECT_EQ(QualitySettings::current().shadows, c.shadows) << c.asked;
  }
  // One setting changed by hand stays until the next level is applied.
  QualitySettings::SetAntiAliasing(4);
  EXPECT_EQ(QualitySettings::current().antiAliasing, 4);
  // Passing false for expensive changes still takes anti-aliasing from 4 to the level's 0; the
  // flag itself is what lastChangeExpensive reports.
  QualitySettings::SetQualityLevel(0, false);
  EXPECT_EQ(QualitySettings::current().antiAliasing, 0);
  EXPECT_FALSE(QualitySettings::lastChangeExpensive());
  QualitySettings::Reset();
  Log::SetConsole(true);
}

}  // namespace
}  // namespace engine
