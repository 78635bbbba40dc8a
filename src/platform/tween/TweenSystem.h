// Advances the tweens once per frame in the engine's Update phase (after the
// components' Update), by Time::deltaTime or, for unscaled tweens,
// Time::unscaledDeltaTime. Installed with the engine at start-up; an engine
// reset drops every tween without callbacks.
#pragma once

#include "platform/core/EngineSystem.h"

namespace engine {

class TweenSystem : public EngineSystem {
 public:
  // Registers the system once and stamps new tweens with the engine's frame
  // count. Runs at start-up on its own; call it again after pointing the
  // tweens at another clock (tests).
  static void Install();

  void Update(float dt) override;
  void OnReset() override;
};

}  // namespace engine
