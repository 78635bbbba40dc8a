/*
 * Finds the nearest obstacle along a ray. The overloads narrow down to the one that takes a layer
 * mask, which does the cast; the others turn an angle into a direction or choose the flying or
 * ground mask. Both masks are cached until Reset.
 */
#include "maps/RayCastManager.h"

#include <cmath>
#include <numbers>

#include "maps/LayerManager.h"
#include "platform/physics/Physics.h"

int32_t RayCastManager::GroundLayer() {
  // -1 means not built yet. With the layers at 14 and 12 the mask is 16384 + 4096 = 20480. A
  // negative layer number is left out, since shifting by it would be undefined.
  if (groundLayer == -1) {
    groundLayer = 0;
    for (int32_t layer : {LayerManager::Bullet2Map(), LayerManager::MapOutWall()})
      if (layer >= 0) groundLayer |= static_cast<int32_t>(1u << layer);
  }
  return groundLayer;
}

int32_t RayCastManager::FlyLayer() {
  if (flyLayer == -1) {
    const int32_t layer = LayerManager::MapOutWall();
    flyLayer = layer >= 0 ? static_cast<int32_t>(1u << layer) : 0;
  }
  return flyLayer;
}

void RayCastManager::Reset() {
  groundLayer = -1;
  flyLayer = -1;
}

void RayCastManager::CastMinDistance(engine::Vector3 start, float angle, bool fly, float& distance) {
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  CastMinDistance(start, engine::Vector3{std::sin(radians), 0, std::cos(radians)}, fly, distance);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance) {
  engine::Vector3 point;
  engine::Collider* collider = nullptr;
  CastMinDistance(start, direction, fly ? FlyLayer() : GroundLayer(), distance, point, collider);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance,
                                     engine::Vector3& point) {
  engine::Collider* collider = nullptr;
  CastMinDistance(start, direction, fly ? FlyLayer() : GroundLayer(), distance, point, collider);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& distance,
                                     engine::Vector3& point, engine::Collider*& collider) {
  CastMinDistance(start, direction, fly ? FlyLayer() : GroundLayer(), distance, point, collider);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, int32_t mask, float& distance,
                                     engine::Vector3& point, engine::Collider*& collider) {
  distance = kMaxDistance;
  point = start;
  collider = nullptr;
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(start, direction, kRayLength, mask)) {
    // Starting from 40, the strict comparison drops hits at 40 or beyond and needs no sorted hits:
    // 45, 12 and 7 give 7. Of equally near hits the first one stays.
    if (hit.distance < distance) {
      distance = hit.distance;
      point = hit.point;
      collider = hit.collider;
    }
  }
}
