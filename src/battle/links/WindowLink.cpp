/*
 * Keeps the shared window-system hooks, starting from callbacks that do nothing, so battle code
 * can call through Get() before real handlers are assigned.
 */
#include "battle/links/WindowLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
WindowLink::Hooks Defaults() {
  WindowLink::Hooks h;
  h.ShowWindow = engine::StandIn("battle/links/WindowLink.h:ShowWindow", [](int) {});
  h.GameBegin = engine::StandIn("battle/links/WindowLink.h:GameBegin", [] {});
  h.GameOver = engine::StandIn("battle/links/WindowLink.h:GameOver", [] {});
  h.SendNotification =
      engine::StandIn("battle/links/WindowLink.h:SendNotification", [](const std::string&, const std::any&) {});
  // The default drops the end action without calling it, so steps placed in that action do not
  // run.
  h.PlayCutScene = engine::StandIn("battle/links/WindowLink.h:PlayCutScene",
                                   [](engine::GameObject*, std::function<void()>, int, int) {});
  h.InitPowerUpdate =
      engine::StandIn("battle/links/WindowLink.h:InitPowerUpdate", [](engine::GameObject*, int64_t, int64_t) {});
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.WindowLink", &WindowLink::Reset);
}  // namespace

WindowLink::Hooks& WindowLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Replaces the assigned handlers too; they have to be installed again after a reset.
void WindowLink::Reset() { Get() = Defaults(); }
