/*
 * Answers the battle's questions about survivor, parkour and dungeon modes through one shared
 * table of callables, plus one set of drop counters kept beside it. Get() builds the table on
 * first use, and a side mode takes over by assigning members. The counters live outside the table,
 * so Reset() has to restore both.
 */
#include "battle/links/SideModeLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
// One set of counters for the whole process, created on first use with all fields 0.
SurvivorDropCounters& Counters() {
  static SurvivorDropCounters counters;
  return counters;
}

SideModeLink::Hooks SideModeLinkDefaults() {
  SideModeLink::Hooks h;
  // ---- The parkour run ----
  h.ParkourMoveX = engine::StandIn("battle/links/SideModeLink.h:ParkourMoveX", [] { return 0.0f; });
  h.ParkourRemainTime = engine::StandIn("battle/links/SideModeLink.h:ParkourRemainTime", [] { return 0.0f; });
  h.GetParkourRoomMapAttributes = engine::StandIn("battle/links/SideModeLink.h:GetParkourRoomMapAttributes",
                                                  [] { return std::vector<std::string>(); });
  // ---- Survivor runs and the partner ----
  h.SurvivorInit = engine::StandIn("battle/links/SideModeLink.h:SurvivorInit", [] {});
  h.SurvivorDeInit = engine::StandIn("battle/links/SideModeLink.h:SurvivorDeInit", [] {});
  h.SurvivorCurrentRoomID = engine::StandIn("battle/links/SideModeLink.h:SurvivorCurrentRoomID",
                                            []() -> std::optional<int32_t> { return std::nullopt; });
  // ---- Survivor gold ----
  h.AddPickedSurvivorGold = engine::StandIn("battle/links/SideModeLink.h:AddPickedSurvivorGold", [](int32_t) {});
  // ---- The monsters' drops and scaling ----
  h.CurrentWave =
      engine::StandIn("battle/links/SideModeLink.h:CurrentWave", [] { return std::optional<MonsterWave>(); });
  h.WaveAttributes = engine::StandIn("battle/links/SideModeLink.h:WaveAttributes",
                                     [] { return std::optional<std::vector<std::string>>(); });
  h.IsFinalWave = engine::StandIn("battle/links/SideModeLink.h:IsFinalWave", [] { return false; });
  // The explicit reference return type matters: a plain lambda would deduce a copy. Callers change
  // the shared counters directly, so raising hpDropCount from 0 to 1 is seen as 1 by the next
  // caller.
  h.SurvivorCounters = engine::StandIn("battle/links/SideModeLink.h:SurvivorCounters",
                                       []() -> SurvivorDropCounters& { return Counters(); });
  h.DropBombs = engine::StandIn("battle/links/SideModeLink.h:DropBombs", [] { return std::vector<int32_t>{}; });
  h.DropAgentias = engine::StandIn("battle/links/SideModeLink.h:DropAgentias", [] { return std::vector<int32_t>{}; });
  // ---- The hero's drones ----
  // ---- The map builder ----
  h.ParkourRoomStartX = engine::StandIn("battle/links/SideModeLink.h:ParkourRoomStartX", [] { return 0.0f; });
  h.ParkourSprint = engine::StandIn("battle/links/SideModeLink.h:ParkourSprint", [] { return false; });
  h.OpenParkourDoor = engine::StandIn("battle/links/SideModeLink.h:OpenParkourDoor", [] {});
  h.HasParkourScroll = engine::StandIn("battle/links/SideModeLink.h:HasParkourScroll", [] { return false; });
  h.SetParkourPieces = engine::StandIn("battle/links/SideModeLink.h:SetParkourPieces",
                                       [](engine::GameObject*, engine::GameObject*, engine::GameObject*) {});
  h.InitParkourPieces = engine::StandIn("battle/links/SideModeLink.h:InitParkourPieces", [] {});
  h.MapModeStep = engine::StandIn("battle/links/SideModeLink.h:MapModeStep", [](const std::string&) {});
  return h;
}
const engine::ResetRegistry::Entry kSideModeLinkReset("battle.SideModeLink", &SideModeLink::Reset);
}  // namespace

SideModeLink::Hooks& SideModeLink::Get() {
  static Hooks hooks = SideModeLinkDefaults();
  return hooks;
}

// The counters are cleared in place, so references handed out earlier stay valid and read 0.
// Rebuilding the table alone would leave old counts, as the new default returns the same object.
// Counters that a side mode keeps in its own storage are not touched here.
void SideModeLink::Reset() {
  Counters() = SurvivorDropCounters{};
  Get() = SideModeLinkDefaults();
}
