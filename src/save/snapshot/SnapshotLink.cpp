// The run snapshot's link to the run and the hero: one set of hooks, reset
// with the engine.
#include "save/snapshot/SnapshotLink.h"

#include "platform/core/ResetRegistry.h"
#include "save/equip/EquipOne.h"

namespace {
const engine::ResetRegistry::Entry kSnapshotLinkReset("SnapshotLink", &SnapshotLink::Reset);
}  // namespace

SnapshotLink::Hooks& SnapshotLink::Get() {
  static Hooks hooks;
  return hooks;
}

void SnapshotLink::Reset() { Get() = Hooks{}; }
