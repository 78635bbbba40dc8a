#include "battle/links/SideModeLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
SideModeLink::Hooks Defaults() {
  SideModeLink::Hooks h;
  // ---- Asked by the entities ----
  h.AddPickedSurvivorGold = engine::StandIn("battle/links/SideModeLink.h:AddPickedSurvivorGold", [](int32_t) {});
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.SideModeLink", &SideModeLink::Reset);
}  // namespace

SideModeLink::Hooks& SideModeLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void SideModeLink::Reset() { Get() = Defaults(); }
