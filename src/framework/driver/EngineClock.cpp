#include "framework/driver/EngineClock.h"

#if __has_include("platform/core/Time.h")
#include "platform/core/Time.h"

namespace Zek {

float EngineClock::Time() { return engine::Time::time(); }
float EngineClock::UnscaledTime() { return engine::Time::unscaledTime(); }
float EngineClock::DeltaTime() { return engine::Time::deltaTime(); }
float EngineClock::UnscaledDeltaTime() { return engine::Time::unscaledDeltaTime(); }
float EngineClock::RealtimeSinceStartup() { return engine::Time::realtimeSinceStartup(); }
float EngineClock::TimeScale() { return engine::Time::timeScale(); }
void EngineClock::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }
int EngineClock::FrameCount() { return engine::Time::frameCount(); }

}  // namespace Zek

#else
// Until the engine core's clock is available: a hand-stepped clock.
namespace Zek {
namespace {
struct HandClock {
  float time = 0, unscaledTime = 0, delta = 0, unscaledDelta = 0, scale = 1;
  int frame = 0;
} g_clock;
}  // namespace

float EngineClock::Time() { return g_clock.time; }
float EngineClock::UnscaledTime() { return g_clock.unscaledTime; }
float EngineClock::DeltaTime() { return g_clock.delta; }
float EngineClock::UnscaledDeltaTime() { return g_clock.unscaledDelta; }
float EngineClock::RealtimeSinceStartup() { return g_clock.unscaledTime; }
float EngineClock::TimeScale() { return g_clock.scale; }
void EngineClock::SetTimeScale(float scale) { g_clock.scale = scale; }
int EngineClock::FrameCount() { return g_clock.frame; }
void EngineClock::HandStep(float unscaledDelta) {
  g_clock.frame++;
  g_clock.unscaledDelta = unscaledDelta;
  g_clock.delta = unscaledDelta * g_clock.scale;
  g_clock.unscaledTime += unscaledDelta;
  g_clock.time += g_clock.delta;
}
void EngineClock::HandReset() { g_clock = HandClock{}; }

}  // namespace Zek
#endif
