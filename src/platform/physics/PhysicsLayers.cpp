#include "platform/physics/PhysicsLayers.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

PhysicsLayers::PhysicsLayers() { Reset(); }

void PhysicsLayers::Reset() {
  for (auto& name : names_) name.clear();
  names_[0] = "Default";
  collides_.fill(0xFFFFFFFFu);
}

void PhysicsLayers::SetLayerName(int layer, std::string_view name) {
  if (!InRange(layer)) {
    Log::Warning("Physics: layer " + std::to_string(layer) + " is out of range 0-31; name not set");
    return;
  }
  names_[layer] = std::string(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  static const std::string kNone;
  return InRange(layer) ? names_[layer] : kNone;
}

int32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("Physics: no layer named \"" + std::string(name) + "\" for a mask");
      continue;
    }
    mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) {
    Log::Warning("Physics: layer collision " + std::to_string(a) + "/" + std::to_string(b) + " is out of range 0-31");
    return;
  }
  if (ignore) {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const {
  if (!InRange(a) || !InRange(b)) return false;
  return !Collides(a, b);
}

}  // namespace engine
