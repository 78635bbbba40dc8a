/*
 * Forwards each static lookup to the table Physics::layers() returns at the time of the call, so
 * no names or masks are cached here.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return Physics::layers().NameToLayer(name); }
std::string_view LayerMask::LayerToName(int layer) { return Physics::layers().LayerToName(layer); }
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) { return Physics::layers().GetMask(names); }

}  // namespace engine
