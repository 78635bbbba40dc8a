/*
 * Interns property names as integer ids and keeps the global floats and colors in maps keyed by
 * those ids. Calls that take a name go through PropertyToID first, so even a read or HasGlobal
 * hands out an id to a name not seen before. Floats and colors are separate maps, so one property
 * can hold both.
 */
#include "platform/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// ids and names mirror each other: names[ids[n]] is n. Neither ever shrinks, which keeps an id
// stable.
struct ShaderTables {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
  std::unordered_map<int, float> floats;
  std::unordered_map<int, Color> colors;
};

// Main-thread only, like all presentation state.
ShaderTables& Tables() {
  static ShaderTables tables;
  return tables;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
  ShaderTables& t = Tables();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  // Taken before the push_back so that the id is the name's index: the first name gets 0, the
  // second 1.
  int id = static_cast<int>(t.names.size());
  t.names.push_back(name);
  t.ids.emplace(name, id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  const ShaderTables& t = Tables();
  if (id < 0 || id >= static_cast<int>(t.names.size())) return none;
  return t.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
void Shader::SetGlobalFloat(int id, float value) { Tables().floats[id] = value; }
float Shader::GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }

float Shader::GetGlobalFloat(int id) {
  const auto& floats = Tables().floats;
  auto it = floats.find(id);
  return it == floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalColor(const std::string& name, Color value) { Tables().colors[PropertyToID(name)] = value; }

Color Shader::GetGlobalColor(const std::string& name) {
  const auto& colors = Tables().colors;
  auto it = colors.find(PropertyToID(name));
  return it == colors.end() ? Color::Clear() : it->second;
}

bool Shader::HasGlobal(const std::string& name) {
  int id = PropertyToID(name);
  return Tables().floats.count(id) > 0 || Tables().colors.count(id) > 0;
}

// Only values go; ids cached by callers still name the same property.
void Shader::ClearGlobals() {
  Tables().floats.clear();
  Tables().colors.clear();
}

}  // namespace engine
