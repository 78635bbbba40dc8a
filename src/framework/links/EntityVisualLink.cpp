// The beam components' link to the entity layer, reset with the engine.
#include "framework/links/EntityVisualLink.h"

#include "platform/core/ResetRegistry.h"

namespace Zek::link {

namespace {
const engine::ResetRegistry::Entry kEntityVisualLinkReset("EntityVisualLink", &EntityVisualLink::Reset);
}  // namespace

EntityVisualLink::Hooks& EntityVisualLink::Get() {
  static Hooks hooks;
  return hooks;
}

void EntityVisualLink::Reset() { Get() = Hooks{}; }

}  // namespace Zek::link
