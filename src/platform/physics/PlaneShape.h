// A collider's or a query's shape placed in the world and flattened onto the
// ground plane (world x, z -> plane x, y): a box polygon, a circle, or a
// capsule (a segment with a radius). Wraps the Box2D shapes that the broad
// phase bounds, ray casts, overlap tests and shape casts work on.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <string>

#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PlaneShape {
 public:
  enum class Kind : uint8_t { None, Box, Circle, Capsule };

  PlaneShape() = default;
  // Shapes are copied by value; the Box2D shapes inside hold no pointers.
  PlaneShape(const PlaneShape& other) { *this = other; }
  PlaneShape& operator=(const PlaneShape& other);

  // Places a collider's shape by its pose. Returns false and leaves an empty
  // shape for a shape of no size (a zero width, depth or radius, or a zero
  // scale: legal, it meets nothing, `why` stays empty), and also with a
  // reason in `why` for a negative size or a non-finite pose.
  static bool FromCollider(const ColliderShape& shape, const ColliderPose& pose, PlaneShape& out, std::string& why);

  // Query shapes, already on the plane. The angle is Box2D's (counter-clockwise
  // radians from plane x).
  static PlaneShape Circle(b2Vec2 center, float radius);
  static PlaneShape Box(b2Vec2 center, float halfX, float halfY, float angle);
  // Two end centres and the radius; a capsule whose ends meet is a circle.
  static PlaneShape Capsule(b2Vec2 p1, b2Vec2 p2, float radius);

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  b2Vec2 center() const { return center_; }
  // The rounding radius of the shape's core (0 for a box).
  float radius() const;
  b2AABB aabb() const { return aabb_; }
  // World-space height range of the collider the shape came from.
  float heightCenter() const { return yCenter_; }
  float heightExtent() const { return yExtent_; }

  // The Box2D shape for b2TestOverlap and distance proxies.
  const b2Shape& shape() const;
  b2DistanceProxy Proxy() const;

  bool Contains(b2Vec2 p) const;
  // Distance from `p` to the shape's surface; 0 inside.
  float Distance(b2Vec2 p) const;
  // Ray from `origin` along unit `dir`, `length` long, from outside the shape.
  // Gives the distance to the first surface point and its outward normal.
  bool RayCast(b2Vec2 origin, b2Vec2 dir, float length, float& distance, b2Vec2& normal) const;

 private:
  void Finish();

  Kind kind_ = Kind::None;
  b2Vec2 center_{0, 0};
  b2AABB aabb_{};
  float yCenter_ = 0;
  float yExtent_ = 0;
  b2PolygonShape poly_;   // box, or a capsule's middle rectangle (for rays)
  b2CircleShape circle_;  // circle
  b2EdgeShape edge_;      // capsule core, radius in m_radius
};

// Ground-plane conversions: world (x, z) is plane (x, y).
inline b2Vec2 ToPlane(const Vector3& v) { return {v.x, v.z}; }
inline Vector3 FromPlane(b2Vec2 p, float y = 0) { return {p.x, y, p.y}; }
// Box2D's angle of a rotation's yaw (heading degrees clockwise from +z seen from above).
float PlaneAngle(const Quaternion& rotation);
// The identity placement, for Box2D calls on shapes already in world coordinates.
const b2Transform& PlaneIdentity();

}  // namespace engine
