/*
 * Keeps the replaceable table through which a run reaches the screens around it. Get() creates it
 * with inert defaults on first use, and Reset(), also passed to the reset registry, overwrites it
 * with them.
 */
#include "battle/links/ScreenLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
ScreenLink::Hooks Defaults() {
  // PlayCutScene takes its end action by value and drops it uncalled, so no step the run depends
  // on may sit only there.
  ScreenLink::Hooks h;
  // ---- The cut-scene and the power display ----
  h.PlayCutScene = engine::StandIn("battle/links/ScreenLink.h:PlayCutScene",
                                   [](engine::GameObject*, std::function<void()>, int, int) {});
  h.InitPowerUpdate =
      engine::StandIn("battle/links/ScreenLink.h:InitPowerUpdate", [](engine::GameObject*, int64_t, int64_t) {});
  // ---- The currency bar ----
  h.CurrencyBarOpen = engine::StandIn("battle/links/ScreenLink.h:CurrencyBarOpen", [] { return false; });
  h.PlayGoldFly = engine::StandIn("battle/links/ScreenLink.h:PlayGoldFly", [](int64_t) {});
  return h;
}
const engine::ResetRegistry::Entry kScreenLinkReset("battle.ScreenLink", &ScreenLink::Reset);
}  // namespace

ScreenLink::Hooks& ScreenLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void ScreenLink::Reset() { Get() = Defaults(); }
