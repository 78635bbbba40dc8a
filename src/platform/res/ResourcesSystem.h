// Completes asynchronous resource loads in the engine's Update phase, and
// drops pending ones when the engine is reset. Installed at start-up.
#pragma once

#include "platform/core/EngineSystem.h"

namespace engine {

class ResourcesSystem : public EngineSystem {
 public:
  // Registers the system once and stamps requests with the engine's frame
  // count. Runs at start-up on its own.
  static void Install();

  void Update(float dt) override;
  void OnReset() override;
};

}  // namespace engine
