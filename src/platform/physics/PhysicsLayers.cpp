/*
 * Holds a name for each layer and a 32-bit row of the layers it collides with, kept symmetric by
 * writing both rows of a pair. Settings are parsed into a separate table that replaces this one
 * only once the whole text is accepted, so a refused file changes nothing. LoadSettings fetches
 * the text, passes it to ReadSettings and logs the cause of a refusal.
 */
#include "platform/physics/PhysicsLayers.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"

namespace engine {
namespace {

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

PhysicsLayers::PhysicsLayers() { Reset(); }

void PhysicsLayers::Reset() {
  for (auto& name : names_) name.clear();
  names_[0] = "Default";
  // All bits are set, the diagonal included, so a layer also collides with itself until that pair
  // is ignored.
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
  // Unnamed layers hold empty strings, so without this check "" would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (names_[i] == name) return i;
  }
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  // Static, because a reference to it is returned and must stay valid after the call.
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
    // Unsigned, so that layer 31 can use the top bit; a mask with it becomes negative as int32_t.
    // Layers 0 and 8 together give 1 + 256 = 257.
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
    // Collides(a, b) reads only row a, so both rows must change: ignoring 8 and 3 clears bit 3 of
    // row 8 and bit 8 of row 3.
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const {
  // Out of range gives false here and in Collides too, so the two are opposites only for valid
  // layers.
  if (!InRange(a) || !InRange(b)) return false;
  return !Collides(a, b);
}

bool PhysicsLayers::ReadSettings(std::string_view text, std::string* error) {
  using Json = nlohmann::json;
  // The last argument turns exceptions off; malformed text yields a discarded value, tested next.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return false;
  }
  PhysicsLayers table;
  std::set<int> seen;
  for (const auto& [key, v] : j.items()) {
    if (key != "layers" && key != "ignoreCollisions") {
      *error = "unknown key \"" + key + "\"";
      return false;
    }
    if (!v.is_array()) {
      *error = "\"" + key + "\" is not a list";
      return false;
    }
  }
  for (const Json& entry : j.value("layers", Json::array())) {
    if (!entry.is_object() || !entry.contains("layer") || !entry["layer"].is_number_integer() ||
        !entry.contains("name") || !entry["name"].is_string() || entry.size() != 2) {
      *error = "a layer entry is not {\"layer\": number, \"name\": text}: " + entry.dump();
      return false;
    }
    int layer = entry["layer"].get<int>();
    std::string name = entry["name"].get<std::string>();
    if (layer < 0 || layer >= kCount) {
      *error = "layer " + std::to_string(layer) + " is not 0-31";
      return false;
    }
    // Layer 0 skips the name check because the fresh table already calls it "Default", and an
    // entry repeating that name would otherwise be refused.
    if (!seen.insert(layer).second || (layer != 0 && table.NameToLayer(name) >= 0) || name.empty()) {
      *error = "layer " + std::to_string(layer) + " \"" + name + "\" is given twice or has no name";
      return false;
    }
    table.names_[static_cast<size_t>(layer)] = name;
  }
  // Runs after all names are in, so a pair may use any layer whatever the order of the two keys in
  // the text.
  for (const Json& pair : j.value("ignoreCollisions", Json::array())) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      *error = "an ignored pair is not [name, name]: " + pair.dump();
      return false;
    }
    int a = table.NameToLayer(pair[0].get<std::string>());
    int b = table.NameToLayer(pair[1].get<std::string>());
    if (a < 0 || b < 0) {
      *error = "an ignored pair names an unknown layer: " + pair.dump();
      return false;
    }
    table.IgnoreLayerCollision(a, b);
  }
  *this = table;
  return true;
}

bool PhysicsLayers::LoadSettings(std::string_view resourcePath) {
  auto text = Resources::Load<TextAsset>(resourcePath);
  if (!text) {
    Log::Error("PhysicsLayers: no settings \"" + std::string(resourcePath) + "\"");
    return false;
  }
  std::string error;
  if (!ReadSettings(text->text(), &error)) {
    Log::Error("PhysicsLayers: settings \"" + std::string(resourcePath) + "\" refused: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
