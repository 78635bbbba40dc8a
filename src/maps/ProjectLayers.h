// The game project's physics layer settings: which engine layer number holds
// each named layer of the battle. Applied to the engine's layer table when
// the game starts (and by tests that build a world).
#pragma once

#include <string_view>
#include <utility>

namespace engine {
class PhysicsLayers;
}

class ProjectLayers {
 public:
  // (layer number, name) of every layer the game names.
  static const std::pair<int, std::string_view>* begin();
  static const std::pair<int, std::string_view>* end();

  // Names the layers in `layers`; layers the project does not name are left
  // as they are.
  static void Apply(engine::PhysicsLayers& layers);
  // Names them in the running game's layer table.
  static void Apply();
};
