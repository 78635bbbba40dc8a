/*
 * Stores the sphere's centre and radius in the collider's shared shape record, follows each write
 * with ShapeChanged, and registers the fields by name during static initialisation.
 */
#include "platform/physics/SphereCollider.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
  shape().center = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  // Stored unchecked; PlaneShape::FromCollider refuses a negative or non-finite radius.
  shape().radius = radius;
  ShapeChanged();
}

namespace {
const bool kSphereColliderRegistered = [] {
  ComponentTypes::Register<SphereCollider>("SphereCollider")
      .Field("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
      .Field("center", &SphereCollider::center, &SphereCollider::SetCenter)
      .Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
  return true;
}();
}  // namespace

}  // namespace engine
