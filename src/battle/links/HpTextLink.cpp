/*
 * Holds the one table of callbacks for the battle's HP texts: Get lends it out for calling and
 * installing, and Reset restores defaults that show nothing.
 */
#include "battle/links/HpTextLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
HpTextLink::Hooks Defaults() {
  HpTextLink::Hooks h;
  h.InUse = engine::StandIn("battle/links/HpTextLink.h:InUse", [](const std::string&) { return 0; });
  h.Show = engine::StandIn("battle/links/HpTextLink.h:Show",
                           [](const std::string&, EntityBase*, const std::string&, int64_t, const std::string&) {});
  // The default pool is an empty shared_ptr, so a caller must expect null until a real hook is
  // installed.
  h.MakePool =
      engine::StandIn("battle/links/HpTextLink.h:MakePool", [] { return std::shared_ptr<HpChangerManager>(); });
  h.MapCache = engine::StandIn("battle/links/HpTextLink.h:MapCache", [](HpChangerManager*) {});
  h.ReleaseInBattle = engine::StandIn("battle/links/HpTextLink.h:ReleaseInBattle", [](HpChangerManager*) {});
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.HpTextLink", &HpTextLink::Reset);
}  // namespace

HpTextLink::Hooks& HpTextLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

// Hooks installed earlier are dropped here.
void HpTextLink::Reset() { Get() = Defaults(); }
