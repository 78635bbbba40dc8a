// A mesh as the presentation layer keeps it: a name and the primitive shape
// with its local size, enough for the top-down view to draw a footprint.
#pragma once

#include <string>

#include "platform/core/MathTypes.h"

namespace engine {

enum class MeshShape : int { Box = 0, Sphere, Cylinder, Quad, Custom };

struct Mesh {
  std::string name;
  MeshShape shape = MeshShape::Box;
  Vector3 size = Vector3::One();  // local extent (diameter for spheres and cylinders)
  int subMeshCount = 1;
};

}  // namespace engine
