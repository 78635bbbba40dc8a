/*
 * Keeps one process-wide list of layers whose order is the drawing order, and translates between
 * names, ids and positions by linear search. SetLayers replaces the list and the other calls read
 * it. The list is never empty, and the fallbacks to front() rely on that.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct LayerTable {
  std::vector<SortingLayer> layers{{"Default", 0}};
  // Unknown names already reported, so a lookup repeated every frame logs once.
  std::vector<std::string> warned;
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

}  // namespace

void SortingLayers::SetLayers(const std::vector<std::string>& names) {
  LayerTable& t = Table();
  t.layers.clear();
  // A new list starts the reporting afresh: a name still missing is warned about again.
  t.warned.clear();
  for (const std::string& n : names) {
    if (std::any_of(t.layers.begin(), t.layers.end(), [&](const SortingLayer& l) { return l.name == n; })) continue;
    // The id is the count of layers kept so far, so a skipped duplicate leaves no gap: A, B, A, C
    // gives A 0, B 1, C 2.
    t.layers.push_back({n, static_cast<int>(t.layers.size())});
  }
  if (t.layers.empty()) t.layers.push_back({"Default", 0});
}

const std::vector<SortingLayer>& SortingLayers::layers() { return Table().layers; }

int SortingLayers::firstLayerID() { return Table().layers.front().id; }

int SortingLayers::NameToID(const std::string& name) {
  LayerTable& t = Table();
  for (const SortingLayer& l : t.layers)
    if (l.name == name) return l.id;
  if (std::find(t.warned.begin(), t.warned.end(), name) == t.warned.end()) {
    t.warned.push_back(name);
    Log::Warning("Sorting layer '" + name + "' does not exist; using '" + t.layers.front().name + "'");
  }
  return t.layers.front().id;
}

const std::string& SortingLayers::IDToName(int id) {
  const LayerTable& t = Table();
  for (const SortingLayer& l : t.layers)
    if (l.id == id) return l.name;
  return t.layers.front().name;
}

bool SortingLayers::IsValid(int id) {
  const auto& layers = Table().layers;
  return std::any_of(layers.begin(), layers.end(), [id](const SortingLayer& l) { return l.id == id; });
}

int SortingLayers::GetLayerValueFromID(int id) {
  const auto& layers = Table().layers;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].id == id) return static_cast<int>(i);
  return 0;
}

}  // namespace engine
