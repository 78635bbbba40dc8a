#include "platform/physics/CapsuleCollider.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
  shape().center = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  shape().radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  shape().height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Log::Warning("Physics: capsule direction " + std::to_string(direction) + " is not 0, 1 or 2; ignored");
    return;
  }
  shape().direction = static_cast<CapsuleAxis>(direction);
  ShapeChanged();
}

}  // namespace engine
