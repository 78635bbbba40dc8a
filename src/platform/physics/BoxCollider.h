// A box collider: centre and size in the object's space. Only the x and z
// extents matter on the ground plane; y gives the bounds their height.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::Box) {}

  Vector3 center() const { return shape().center; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return shape().size; }
  // Zero or negative x/z sizes are reported and leave the collider out of
  // queries and contacts until fixed.
  void SetSize(Vector3 size);
};

}  // namespace engine
