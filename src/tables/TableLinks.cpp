/*
 * Keeps the one set of hooks through which table code questions the running game. The set starts
 * with defaults, and the game's modules overwrite single members through Get.
 */
#include "tables/TableLinks.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace TableTool {

namespace {

TableLinks::Hooks MakeTableLinksDefaults() {
  TableLinks::Hooks h;
  h.IsEnterSurvivor = engine::StandIn("tables/TableLinks.h:IsEnterSurvivor", [] { return false; });
  h.GetBullet = engine::StandIn("tables/TableLinks.h:GetBullet", [](BulletLayer) { return 0; });
  h.GetLanguageByTID =
      engine::StandIn("tables/TableLinks.h:GetLanguageByTID", [](std::string_view id) { return std::string(id); });
  h.TablesLoaded = engine::StandIn("tables/TableLinks.h:TablesLoaded", [] {});
  h.HasBulletTemplate = engine::StandIn("tables/TableLinks.h:HasBulletTemplate", [](int32_t) { return true; });
  return h;
}

const engine::ResetRegistry::Entry kTableLinksReset("TableLinks", &TableLinks::Reset);

}  // namespace

// Built on the first call, so it can be used during static initialisation.
TableLinks::Hooks& TableLinks::Get() {
  static Hooks hooks = MakeTableLinksDefaults();
  return hooks;
}

// Assigns into the same object: references from Get stay valid, but installed hooks are replaced.
void TableLinks::Reset() { Get() = MakeTableLinksDefaults(); }

}  // namespace TableTool
