// Defaults of the map builder's hooks: a plain main-chapter run.
#include "maps/MapCreatorLink.h"

#include "maps/MapCreator.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

MapCreatorLink::Hooks Defaults() {
  MapCreatorLink::Hooks h;
  h.initEntity = engine::StandIn("maps/MapCreatorLink.h:initEntity",
                                 [](engine::GameObject&, const MapCreatorCreateData& d, RoomGenerateBase::RoomType) {
                                   if (d.entityid >= 3000 && d.entityid <= 4999) return 11;
                                   if (d.entityid >= 5000 && d.entityid <= 5999) return 21;
                                   return 0;
                                 });
  return h;
}

}  // namespace

MapCreatorLink::Hooks& MapCreatorLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void MapCreatorLink::Reset() { Get() = Defaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kMapCreatorLinkReset("maps.MapCreatorLink", &MapCreatorLink::Reset);
}  // namespace
