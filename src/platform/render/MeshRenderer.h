// A mesh drawn with its materials; the top-down view shows its footprint:
// boxes, quads and custom meshes as their rotated rectangle, spheres and
// cylinders as discs, in the first material's "_Color".
#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<const Mesh> sharedMesh;

  void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const override;
};

}  // namespace engine
