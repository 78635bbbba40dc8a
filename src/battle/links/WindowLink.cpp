#include "battle/links/WindowLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
WindowLink::Hooks Defaults() {
  WindowLink::Hooks h;
  h.ShowWindow = [](int) {};
  h.GameBegin = [] {};
  h.GameOver = [] {};
  h.SendNotification = [](const std::string&, const std::any&) {};
  h.PlayCutScene = [](engine::GameObject*, std::function<void()>, int, int) {};
  h.InitPowerUpdate = [](engine::GameObject*, int64_t, int64_t) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.WindowLink", &WindowLink::Reset);
}  // namespace

WindowLink::Hooks& WindowLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void WindowLink::Reset() { Get() = Defaults(); }
