/*
 * Forwards each call straight to the engine's time service and stores nothing, so its callers
 * always see the engine's present values.
 */
#include "framework/driver/EngineClock.h"

#include "platform/core/Time.h"

namespace Zek {

float EngineClock::Time() { return engine::Time::time(); }
float EngineClock::UnscaledTime() { return engine::Time::unscaledTime(); }
float EngineClock::DeltaTime() { return engine::Time::deltaTime(); }
float EngineClock::UnscaledDeltaTime() { return engine::Time::unscaledDeltaTime(); }
float EngineClock::RealtimeSinceStartup() { return engine::Time::realtimeSinceStartup(); }
float EngineClock::TimeScale() { return engine::Time::timeScale(); }
// At a scale of 0, PauseObject::Update holds back UpdateProcess.
void EngineClock::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }
int EngineClock::FrameCount() { return engine::Time::frameCount(); }

}  // namespace Zek
