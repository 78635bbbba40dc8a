// What a solid contact tells each side: the other collider and its body, the
// contact point and normal, and how fast the two approach.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  Vector3 point;                   // where the shapes touch (filled on enter)
  Vector3 normal;                  // unit, from the other collider toward this one
  Vector3 relativeVelocity;        // this body's velocity minus the other's

  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
