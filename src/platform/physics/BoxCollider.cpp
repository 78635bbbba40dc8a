/*
 * Each setter writes into the shape kept by the base class and calls ShapeChanged, which hands the
 * whole shape to the collision world once Awake has given the collider an id.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
  shape().center = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  shape().size = size;
  ShapeChanged();
}

namespace {
const bool kBoxColliderRegistered = [] {
  ComponentTypes::Register<BoxCollider>("BoxCollider")
      .Field("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
      .Field("center", &BoxCollider::center, &BoxCollider::SetCenter)
      .Field("size", &BoxCollider::size, &BoxCollider::SetSize);
  return true;
}();
}  // namespace

}  // namespace engine
