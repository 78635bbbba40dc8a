// How far a straight line runs from a point before it meets a room obstacle:
// dashes, jumps, sprint attacks, aiming lines and skills stop at walls with
// it. A physics ray of length 50 is cast, but only hits within 40 count; when
// nothing lies within 40 the answer is 40, the start point and no collider.
#pragma once

#include <cstdint>

#include "platform/core/MathTypes.h"

namespace engine {
class Collider;
}

class RayCastManager {
 public:
  static constexpr float kRayLength = 50;
  static constexpr float kMaxDistance = 40;

  // Along (sin angle, 0, cos angle), the angle in degrees (0 = +z, 90 = +x).
  static void CastMinDistance(engine::Vector3 start, float angle, bool fly, float& distance);
  // Flying casts stop only at the outer wall; ground casts also at the
  // bullet-to-map obstacles.
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance);
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance,
                              engine::Vector3& point);
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance,
                              engine::Vector3& point, engine::Collider*& collider);
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, int32_t mask, float& distance,
                              engine::Vector3& point, engine::Collider*& collider);

  // The cached masks (built on first use from the layer table).
  static int32_t GroundLayer();
  static int32_t FlyLayer();
  // Forgets the cached masks (after the layer table changed, and in tests).
  static void Reset();

 private:
  static inline int32_t groundLayer = -1;
  static inline int32_t flyLayer = -1;
};
