// Plain values shared by the collision world and its callers: collider ids,
// shape descriptions and placements, query filters, hits and contact events.
// The world lives on the ground plane: world (x, z) is the plane, y is ignored.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "platform/core/MathTypes.h"

namespace engine {

inline constexpr int32_t kAllLayers = -1;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Names one collider of a world. `serial` is the creation order (never
// reused), `slot` the storage place; an id whose serial no longer matches its
// slot names a removed collider.
struct ColliderId {
  uint32_t slot = 0xFFFFFFFFu;
  uint32_t serial = 0;
  constexpr bool valid() const { return serial != 0; }
  constexpr bool operator==(const ColliderId&) const = default;
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// Axis of a capsule in the collider's own space, as the components number them.
enum class CapsuleAxis : uint8_t { X = 0, Y = 1, Z = 2 };

// A collider's shape in its object's space, before the transform is applied.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center;         // offset from the object's origin
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // sphere, capsule
  float height = 2.0f;    // capsule, end to end
  CapsuleAxis direction = CapsuleAxis::Y;
};

// The world transform a collider follows: position, rotation (only its yaw
// turns shapes on the plane) and lossy scale.
struct ColliderPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
};

// How a collider moves, which decides the contacts it takes part in.
enum class ColliderMotion : uint8_t {
  Static,     // no body: never in contact with another static collider
  Kinematic,  // body moved by its transform: trigger contacts only
  Dynamic,    // body with velocity: trigger and collision contacts
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

// What a query looks at: layers in the mask, triggers by the switch, and
// never the colliders named in `skip` (the caster's own).
struct QueryFilter {
  int32_t layerMask = kAllLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  std::span<const ColliderId> skip;
};

// One hit of a cast. Distance is along the query's direction in world units;
// a cast that starts inside a collider reports it at distance 0 with the
// cast's origin as the point and the reversed direction as the normal.
struct PhysicsHit {
  ColliderId collider;
  float distance = 0;
  Vector3 point;
  Vector3 normal;
};

enum class ContactKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

// One contact change between colliders a and b (a created before b). Point
// and normal (from a toward b) are filled for collision enters.
struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  ColliderId a;
  ColliderId b;
  Vector3 point;
  Vector3 normal;
};

}  // namespace engine
