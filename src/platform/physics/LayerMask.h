// Layer names and masks of the running game's layer table (Physics::layers()):
// static shortcuts for the game code that looks layers up by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string_view LayerToName(int layer);
  static int32_t GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int32_t GetMask(Names... names) {
    return GetMask({std::string_view(names)...});
  }
};

}  // namespace engine
