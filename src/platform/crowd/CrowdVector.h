// The plane vector of the crowd simulator: (x, y) stands for the ground
// plane's (x, z). Single precision, as the simulator computes.
#pragma once

#include <cmath>

namespace engine {

struct CrowdVector {
  float x = 0.0f;
  float y = 0.0f;

  constexpr CrowdVector() = default;
  constexpr CrowdVector(float x_, float y_) : x(x_), y(y_) {}

  constexpr CrowdVector operator+(CrowdVector o) const { return {x + o.x, y + o.y}; }
  constexpr CrowdVector operator-(CrowdVector o) const { return {x - o.x, y - o.y}; }
  constexpr CrowdVector operator-() const { return {-x, -y}; }
  constexpr CrowdVector operator*(float s) const { return {x * s, y * s}; }
  constexpr CrowdVector operator/(float s) const { return {x / s, y / s}; }
  constexpr CrowdVector& operator+=(CrowdVector o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const CrowdVector&) const = default;
};

constexpr CrowdVector operator*(float s, CrowdVector v) { return {v.x * s, v.y * s}; }
// Dot product.
constexpr float Dot(CrowdVector a, CrowdVector b) { return a.x * b.x + a.y * b.y; }
// The z of the cross product: > 0 when b lies counter-clockwise of a.
constexpr float Det(CrowdVector a, CrowdVector b) { return a.x * b.y - a.y * b.x; }
constexpr float AbsSq(CrowdVector v) { return Dot(v, v); }
inline float Abs(CrowdVector v) { return std::sqrt(AbsSq(v)); }
inline CrowdVector Normalize(CrowdVector v) { return v / Abs(v); }

}  // namespace engine
