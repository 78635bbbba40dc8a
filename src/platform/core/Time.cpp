/*
 * Gives read access to one shared TimeState and checks the values that callers may set. The
 * setters touch only settings; the clocks themselves are not advanced here. time, deltaTime and
 * timeAsDouble switch to the fixed clock while inFixedStep is true, whereas the other getters
 * return the same field in either case.
 */
#include "platform/core/Time.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace detail {

TimeState& TimeData() {
  static TimeState state;
  return state;
}

}  // namespace detail

using detail::TimeData;

float Time::time() {
  auto& t = TimeData();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::deltaTime() {
  auto& t = TimeData();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(TimeData().unscaledTime); }
float Time::unscaledDeltaTime() { return TimeData().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return TimeData().smoothDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(TimeData().realtime); }
float Time::fixedTime() { return static_cast<float>(TimeData().fixedTime); }
float Time::timeScale() { return TimeData().timeScale; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Error("Time.timeScale must be a finite value of 0 or more, got " + std::to_string(scale));
    // A bad scale is stored as 0 and so stops scaled time, unlike the setters below, which keep
    // the old value.
    scale = 0;
  }
  TimeData().timeScale = scale;
}

int Time::frameCount() { return TimeData().frameCount; }
float Time::fixedDeltaTime() { return TimeData().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
  // The isfinite test is needed for NaN, which would pass `seconds <= 0` as false.
  if (!std::isfinite(seconds) || seconds <= 0) {
    Log::Error("Time.fixedDeltaTime must be positive, got " + std::to_string(seconds));
    return;
  }
  TimeData().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() { return TimeData().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) {
    Log::Error("Time.maximumDeltaTime must be positive, got " + std::to_string(seconds));
    return;
  }
  TimeData().maximumDeltaTime = seconds;
}

int Time::targetFrameRate() { return TimeData().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  // 0 and all negative rates are stored as -1, so readers have one value to test for no limit.
  TimeData().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
}
bool Time::inFixedTimeStep() { return TimeData().inFixedStep; }
double Time::timeAsDouble() {
  auto& t = TimeData();
  // Not narrowed to float: near 131072 seconds a float moves in steps of about 0.016, far coarser
  // than the 1e-6 slack RoutineRunner allows when it compares waits.
  return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTimeAsDouble() { return TimeData().unscaledTime; }
double Time::realtimeAsDouble() { return TimeData().realtime; }

}  // namespace engine
