#include "platform/render/Screen.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = SleepTimeout::SystemSetting;
  Screen::ResolutionHandler handler;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  ScreenState& s = State();
  s.fullScreen = fullScreen;
  if (s.handler) {
    s.handler(width, height, fullScreen);
  } else {
    s.width = width;
    s.height = height;
  }
}

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }
float Screen::dpi() { return 96.0f; }

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  State().width = width;
  State().height = height;
}

void Screen::SetResolutionHandler(ResolutionHandler handler) { State().handler = std::move(handler); }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
