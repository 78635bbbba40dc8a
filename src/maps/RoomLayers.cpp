// The project's physics layer numbers.
#include "maps/RoomLayers.h"

#include <utility>

#include "maps/ProjectLayers.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"

void RoomLayers::Install() {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  // Both halves must be free: a name already placed keeps its number, and a number already named
  // is not overwritten, which leaves that table name unset.
  for (const auto& [number, name] : ProjectLayers())
    if (layers.NameToLayer(name) < 0 && layers.LayerToName(number).empty()) layers.SetLayerName(number, name);
}

int RoomLayers::Layer(std::string_view name) { return engine::Physics::layers().NameToLayer(name); }
