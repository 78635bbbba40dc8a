#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
  shape().center = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  shape().size = size;
  ShapeChanged();
}

}  // namespace engine
