// Advances every running web request once per frame, after the components'
// Update, so that a request sent in one frame can be seen done in a later one
// without any frame waiting on the network.
#pragma once

#include "platform/core/EngineSystem.h"

namespace engine {

class WebRequestSystem : public EngineSystem {
 public:
  // Registers the one system with the engine when it is not yet; sending a
  // request does this.
  static void Ensure();

  void Update(float dt) override;
};

}  // namespace engine
