#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
  shape().center = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  shape().radius = radius;
  ShapeChanged();
}

}  // namespace engine
