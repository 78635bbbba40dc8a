#include "framework/driver/PauseObject.h"

#include "framework/driver/EngineClock.h"
#include "framework/links/GameLogic.h"

void PauseObject::Update() {
  if (!settled_) {
    // The throttle follows the effect quality before the first frame.
    checkFrequence = Zek::link::GameLogic::EffectQualityLevel() == 0 ? 0.032f : 0.0f;
    settled_ = true;
  }
  pTimer += Zek::EngineClock::DeltaTime();
  if (pTimer > checkFrequence) {
    if (!Zek::link::GameLogic::Paused() && Zek::EngineClock::TimeScale() > 0) UpdateProcess();
    pTimer = 0;
  }
}
