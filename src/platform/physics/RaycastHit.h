// One hit of a query through the Physics API: the collider, the distance
// along the cast, and the world point and normal of the hit.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  float distance = 0;
  Vector3 point;
  Vector3 normal;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace engine
