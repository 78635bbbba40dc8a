// The default start-up services of GameLogicLink, kept apart from the pause
// counter and the random draw so that the start-up and the driver grow
// independently.
#include <cmath>
#include <string>

#include "framework/startup/DevicePerformanceUtil.h"
#include "framework/startup/StartLauncher.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"

namespace Zek::link::startup {
namespace {
constexpr int kMaxResolutionWidth = 1920;
int gAppliedWidth = 0;  // the width last applied by ResetMaxResolution
}  // namespace

void SetResolution(int width, int height) {
  engine::Screen::SetResolution(width, height, engine::Screen::fullScreen());
}

void ResetMaxResolution() {
  int width = engine::Screen::width();
  int height = engine::Screen::height();
  if (width <= 0 || height <= 0) return;
  if (width >= kMaxResolutionWidth) {
    height = static_cast<int>(std::lround(static_cast<double>(kMaxResolutionWidth) * height / width));
    width = kMaxResolutionWidth;
  }
  if (width == gAppliedWidth) return;
  gAppliedWidth = width;
  SetResolution(width, height);
}

void ForgetAppliedResolution() { gAppliedWidth = 0; }

void RegApplicationEvent(const engine::Callback<void(bool)>& handler) { StartLauncher::OnAppFocus().Add(handler); }

void setDebugLogView(bool show) {
  if (StartLauncher* launcher = StartLauncher::Instance()) launcher->setLogViewEnable(show);
}

void SetDebugQualityLevel(int level) {
  if (level < 1 || level > 3) return;
  DevicePerformanceUtil::ModifySettingsBasedOnPerformance(static_cast<DevicePerformanceLevel>(level - 1));
  engine::Log::Info("切换至质量 " + std::to_string(level));
}

}  // namespace Zek::link::startup
