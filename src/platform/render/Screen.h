// The screen: its pixel size, the resolution asked for, the orientation and
// the sleep timeout. Headless, a resolution request sets the size; the
// desktop window takes requests itself and reports its real size back.
#pragma once

#include <functional>

namespace engine {

enum class ScreenOrientation : int {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  using ResolutionHandler = std::function<void(int width, int height, bool fullScreen)>;

  static int width();
  static int height();
  static bool fullScreen();
  // Bad sizes (zero, negative) are reported and ignored.
  static void SetResolution(int width, int height, bool fullScreen);

  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);
  static float dpi();

  // For the window: the real drawable size, and who answers resolution requests.
  static void SetSize(int width, int height);
  static void SetResolutionHandler(ResolutionHandler handler);
  // Back to 1280 x 720 landscape, no handler (tests).
  static void Reset();
};

}  // namespace engine
