// A capsule collider: centre, radius, height (end to end) and direction (the
// axis in the object's space: 0 = x, 1 = y, 2 = z). Lying along x or z it is
// a rounded segment on the ground plane; standing along y it is a circle.
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ShapeKind::Capsule) {}

  Vector3 center() const { return shape().center; }
  void SetCenter(Vector3 center);
  float radius() const { return shape().radius; }
  void SetRadius(float radius);
  float height() const { return shape().height; }
  void SetHeight(float height);
  int direction() const { return static_cast<int>(shape().direction); }
  // Values outside 0-2 are reported and ignored.
  void SetDirection(int direction);
};

}  // namespace engine
