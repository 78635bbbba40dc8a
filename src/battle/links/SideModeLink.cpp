#include "battle/links/SideModeLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
SideModeLink::Hooks Defaults() {
  SideModeLink::Hooks h;
  // From the battle's stage-table link.
  h.GetSurvivorTotalWave =
      engine::StandIn("battle/links/SideModeLink.h:GetSurvivorTotalWave", [](int32_t) { return 0; });
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.SideModeLink", &SideModeLink::Reset);
}  // namespace

SideModeLink::Hooks& SideModeLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void SideModeLink::Reset() { Get() = Defaults(); }
