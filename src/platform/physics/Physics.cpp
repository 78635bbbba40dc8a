/*
 * Turns the static query calls into queries on the single world held by PhysicsSystem. A cast or
 * overlap first gets the system through System(), then packs its mask, trigger choice and skipped
 * colliders into a Filter, and lets the world answer with collider ids. ToHit and ToColliders map
 * those ids back to Collider pointers and drop the ones that no longer resolve. List queries
 * collect into static scratch vectors shared between calls, so a result has to be converted before
 * the next list query runs, and two threads must not query at once. Settings and layer calls go to
 * the system or world directly.
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// BeforeQuery has to run before the world is read, so the casts, overlaps and Slide get their
// system here rather than from Instance().
PhysicsSystem& System() {
  PhysicsSystem& s = PhysicsSystem::Instance();
  s.BeforeQuery();
  return s;
}

// A world filter for the API's arguments; the skipped colliders' ids live in
// `storage` (the first ones) or `overflow`.
struct Filter {
  std::array<ColliderId, 8> storage;
  std::vector<ColliderId> overflow;
  // Its skip span points into `storage` or `overflow` of this same object. The Filter must
  // therefore outlive the world call it is passed to, and must not be copied: the copy's span
  // would still refer to the source.
  QueryFilter filter;

  Filter(int32_t mask, QueryTriggerInteraction triggers, Physics::Skip skip) {
    filter.layerMask = mask;
    filter.triggers = triggers;
    if (skip.empty()) return;
    // The branch goes by the length given, nulls included: 8 entries of which 2 are null stay in
    // `storage` with n = 6, while 9 entries go to `overflow`. Short lists thus need no heap
    // allocation.
    if (skip.size() <= storage.size()) {
      size_t n = 0;
      for (Collider* c : skip) {
        if (c != nullptr) storage[n++] = c->id();
      }
      // Covers just the n ids written; the rest of `storage` holds nothing meaningful.
      filter.skip = std::span<const ColliderId>(storage.data(), n);
    } else {
      for (Collider* c : skip) {
        if (c != nullptr) overflow.push_back(c->id());
      }
      // Set only after the loop, because push_back may reallocate and would leave an earlier span
      // dangling.
      filter.skip = overflow;
    }
  }
};

// False means the id no longer resolves to a Collider. `out` has been overwritten by then, with a
// null collider beside a real distance, so callers must go by the return value.
bool ToHit(PhysicsSystem& s, const PhysicsHit& h, RaycastHit& out) {
  out.collider = s.ColliderOf(h.collider);
  out.distance = h.distance;
  out.point = h.point;
  out.normal = h.normal;
  return out.collider != nullptr;
}

// Adds behind what `out` already holds and counts only its own additions: with 3 entries before
// and 2 hits that resolve, the size becomes 5 and the result is 2. Hits that do not resolve are
// not counted.
int AppendHits(PhysicsSystem& s, const std::vector<PhysicsHit>& hits, std::vector<RaycastHit>& out) {
  const size_t before = out.size();
  for (const PhysicsHit& h : hits) {
    RaycastHit r;
    if (ToHit(s, h, r)) out.push_back(r);
  }
  return static_cast<int>(out.size() - before);
}

std::vector<RaycastHit> ToHits(PhysicsSystem& s, const std::vector<PhysicsHit>& hits) {
  std::vector<RaycastHit> out;
  // An upper bound, since AppendHits may drop hits but adds at most one for each.
  out.reserve(hits.size());
  AppendHits(s, hits, out);
  return out;
}

// Replaces the contents of `out`, where AppendHits adds to them; clear() keeps the capacity for
// reuse.
void ToColliders(PhysicsSystem& s, const std::vector<ColliderId>& ids, std::vector<Collider*>& out) {
  out.clear();
  for (ColliderId id : ids) {
    if (Collider* c = s.ColliderOf(id)) out.push_back(c);
  }
}

// One list for all the casts that return several hits. Callers do not clear it, so they rely on
// the world's cast to start it afresh, and its contents last only until the next such cast.
std::vector<PhysicsHit>& ScratchHits() {
  // As much room as the world's casts keep for their candidates, so that a
  // cast through a crowd does not grow it in the middle of play.
  static std::vector<PhysicsHit> hits = [] {
    std::vector<PhysicsHit> room;
    room.reserve(PhysicsWorld::kQueryRoom);
    return room;
  }();
  return hits;
}

// Shared by the overlap queries in the same way. It starts without reserved room and keeps
// whatever capacity it has grown to.
std::vector<ColliderId>& ScratchIds() {
  static std::vector<ColliderId> ids;
  return ids;
}

}  // namespace

// These look through the collider at the time of the call, so they give its present object and
// body, not those at the time of the cast. A hit without a collider gives null.
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// The object is the one the collider sits on; the body in `rigidbody` may belong to a parent
// object instead.
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  // Passing `hit` selects the overload below, so both forms agree on what counts as a hit; the
  // details are thrown away.
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  PhysicsHit h;
  // The && keeps ToHit from reading an unfilled `h`: on a miss the caller's `hit` is left as it
  // was. The other single-hit casts end the same way.
  return s.world().Raycast(origin, direction, maxDistance, f.filter, h) && ToHit(s, h, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().RaycastAll(origin, direction, maxDistance, f.filter, ScratchHits());
  // Copies out of the scratch list at once, so the returned vector is unaffected by later casts.
  return ToHits(s, ScratchHits());
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& results,
                        int32_t layerMask, QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().RaycastAll(origin, direction, maxDistance, f.filter, ScratchHits());
  // Only the hits of this call are in the world's order; entries already in `results` are neither
  // sorted with them nor removed. A caller that wants a fresh list clears it first.
  return AppendHits(s, ScratchHits(), results);
}

int Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                           std::vector<RaycastHit>& results, int32_t layerMask, QueryTriggerInteraction triggers,
                           Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().SphereCastAll(origin, radius, direction, maxDistance, f.filter, ScratchHits());
  return AppendHits(s, ScratchHits(), results);
}

int Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                            std::vector<RaycastHit>& results, int32_t layerMask, QueryTriggerInteraction triggers,
                            Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().CapsuleCastAll(point1, point2, radius, direction, maxDistance, f.filter, ScratchHits());
  return AppendHits(s, ScratchHits(), results);
}

int Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                        float maxDistance, std::vector<RaycastHit>& results, int32_t layerMask,
                        QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, f.filter, ScratchHits());
  return AppendHits(s, ScratchHits(), results);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask, QueryTriggerInteraction triggers,
                       Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  PhysicsHit h;
  // No maximum distance is passed, as the two ends already bound the query.
  return s.world().Linecast(start, end, f.filter, h) && ToHit(s, h, hit);
}

// Moves nothing: the returned part of `delta` is for the caller to apply. The collider is taken by
// reference, so a null pointer must be ruled out before the call.
Vector3 Physics::Slide(const Collider& collider, Vector3 delta, int32_t layerMask, Skip skip, float skin) {
  PhysicsSystem& s = System();
  // Triggers are ignored whatever the global setting says, so walking into a trigger zone never
  // blocks a mover.
  Filter f(layerMask, QueryTriggerInteraction::Ignore, skip);
  const Transform* t = collider.transform();
  // The pose is read from the transform now, not from the last sync, so a second Slide in the same
  // frame starts where the first move left the object. The obstacles are still those the world
  // knows.
  return s.world().Slide(collider.id(), {t->position(), t->rotation(), t->lossyScale()}, delta, f.filter, skin);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  PhysicsHit h;
  return s.world().SphereCast(origin, radius, direction, maxDistance, f.filter, h) && ToHit(s, h, hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int32_t layerMask, QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().SphereCastAll(origin, radius, direction, maxDistance, f.filter, ScratchHits());
  return ToHits(s, ScratchHits());
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  PhysicsHit h;
  return s.world().CapsuleCast(point1, point2, radius, direction, maxDistance, f.filter, h) && ToHit(s, h, hit);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                                                Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().CapsuleCastAll(point1, point2, radius, direction, maxDistance, f.filter, ScratchHits());
  return ToHits(s, ScratchHits());
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  PhysicsHit h;
  // The world takes the orientation before the distance and returns the hit last, unlike this
  // method's own parameter order.
  return s.world().BoxCast(center, halfExtents, direction, orientation, maxDistance, f.filter, h) && ToHit(s, h, hit);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers, Skip skip) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, skip);
  s.world().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, f.filter, ScratchHits());
  return ToHits(s, ScratchHits());
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // Shares the filling overload, so the two cannot differ in what they report.
  OverlapSphere(center, radius, out, layerMask, triggers);
  return out;
}

int Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& results, int32_t layerMask,
                           QueryTriggerInteraction triggers) {
  PhysicsSystem& s = System();
  // Overlaps take no skip list, so the caller's own colliders can be among the results.
  Filter f(layerMask, triggers, {});
  s.world().OverlapSphere(center, radius, f.filter, ScratchIds());
  ToColliders(s, ScratchIds(), results);
  // The size is the count of this call alone because ToColliders cleared `results` first; ids that
  // did not resolve are not in it.
  return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsSystem& s = System();
  Filter f(layerMask, triggers, {});
  s.world().OverlapBox(center, halfExtents, orientation, f.filter, ScratchIds());
  std::vector<Collider*> out;
  ToColliders(s, ScratchIds(), out);
  return out;
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider* collider) {
  // A null collider gives `point` back, which looks the same as a point inside: the distance is 0
  // in both cases.
  return collider ? collider->ClosestPoint(point) : point;
}

// Changes the pair matrix only. The Filter built for queries carries a layer mask and not this
// matrix, so a cast is narrowed through its mask.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  layers().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return layers().GetIgnoreLayerCollision(layer1, layer2);
}
// The switch lives in the world; Filter hands on the `triggers` argument unresolved, UseGlobal
// included.
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool on) { world().SetQueriesHitTriggers(on); }
bool Physics::autoSyncTransforms() { return PhysicsSystem::Instance().autoSyncTransforms(); }
void Physics::SetAutoSyncTransforms(bool on) { PhysicsSystem::Instance().SetAutoSyncTransforms(on); }
// Call this after moving transforms when a query in the same frame must see the new poses and auto
// sync is off.
void Physics::SyncTransforms() { PhysicsSystem::Instance().SyncTransforms(); }
// Does not go through System(), so a query made directly on this world runs without BeforeQuery.
PhysicsWorld& Physics::world() { return PhysicsSystem::Instance().world(); }
PhysicsLayers& Physics::layers() { return world().layers(); }

}  // namespace engine
