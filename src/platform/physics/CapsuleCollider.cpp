/*
 * Setters store into the base class's shape and then call ShapeChanged, which reaches the
 * collision world only while the collider's id is valid, so values set before Awake wait in the
 * shape that Awake passes on.
 */
#include "platform/physics/CapsuleCollider.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/res/ComponentTypes.h"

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
  // A rejected value such as 3 keeps the old axis and leaves the world untouched; the check also
  // ensures that the cast below yields a named axis.
  if (direction < 0 || direction > 2) {
    Log::Warning("Physics: capsule direction " + std::to_string(direction) + " is not 0, 1 or 2; ignored");
    return;
  }
  shape().direction = static_cast<CapsuleAxis>(direction);
  ShapeChanged();
}

namespace {
const bool kCapsuleColliderRegistered = [] {
  ComponentTypes::Register<CapsuleCollider>("CapsuleCollider")
      .Field("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
      .Field("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
      .Field("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
      .Field("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
      .Field("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
  return true;
}();
}  // namespace

}  // namespace engine
