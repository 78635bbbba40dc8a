/*
 * Ties resource loading to the engine's frame loop, stamping requests and polling them with the
 * same frame counter.
 */
#include "platform/res/ResourcesSystem.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/res/Resources.h"

namespace engine {

void ResourcesSystem::Install() {
  // A repeated call adds no second system but sets the frame source again.
  static bool registered = false;
  if (!registered) {
    registered = true;
    Engine::Instance().AddSystem(std::make_unique<ResourcesSystem>());
  }
  Resources::SetFrameSource([] { return static_cast<long long>(Time::frameCount()); });
}

void ResourcesSystem::Update(float /*dt*/) { Resources::Poll(Time::frameCount()); }

void ResourcesSystem::OnReset() { Resources::DropPending(); }

namespace {
// The comma turns the void call into a bool initialiser.
const bool installed = (ResourcesSystem::Install(), true);
}  // namespace

}  // namespace engine
