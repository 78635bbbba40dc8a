// Hooks Input into the engine frame: the down/up edges and ended touches are
// cleared at the end of each frame, and an engine reset releases everything.
#pragma once

#include "platform/core/EngineSystem.h"

namespace engine {

class InputSystem : public EngineSystem {
 public:
  // Registers the one input system with the engine (once; later calls do
  // nothing).
  static void Install();

  void EndOfFrame() override;
  void OnReset() override;
};

}  // namespace engine
