// The collision world on the ground plane: colliders in Box2D dynamic trees,
// the ray, line, shape-cast, overlap and closest-point queries against them,
// and the contact step that reports trigger and collision contacts as events.
// It knows nothing of game objects: callers name colliders by ColliderId and
// hang their own pointer on each. Results are ordered by distance, then by
// creation order, so the same world gives the same answers every run.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PlaneShape.h"

namespace engine {

class PhysicsWorld {
 public:
  // The room the queries' working lists (and the callers' hit lists) keep
  // for the crowds of a busy room, so that the first such crowd in a steady
  // frame asks nothing of the heap.
  static constexpr std::size_t kQueryRoom = 64;
  // The room the contact pair lists keep: the busiest halls hold some five
  // hundred pairs at once, and a crowd of shots can start a hundred or more
  // in one step, so a new peak in a steady frame asks nothing of the heap.
  static constexpr std::size_t kPairRoom = 1024;

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }

  // What QueryTriggerInteraction::UseGlobal means; triggers are hit by default.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  // Removes every collider without contact events and restores the query
  // settings. The layer table, a project setting, is kept.
  void Clear();

  // --- colliders ---------------------------------------------------------
  // A collider whose shape or pose is invalid is kept (so it can be fixed
  // later) but reported once and left out of every query and contact; one
  // whose shape has no size is left out too, without a report.
  ColliderId CreateCollider(const ColliderShape& shape, const ColliderPose& pose, int layer, bool trigger,
                            ColliderMotion motion, void* userData = nullptr);
  // Frees the id. Its open contacts end: their exits are appended to `ended`
  // (when given) while the id still resolves, so call it before dropping the
  // caller's own object.
  void DestroyCollider(ColliderId id, std::vector<ContactEvent>* ended = nullptr);
  bool IsAlive(ColliderId id) const { return Find(id) != nullptr; }

  void SetShape(ColliderId id, const ColliderShape& shape);
  // Cheap when the pose has not changed, so it can be called every step.
  void SetPose(ColliderId id, const ColliderPose& pose);
  void SetLayer(ColliderId id, int layer);
  void SetTrigger(ColliderId id, bool trigger);
  void SetMotion(ColliderId id, ColliderMotion motion);
  // Disabling ends the collider's open contacts; their exits go to `ended`.
  void SetEnabled(ColliderId id, bool enabled, std::vector<ContactEvent>* ended = nullptr);
  void SetUserData(ColliderId id, void* userData);

  void* userData(ColliderId id) const;
  bool enabled(ColliderId id) const;
  bool trigger(ColliderId id) const;
  int layer(ColliderId id) const;
  // True when the collider is enabled and its shape and pose are valid.
  bool placed(ColliderId id) const;
  // World-space bounds; empty bounds at the pose's position when not placed.
  Bounds bounds(ColliderId id) const;
  const PlaneShape* planeShape(ColliderId id) const;
  size_t colliderCount() const { return liveCount_; }

  // --- queries -------------------------------------------------------------
  // Directions need not be unit; their ground-plane part must not be zero.
  // Distances are along the normalised 3D direction. Bad input is reported
  // and gives no hits; a cast shape of no size gives no hits unreported.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter, PhysicsHit& hit) const;
  // Clears `hits`, then fills it nearest first.
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                  std::vector<PhysicsHit>& hits) const;
  // The segment from start to end; a zero-length segment hits nothing.
  bool Linecast(Vector3 start, Vector3 end, const QueryFilter& filter, PhysicsHit& hit) const;

  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter,
                  PhysicsHit& hit) const;
  void SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryFilter& filter,
                     std::vector<PhysicsHit>& hits) const;
  // point1 and point2 are the centres of the capsule's end spheres.
  bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                   const QueryFilter& filter, PhysicsHit& hit) const;
  void CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                      const QueryFilter& filter, std::vector<PhysicsHit>& hits) const;
  // A zero maxDistance tests the box where it stands (every hit at 0).
  bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
               const QueryFilter& filter, PhysicsHit& hit) const;
  void BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float maxDistance,
                  const QueryFilter& filter, std::vector<PhysicsHit>& hits) const;

  // Clears `out`, then fills it with the touched colliders, nearest to the
  // centre first.
  void OverlapSphere(Vector3 center, float radius, const QueryFilter& filter, std::vector<ColliderId>& out) const;
  void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, const QueryFilter& filter,
                  std::vector<ColliderId>& out) const;

  // The point of the collider nearest to `point` (the point itself when it
  // is inside), at the point's height. False, with `point` as the answer,
  // when the collider is not placed.
  bool ClosestPoint(ColliderId id, Vector3 point, Vector3& closest) const;

  // How much of `delta` the collider `mover`, placed at `pose`, can move
  // before it meets a solid collider that passes the filter (triggers never
  // stop it), sliding along what it meets for up to three legs and stopping
  // `skin` short of each surface. A collider it already overlaps does not
  // stop it, but it is not let in deeper. The mover itself is never met; one
  // that is disabled or invalid moves freely. Height (y) passes unchanged.
  Vector3 Slide(ColliderId mover, const ColliderPose& pose, Vector3 delta, const QueryFilter& filter, float skin) const;

  // --- contacts ------------------------------------------------------------
  // Finds the touching pairs and appends the changes since the last step, in
  // pair order: trigger enter / stay / exit and collision enter / exit. Pairs
  // need at least one moving collider and layers that collide; collision
  // contacts need two solid colliders and at least one dynamic body. The world
  // is not changed while the events are delivered, so handlers may change it.
  void Step(std::vector<ContactEvent>& events);

 private:
  // The fields that queries and steps read first lead, so a collider's
  // filter, bounds and tree entry share a cache line.
  struct Record {
    uint32_t serial = 0;  // 0 when the slot is free
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    bool valid = false;     // shape and pose made a plane shape
    bool reported = false;  // its bad shape or pose was logged
    ColliderMotion motion = ColliderMotion::Static;
    bool filed = false;       // filed in grid_ (proxy kFiledProxy), else its proxy is in looseTree_
    bool queued = false;      // in moved_: its tree box changed, so the next step looks for new pairs
    int32_t proxy = -1;       // -1 while not placed
    uint32_t changed = 0;     // the step before which its placed shape or tree box last changed
    int32_t contacts = -1;    // its first pair in contacts_ (see Pair::next)
    uint32_t searchedAt = 0;  // the step whose pair search it last made
    PlaneShape plane;
    ColliderShape shape;
    ColliderPose pose;
    void* userData = nullptr;
  };

  // Two colliders whose tree boxes overlap, at least one of them moving: the
  // pairs the contact step tests. Kept from step to step; a collider whose
  // shape stays inside its (padded) tree box finds no new pairs.
  struct Pair {
    uint32_t serialA, serialB;  // serialA < serialB
    uint32_t slotA, slotB;
    int32_t nextA = -1, nextB = -1;  // the next pair of A and of B
    uint32_t checked = 0;            // the step that last tested the shapes
    bool overlap = false;            // whether the shapes overlapped then
    bool touching = false;           // reported as touching (entered, not yet exited)
    bool trigger = false;            // the kind of contact reported
    bool dead = false;               // ended; dropped at the next step
    bool operator<(const Pair& o) const { return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB; }
  };

  // What a query's bounds test and filter read, kept apart from the records
  // so that a walk through the trees stays in cache.
  struct Brief {
    b2AABB box{};  // the placed shape's bounds
    uint32_t serial = 0;
    int layer = 0;
    bool trigger = false;
  };

  enum class CastMode { Nearest, All };

  Record* Find(ColliderId id);
  const Record* Find(ColliderId id) const;
  ColliderId IdOf(uint32_t slot) const { return {slot, records_[slot].serial}; }
  void Rebuild(uint32_t slot);
  void UpdateProxy(uint32_t slot, b2Vec2 oldCenter);
  void DropProxy(uint32_t slot);
  // The proxy of every filed collider, which has no tree entry.
  static constexpr int32_t kFiledProxy = 0x7fffffff;
  // The bounds a pair search and a pair's validity go by: a loose
  // collider's padded tree box, a filed collider's own bounds.
  b2AABB SearchBox(const Record& r) const { return r.filed ? r.plane.aabb() : looseTree_.GetFatAABB(r.proxy); }
  // Calls visit(slot) for each placed collider whose own bounds (filed) or
  // padded tree bounds (loose) touch `box`; callers test own bounds themselves.
  template <class Visit>
  void Candidates(const b2AABB& box, Visit&& visit) const;
  // Queues the collider for a pair search at the next step.
  void Queue(uint32_t slot);
  void FindNewPairs();
  // Ends the collider's pairs; exits of touching ones go to `ended`.
  void EndContacts(uint32_t slot, std::vector<ContactEvent>* ended);
  bool Passes(const Brief& b, const QueryFilter& filter) const;
  void SyncBrief(uint32_t slot);

  bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter, CastMode mode,
               std::vector<PhysicsHit>& hits) const;
  bool CastShape(const PlaneShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                 const QueryFilter& filter, CastMode mode, std::vector<PhysicsHit>& hits) const;
  void Overlap(const PlaneShape& shape, const QueryFilter& filter, bool pointTest, std::vector<ColliderId>& out) const;
  void Touching(const Pair& pair, ContactEvent& event) const;
  // Brings one pair up to date and appends its contact changes to `events`.
  // False when the pair is to be dropped.
  bool UpdatePair(Pair& pair, std::vector<ContactEvent>& events) const;

  PhysicsLayers layers_;
  bool queriesHitTriggers_ = true;
  // Static colliders that fit the grid are filed in it, with no tree entry:
  // moving one (a bullet without a body) costs no tree update. Moving
  // colliders and the rest share the loose tree. Queries and the contact
  // step ask both.
  b2DynamicTree looseTree_;
  ColliderGrid grid_;
  std::vector<Record> records_;
  std::vector<Brief> briefs_;  // by slot
  std::vector<uint32_t> freeSlots_;
  uint32_t nextSerial_ = 1;
  size_t liveCount_ = 0;
  std::vector<Pair> contacts_;   // sorted; pair lists of the colliders index into it
  std::vector<uint32_t> moved_;  // slots queued for a pair search
  uint32_t stepCount_ = 0;

  // Scratch space reused by queries and steps so they do not allocate.
  struct Candidate {
    float enter;  // how far the cast goes before its bounds meet the collider's
    uint32_t slot;
  };
  mutable std::vector<Candidate> castCandidates_;
  mutable std::vector<uint32_t> castSeen_;  // by slot: the last cast that tried it
  mutable uint32_t castWalk_ = 0;
  mutable std::vector<PhysicsHit> scratchHits_;
  mutable std::vector<PhysicsHit> slideHits_;
  mutable std::vector<ColliderId> slideSkip_;
  mutable std::vector<ColliderId> slideStart_;
  std::vector<Pair> newPairs_;
  std::vector<Pair> merged_;
};

}  // namespace engine
