// The table of the 32 physics layers: a name per layer (filled by the game's
// settings), name <-> number lookups, 32-bit masks and the matrix that says
// which layer pairs may touch in the contact step.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  // Layer 0 is named "Default"; every other layer starts unnamed and every
  // pair of layers starts colliding.
  PhysicsLayers();

  // An empty name clears the layer. Out-of-range layers are reported and ignored.
  void SetLayerName(int layer, std::string_view name);
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // "" for an unnamed or out-of-range layer.
  const std::string& LayerToName(int layer) const;
  // Bits of the named layers; unknown names are reported and add nothing.
  int32_t GetMask(std::initializer_list<std::string_view> names) const;

  // Symmetric: ignoring (a, b) also ignores (b, a).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // True when colliders on layers a and b may touch. Out-of-range layers never do.
  bool Collides(int a, int b) const {
    return a >= 0 && a < kCount && b >= 0 && b < kCount && ((collides_[a] >> b) & 1u) != 0;
  }

  // Back to the state of a fresh table.
  void Reset();

  // Names the layers from a settings file's JSON:
  //   { "layers": [ { "layer": 8, "name": "Player" }, ... ],
  //     "ignoreCollisions": [ ["Bullet", "Goods"], ... ] }
  // (the second list optional, by name). The table is reset first. False,
  // with the cause in `error` and the table as it was, for a layer outside
  // 0-31, a layer or name given twice, an unknown name or key.
  bool ReadSettings(std::string_view json, std::string* error);
  // The same from a text resource ("Settings/PhysicsLayers"); a missing or
  // bad file is reported and leaves the table as it was.
  bool LoadSettings(std::string_view resourcePath);

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> collides_{};
};

}  // namespace engine
