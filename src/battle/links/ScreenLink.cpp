#include "battle/links/ScreenLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
ScreenLink::Hooks Defaults() {
  ScreenLink::Hooks h;
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.ScreenLink", &ScreenLink::Reset);
}  // namespace

ScreenLink::Hooks& ScreenLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void ScreenLink::Reset() { Get() = Defaults(); }
