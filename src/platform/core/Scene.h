// Scene: a scene of the build list, by index and name. Scenes are built in
// code: each name has a builder that makes its objects.
#pragma once

#include <string>

namespace engine {

struct Scene {
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return buildIndex >= 0; }
};

}  // namespace engine
