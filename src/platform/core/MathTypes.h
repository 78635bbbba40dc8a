// Value types shared by the whole engine layer: vectors, quaternions, colours,
// rectangles and bounds. World space is y-up; the ground plane is (x, z); a
// yaw heading of a degrees points along (sin a, 0, cos a), so heading 0 is +z
// and 90 is +x. Angles are degrees at every interface.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Provides the plain float maths that positions, rotations, colours and box tests are built from.
// Values are copied and carry no shared state, so calls need no order, but the rotation operations
// assume quaternions of length one. Headings and Euler angles become quaternions through
// AngleAxis, are chained with the product, and are applied to vectors by the quaternion-vector
// operator. LookRotation goes from directions to a quaternion by way of a matrix, and EulerAngles
// goes back to degrees. Near-zero lengths are caught with kEpsilon before a division.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of the components with no tolerance, so results of different calculations can
  // differ in the last bit and compare unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // A vector too short to have a reliable direction gives zero instead of a division by almost
    // nothing. A NaN length also fails this test and gives zero.
    return m > kEpsilon ? *this / m : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // t is not clamped: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // The result has length one or is exactly zero, so callers that need a direction must handle
  // zero, as LookRotation does.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > kEpsilon ? *this / m : Vector3{};
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: Cross(Up, Forward) is Right, and swapping them gives
  // the opposite vector. LookRotation relies on this order for its axes.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Unit quaternion (x, y, z, w). Euler angles are applied z, then x, then y
// (roll, pitch, yaw), so Euler(0, a, 0) turns +z toward +x by a degrees.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // The right-hand rotation acts first: (a * b) * v equals a * (b * v). Swapping the factors
  // generally gives another rotation.
  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    // Holds for unit quaternions only; another length would distort the result. A 90 degree yaw,
    // about (0, 0.707, 0, 0.707), applied to (0, 0, 1) gives t = (1.414, 0, 0); t * w adds 1 to x
    // and the last cross product takes 1 from z, leaving (1, 0, 0).
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  // Compares components, not rotations: q and -q turn vectors alike but are unequal here.
  constexpr bool operator==(const Quaternion&) const = default;
  // Negating the vector part inverts a unit quaternion only, as there is no division by the
  // squared length.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Falls back to the identity because a zero quaternion is not a rotation.
    return m > kEpsilon ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
  }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // The quaternion takes half the angle because it acts twice on a vector. 90 degrees about up
    // gives sin 45 and cos 45, so (0, 0.707, 0, 0.707).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }
  static Quaternion Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vector3::Up()) * AngleAxis(pitch, Vector3::Right()) * AngleAxis(roll, Vector3::Forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Euler degrees in [0, 360), inverse of Euler().
  Vector3 EulerAngles() const {
    float sinPitch = 2.0f * (w * x - y * z);
    float pitch;
    float yaw;
    float roll;
    // Within about a quarter degree of straight up or down, yaw and roll turn about the same axis
    // and can't be told apart. Roll is set to 0 and yaw takes the whole turn: Euler(90, 30, 10)
    // reads back as (90, 20, 0). The branch also keeps a sine rounded past 1 away from asin, which
    // would return NaN.
    if (std::fabs(sinPitch) >= 0.99999f) {
      pitch = std::copysign(90.0f, sinPitch);
      yaw = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
      yaw = -yaw;
      roll = 0;
    } else {
      pitch = std::asin(sinPitch) * kRad2Deg;
      yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
      roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    auto wrap = [](float a) {
      // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
      // A tiny negative angle would then round to 360 itself, so values that close to a full turn
      // become 0.
      float r = std::fmod(a, 360.0f);
      if (r < 0) r += 360.0f;
      if (r >= 359.9999f) r = 0;
      return r;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
  }
  // Rotation that looks along `forward` with `up` as near up as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // Rotation for a ground-plane heading in degrees (0 = +z, 90 = +x).
  static Quaternion Yaw(float degrees) { return AngleAxis(degrees, Vector3::Up()); }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  // Normalized gives zero for a forward that is too short, and no direction can be built from
  // that.
  if (f.SqrMagnitude() < kEpsilon) return Identity();
  Vector3 r = Vector3::Cross(up, f);
  // With up parallel to forward the cross product vanishes, so +z stands in for up. If forward
  // lies along z as well, +x is taken directly as the right axis.
  if (r.SqrMagnitude() < kEpsilon) r = Vector3::Cross(Vector3::Forward(), f);
  if (r.SqrMagnitude() < kEpsilon) r = Vector3::Right();
  r = r.Normalized();
  // f and r are perpendicular unit vectors, so u needs no normalizing. It replaces the caller's
  // up, which may lean toward forward.
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // The trace is 4w² - 1, so s is 4w and the division is sound while w is large. Otherwise the
  // largest diagonal entry picks x, y or z as the divisor. Facing (0, 0, -1), the diagonal is (-1,
  // 1, -1), the trace is -1 and the y branch has s = 4, giving (0, 1, 0, 0), a half turn about up.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = Dot(a, b);
  // Both signs of b mean the same rotation; flipping it when the dot product is negative takes the
  // shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches zero, so a straight blend replaces the
  // division, and normalizing restores the length it loses. This also keeps a dot product rounded
  // above 1 out of acos.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(d);
  float sa = std::sin((1 - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

struct Color {
  // Defaults to opaque white, which leaves the other colour unchanged in a product.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  // A negative width or height contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned box in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr bool Contains(Vector3 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
  }
  // lo must not exceed hi on any axis, or the extents turn negative and Contains fails for every
  // point. Corners (0, 0, 0) and (2, 4, 6) give center and extents of (1, 2, 3).
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace engine
