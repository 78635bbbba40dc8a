/*
 * Stores the screen's values in one process-wide state. A resolution request either sets the size
 * directly or goes to the installed handler, in which case the size changes only when SetSize is
 * called.
 */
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

ScreenState& TheScreenState() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return TheScreenState().width; }
int Screen::height() { return TheScreenState().height; }
bool Screen::fullScreen() { return TheScreenState().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  ScreenState& s = TheScreenState();
  // Recorded before the handler runs, so a handler that reads fullScreen() sees the requested
  // mode.
  s.fullScreen = fullScreen;
  // With a handler, a request for 1920x1080 leaves width() and height() at their old values until
  // the real size is reported.
  if (s.handler) {
    s.handler(width, height, fullScreen);
  } else {
    s.width = width;
    s.height = height;
  }
}

ScreenOrientation Screen::orientation() { return TheScreenState().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { TheScreenState().orientation = orientation; }
int Screen::sleepTimeout() { return TheScreenState().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { TheScreenState().sleepTimeout = seconds; }
float Screen::dpi() { return 96.0f; }

// Does not call the handler, so a handler may report its size from here without starting another
// request.
void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  TheScreenState().width = width;
  TheScreenState().height = height;
}

void Screen::SetResolutionHandler(ResolutionHandler handler) { TheScreenState().handler = std::move(handler); }

// Also drops the handler, after which requests set the size directly again.
void Screen::Reset() { TheScreenState() = ScreenState{}; }

}  // namespace engine
