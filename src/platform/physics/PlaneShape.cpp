/*
 * Flattens colliders and query shapes onto the ground plane and answers point, distance and ray
 * questions about them with Box2D's geometry. The factories set kind_, fill the Box2D member that
 * goes with it and call Finish for the bounds; FromCollider checks and scales its input, calls one
 * of them and then adds the height range. The queries switch on kind_ to choose the member to
 * read. Vertices are stored in world coordinates, so the Box2D calls pass PlaneIdentity as their
 * transform.
 */
#include "platform/physics/PlaneShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Finite(const Vector3& v) { return v.IsFinite(); }
bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Ray against one Box2D shape given in world coordinates.
bool ShapeRay(const b2Shape& shape, b2Vec2 origin, b2Vec2 dir, float length, float& distance, b2Vec2& normal) {
  // Box2D reports a hit as a fraction of the segment from p1 to p2, so dir must be a unit vector
  // for the result to be a distance: length 10 and fraction 0.25 give 2.5.
  b2RayCastInput input;
  input.p1 = origin;
  input.p2 = origin + length * dir;
  input.maxFraction = 1.0f;
  b2RayCastOutput output;
  if (!shape.RayCast(&output, input, PlaneIdentity(), 0)) return false;
  distance = output.fraction * length;
  normal = output.normal;
  return true;
}

}  // namespace

// A yaw of 90 degrees turns forward to world +x: atan2(1, 0) is pi/2 and the result is -pi/2.
float PlaneAngle(const Quaternion& rotation) {
  Vector3 f = rotation * Vector3::Forward();
  float yaw;
  // Near the vertical both components are almost zero and atan2 would turn rounding noise into a
  // yaw.
  if (f.x * f.x + f.z * f.z > kEpsilon) {
    yaw = std::atan2(f.x, f.z);
  } else {
    // Looking straight up or down: the right vector still carries the yaw.
    Vector3 r = rotation * Vector3::Right();
    yaw = std::atan2(-r.z, r.x);
  }
  // A heading turns +z toward +x (clockwise seen from +y); Box2D angles turn
  // plane x toward plane y, and plane y is world z, so the sign flips.
  return -yaw;
}

// The copy constructor goes through here too, so a field added to the class must be added to this
// list or copies lose it.
PlaneShape& PlaneShape::operator=(const PlaneShape& other) {
  if (this == &other) return *this;
  kind_ = other.kind_;
  center_ = other.center_;
  aabb_ = other.aabb_;
  yCenter_ = other.yCenter_;
  yExtent_ = other.yExtent_;
  poly_ = other.poly_;
  circle_ = other.circle_;
  edge_ = other.edge_;
  return *this;
}

float PlaneShape::radius() const {
  switch (kind_) {
    case Kind::Circle:
      return circle_.m_radius;
    case Kind::Capsule:
      return edge_.m_radius;
    case Kind::Box:
    case Kind::None:
      break;
  }
  return 0.0f;
}

// A capsule answers with edge_, whose radius rounds the segment, not with poly_, which lacks the
// round ends. An empty shape gives a polygon without vertices, so test empty() first.
const b2Shape& PlaneShape::shape() const {
  switch (kind_) {
    case Kind::Circle:
      return circle_;
    case Kind::Capsule:
      return edge_;
    case Kind::Box:
    case Kind::None:
      break;
  }
  return poly_;
}

b2DistanceProxy PlaneShape::Proxy() const {
  b2DistanceProxy proxy;
  // The proxy points at the vertices inside this object instead of copying them, so it must not
  // outlive the shape.
  proxy.Set(&shape(), 0);
  return proxy;
}

PlaneShape PlaneShape::Circle(b2Vec2 center, float radius) {
  PlaneShape s;
  s.kind_ = Kind::Circle;
  s.circle_.m_p = center;
  s.circle_.m_radius = radius;
  s.center_ = center;
  s.Finish();
  return s;
}

PlaneShape PlaneShape::Box(b2Vec2 center, float halfX, float halfY, float angle) {
  PlaneShape s;
  s.kind_ = Kind::Box;
  s.poly_.SetAsBox(halfX, halfY, center, angle);
  // Box2D pads polygons with a skin for its solver; queries want the exact box.
  s.poly_.m_radius = 0.0f;
  s.center_ = center;
  // The bounds include the polygon's radius, so it has to be zeroed before this call.
  s.Finish();
  return s;
}

PlaneShape PlaneShape::Capsule(b2Vec2 p1, b2Vec2 p2, float radius) {
  b2Vec2 axis = p2 - p1;
  float length = axis.Length();
  // Below Box2D's polygon weld tolerance the middle rectangle would be
  // degenerate, so such a capsule is its circle.
  if (length < 2.0f * b2_linearSlop) return Circle(0.5f * (p1 + p2), radius);
  PlaneShape s;
  s.kind_ = Kind::Capsule;
  s.edge_.SetTwoSided(p1, p2);
  s.edge_.m_radius = radius;
  s.center_ = 0.5f * (p1 + p2);
  // The rectangle stops at the end centres. Ends (0,0) and (4,0) with radius 1 give x 0 to 4, y -1
  // to 1, while the bounds, taken from edge_, run from x -1 to 5.
  s.poly_.SetAsBox(0.5f * length, radius, s.center_, std::atan2(axis.y, axis.x));
  s.poly_.m_radius = 0.0f;
  s.Finish();
  return s;
}

// Reads the member that shape() picks, so kind_, the geometry and the radius must be set before.
void PlaneShape::Finish() { shape().ComputeAABB(&aabb_, PlaneIdentity(), 0); }

bool PlaneShape::FromCollider(const ColliderShape& shape, const ColliderPose& pose, PlaneShape& out, std::string& why) {
  // Resetting first means that each early return below leaves an empty shape. `why` is written on
  // errors but not cleared here, so pass it in empty to tell a sizeless shape from a bad one.
  out = PlaneShape();
  if (!Finite(pose.position) || !Finite(pose.rotation) || !Finite(pose.scale)) {
    why = "non-finite position, rotation or scale";
    return false;
  }
  if (!Finite(shape.center)) {
    why = "non-finite centre";
    return false;
  }
  // Sizes use the absolute scale, while the centre keeps its sign so that a mirrored object
  // mirrors its offset. With scale.x -2, a centre at x 1 moves to -2 and a width of 3 becomes a
  // half width of 3.
  Vector3 s{std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)};
  Vector3 worldCenter = pose.position + pose.rotation * Vector3::Scale(pose.scale, shape.center);
  b2Vec2 c = ToPlane(worldCenter);
  // Balls and upright capsules do not turn on the plane: their yaw is not
  // needed (this runs for every moved collider on every sync).

  switch (shape.kind) {
    case ShapeKind::Box: {
      const Vector3& z = shape.size;
      if (!Finite(z) || z.x < 0 || z.z < 0 || z.y < 0) {
        why = "box size must not be negative";
        return false;
      }
      float hx = 0.5f * z.x * s.x;
      float hz = 0.5f * z.z * s.z;
      if (!(hx > 0) || !(hz > 0)) return false;  // no width or depth: an empty shape
      out = Box(c, hx, hz, PlaneAngle(pose.rotation));
      // Set after the assignment above, which overwrites all fields of out. A zero height is
      // accepted and gives an extent of 0.
      out.yExtent_ = 0.5f * z.y * s.y;
      break;
    }
    case ShapeKind::Sphere: {
      float r = shape.radius * std::max({s.x, s.y, s.z});
      if (!std::isfinite(shape.radius) || shape.radius < 0 || !std::isfinite(r)) {
        why = "sphere radius must not be negative";
        return false;
      }
      if (!(r > 0)) return false;  // no radius: an empty shape
      out = Circle(c, r);
      out.yExtent_ = r;
      break;
    }
    case ShapeKind::Capsule: {
      if (!std::isfinite(shape.radius) || shape.radius < 0 || !std::isfinite(shape.height) || shape.height < 0) {
        why = "capsule radius and height must not be negative";
        return false;
      }
      float r;
      float h;
      b2Vec2 axis{0, 0};
      switch (shape.direction) {
        case CapsuleAxis::X:
          r = shape.radius * std::max(s.y, s.z);
          h = shape.height * s.x;
          axis = b2Mul(b2Rot(PlaneAngle(pose.rotation)), b2Vec2(1, 0));
          break;
        case CapsuleAxis::Z:
          r = shape.radius * std::max(s.x, s.y);
          h = shape.height * s.z;
          axis = b2Mul(b2Rot(PlaneAngle(pose.rotation)), b2Vec2(0, 1));
          break;
        case CapsuleAxis::Y:
        default:
          r = shape.radius * std::max(s.x, s.z);
          h = shape.height * s.y;
          break;
      }
      if (!std::isfinite(r)) {
        why = "capsule radius must be finite";
        return false;
      }
      if (!(r > 0)) return false;  // no radius: an empty shape
      // The height includes the round ends: height 2 and radius 0.5 leave end centres 0.5 either
      // side of c. When the height is under two radii the ends meet at c. An upright capsule has a
      // zero axis, so its ends also meet and Capsule returns a circle.
      float half = std::max(0.0f, 0.5f * h - r);
      out = Capsule(c - half * axis, c + half * axis, r);
      out.yExtent_ = shape.direction == CapsuleAxis::Y ? std::max(0.5f * h, r) : r;
      break;
    }
  }
  out.yCenter_ = worldCenter.y;
  return true;
}

bool PlaneShape::Contains(b2Vec2 p) const {
  switch (kind_) {
    case Kind::Box:
      return poly_.TestPoint(PlaneIdentity(), p);
    case Kind::Circle:
      return b2DistanceSquared(p, circle_.m_p) <= circle_.m_radius * circle_.m_radius;
    case Kind::Capsule: {
      b2Vec2 a = edge_.m_vertex1;
      b2Vec2 ab = edge_.m_vertex2 - a;
      // The divisor cannot be zero, because Capsule turns nearly coincident ends into a circle.
      // The clamp holds the nearest point on the segment: from (0,0) to (4,0), the point (6,1)
      // gives t 1.5, cut to 1.
      float t = std::clamp(b2Dot(p - a, ab) / b2Dot(ab, ab), 0.0f, 1.0f);
      return b2DistanceSquared(p, a + t * ab) <= edge_.m_radius * edge_.m_radius;
    }
    case Kind::None:
      break;
  }
  return false;
}

namespace {

float SegmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  // The ends must differ, or the division below is 0/0.
  b2Vec2 ab = b - a;
  float t = std::clamp(b2Dot(p - a, ab) / b2Dot(ab, ab), 0.0f, 1.0f);
  return b2Distance(p, a + t * ab);
}

}  // namespace

float PlaneShape::Distance(b2Vec2 p) const {
  switch (kind_) {
    case Kind::Box: {
      // Outside when beyond some edge: then the nearest edge point decides.
      bool inside = true;
      for (int32 i = 0; i < poly_.m_count; ++i)
        inside = inside && b2Dot(poly_.m_normals[i], p - poly_.m_vertices[i]) <= 0;
      if (inside) return 0.0f;
      // The smallest distance over the edges also covers the corners: for a box reaching from -1
      // to 1 on both axes, the point (4,5) is nearest to (1,1), at distance 5.
      float best = b2_maxFloat;
      for (int32 i = 0; i < poly_.m_count; ++i) {
        best = std::min(best, SegmentDistance(p, poly_.m_vertices[i], poly_.m_vertices[(i + 1) % poly_.m_count]));
      }
      return std::max(0.0f, best - poly_.m_radius);
    }
    case Kind::Circle:
      return std::max(0.0f, b2Distance(p, circle_.m_p) - circle_.m_radius);
    case Kind::Capsule:
      return std::max(0.0f, SegmentDistance(p, edge_.m_vertex1, edge_.m_vertex2) - edge_.m_radius);
    case Kind::None:
      break;
  }
  // An empty shape answers 0 as well, the same as a point inside; empty() tells the two apart.
  return 0.0f;
}

bool PlaneShape::RayCast(b2Vec2 origin, b2Vec2 dir, float length, float& distance, b2Vec2& normal) const {
  switch (kind_) {
    case Kind::Box:
      return ShapeRay(poly_, origin, dir, length, distance, normal);
    case Kind::Circle:
      return ShapeRay(circle_, origin, dir, length, distance, normal);
    case Kind::Capsule: {
      // The capsule is the union of its middle rectangle and its two end circles.
      bool hit = false;
      // Each part reports into d and n, so a farther hit on a later part does not overwrite the
      // nearest one found so far.
      float d;
      b2Vec2 n;
      if (ShapeRay(poly_, origin, dir, length, d, n)) {
        hit = true;
        distance = d;
        normal = n;
      }
      b2CircleShape end;
      end.m_radius = edge_.m_radius;
      for (b2Vec2 p : {edge_.m_vertex1, edge_.m_vertex2}) {
        end.m_p = p;
        // From outside, a ray at a round end meets the circle before the rectangle's short side.
        // With ends (0,0) and (4,0), radius 1 and a ray from (-5,0) along +x, the rectangle gives
        // 5 and the circle's 4 replaces it.
        if (ShapeRay(end, origin, dir, length, d, n) && (!hit || d < distance)) {
          hit = true;
          distance = d;
          normal = n;
        }
      }
      return hit;
    }
    case Kind::None:
      break;
  }
  return false;
}

const b2Transform& PlaneIdentity() {
  // Built once on first use; SetIdentity is needed because b2Transform's default constructor
  // leaves its members unset.
  static const b2Transform xf = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  return xf;
}

}  // namespace engine
