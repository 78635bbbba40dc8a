// A sphere collider: centre and radius in the object's space; on the ground
// plane a circle whose radius is scaled by the largest axis of the scale.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::Sphere) {}

  Vector3 center() const { return shape().center; }
  void SetCenter(Vector3 center);
  float radius() const { return shape().radius; }
  void SetRadius(float radius);
};

}  // namespace engine
