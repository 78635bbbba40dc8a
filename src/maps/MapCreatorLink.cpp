// Defaults of the map builder's hooks: a plain main-chapter run.
#include "maps/MapCreatorLink.h"

#include "platform/core/ResetRegistry.h"

MapCreatorLink::Hooks& MapCreatorLink::Get() {
  static Hooks hooks;
  return hooks;
}

void MapCreatorLink::Reset() { Get() = Hooks(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kMapCreatorLinkReset("maps.MapCreatorLink", &MapCreatorLink::Reset);
}  // namespace
