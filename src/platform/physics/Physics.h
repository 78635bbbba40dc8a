// The static query API of the running game's collision world: rays, lines,
// sphere/capsule/box casts, overlaps and closest points, each with a layer
// mask and a trigger switch, plus the layer collision matrix and settings.
// Results come nearest first, ties in collider creation order. Height (y) is
// ignored: shapes and casts are flattened onto the ground plane, and a
// direction's distance is measured along the direction as given. Queries see
// colliders as of the last transform sync (each fixed step, after Update and
// after LateUpdate) unless SyncTransforms or autoSyncTransforms is used.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsLayers;
class PhysicsWorld;

class Physics {
 public:
  static constexpr int32_t kAllLayers = engine::kAllLayers;
  static constexpr int32_t kDefaultRaycastLayers = engine::kAllLayers;
  using Skip = std::span<Collider* const>;

  // `skip` names the caster's own colliders, which are never reported.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfiniteDistance,
                      int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                      int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Skip skip = {});
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfiniteDistance,
                                            int32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                            Skip skip = {});
  static bool Linecast(Vector3 start, Vector3 end, int32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Skip skip = {});

  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfiniteDistance, int32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Skip skip = {});
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = kInfiniteDistance,
                                               int32_t layerMask = kDefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                               Skip skip = {});
  // point1 and point2 are the centres of the capsule's end spheres.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = kInfiniteDistance, int32_t layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Skip skip = {});
  static std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                float maxDistance = kInfiniteDistance,
                                                int32_t layerMask = kDefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                                Skip skip = {});
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::Identity(), float maxDistance = kInfiniteDistance,
                      int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal, Skip skip = {});
  static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation = Quaternion::Identity(),
                                            float maxDistance = kInfiniteDistance,
                                            int32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                            Skip skip = {});

  // The same four casts for callers that cast every frame: they append their
  // hits to `results`, which keeps its capacity, and return how many.
  static int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& results,
                        int32_t layerMask, QueryTriggerInteraction triggers, Skip skip = {});
  static int SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                           std::vector<RaycastHit>& results, int32_t layerMask, QueryTriggerInteraction triggers,
                           Skip skip = {});
  static int CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                            std::vector<RaycastHit>& results, int32_t layerMask, QueryTriggerInteraction triggers,
                            Skip skip = {});
  static int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                        float maxDistance, std::vector<RaycastHit>& results, int32_t layerMask,
                        QueryTriggerInteraction triggers, Skip skip = {});

  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills `results` (cleared first) without allocating once it has grown; returns the count.
  static int OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results,
                           int32_t layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::Identity(),
                                           int32_t layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The part of `delta` that `collider`, moved from where its transform now
  // stands, can go before it meets a solid collider of the mask: it stops
  // `skin` short and slides along what it meets (see PhysicsWorld::Slide).
  // Movers without a collision response of their own stop at walls this way.
  static constexpr float kSlideSkin = 0.01f;
  static Vector3 Slide(const Collider& collider, Vector3 delta, int32_t layerMask, Skip skip = {},
                       float skin = kSlideSkin);

  // The point of `collider` nearest to `point`; `point` itself when inside,
  // when the collider is null or disabled.
  static Vector3 ClosestPoint(Vector3 point, const Collider* collider);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  // Reads every collider's transform now.
  static void SyncTransforms();

  static PhysicsWorld& world();
  static PhysicsLayers& layers();
};

}  // namespace engine
