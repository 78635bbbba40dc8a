/*
 * Holds the single ShowMask hook, with a default that ignores its argument so that callers need no
 * check before the window subsystem installs its own.
 */
#include "framework/links/WindowLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace Zek::link {
namespace {

WindowLink::Hooks MakeWindowLinkDefaults() {
  WindowLink::Hooks h;
  h.ShowMask = engine::StandIn("framework/links/WindowLink.h:ShowMask", [](bool) {});
  return h;
}

const engine::ResetRegistry::Entry kWindowLinkReset("WindowLink", &WindowLink::Reset);

}  // namespace

WindowLink::Hooks& WindowLink::Get() {
  static Hooks hooks = MakeWindowLinkDefaults();
  return hooks;
}

// Drops an installed hook, which must then be installed again.
void WindowLink::Reset() { Get() = MakeWindowLinkDefaults(); }

}  // namespace Zek::link
