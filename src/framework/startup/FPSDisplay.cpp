/*
 * Keeps a running average of the unscaled frame time.
 */
#include "framework/startup/FPSDisplay.h"

#include "platform/core/Time.h"

namespace FC::Tool {

// Each frame closes a tenth of the gap: from 0, steady frames of 0.02 s give 0.002, then 0.0038.
void FPSDisplay::Update() { deltaTime_ += (engine::Time::unscaledDeltaTime() - deltaTime_) * 0.1f; }

}  // namespace FC::Tool
