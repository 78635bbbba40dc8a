#include "battle/links/SideModeLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
SideModeLink::Hooks Defaults() {
  SideModeLink::Hooks h;
  // ---- From the run's own link (the parkour run) ----
  h.ParkourMoveX = engine::StandIn("battle/links/SideModeLink.h:ParkourMoveX", [] { return 0.0f; });
  h.ParkourRemainTime = engine::StandIn("battle/links/SideModeLink.h:ParkourRemainTime", [] { return 0.0f; });
  h.GetParkourRoomMapAttributes = engine::StandIn("battle/links/SideModeLink.h:GetParkourRoomMapAttributes",
                                                  [] { return std::vector<std::string>(); });
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.SideModeLink", &SideModeLink::Reset);
}  // namespace

SideModeLink::Hooks& SideModeLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void SideModeLink::Reset() { Get() = Defaults(); }
