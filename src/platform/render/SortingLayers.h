// The sorting layers, in drawing order (first drawn first). A name that is
// not a layer reads as the first layer, so a renderer never ends up outside
// the order. Ids stay the same when layers are added after them.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SortingLayer {
  std::string name;
  int id = 0;
};

class SortingLayers {
 public:
  // Replaces the layers; ids follow the given order. An empty list keeps
  // "Default" alone.
  static void SetLayers(const std::vector<std::string>& names);
  static const std::vector<SortingLayer>& layers();

  // Unknown names give the first layer's id (reported once per name).
  static int NameToID(const std::string& name);
  // Unknown ids give the first layer's name.
  static const std::string& IDToName(int id);
  static bool IsValid(int id);
  // The drawing position of a layer: 0 for the first; unknown ids draw as the first.
  static int GetLayerValueFromID(int id);
  static int firstLayerID();
};

}  // namespace engine
