#include "platform/net/WebRequestSystem.h"

#include "platform/core/Engine.h"
#include "platform/net/WebTransfers.h"

namespace engine {

void WebRequestSystem::Ensure() {
  // The engine is made first, so it outlives the system at exit.
  Engine& engine = Engine::Instance();
  static WebRequestSystem system;
  static bool registered = (engine.AddSystem(&system), true);
  (void)registered;
}

void WebRequestSystem::Update(float) { WebTransfers::Instance().Poll(); }

}  // namespace engine
