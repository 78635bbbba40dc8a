#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Casts without a finite length stop here; a room is tens of units across.
constexpr float kFarDistance = 1.0e5f;
// Box2D's shape cast keeps this skin around polygons.
constexpr float kSkin = b2_polygonRadius;

void* SlotData(uint32_t slot) { return reinterpret_cast<void*>(static_cast<uintptr_t>(slot) + 1); }
uint32_t DataSlot(void* data) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data) - 1); }

float HalfDiagonal(const b2AABB& box) { return box.GetExtents().Length(); }

bool HitBefore(const PhysicsHit& a, const PhysicsHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider.serial < b.collider.serial;
}

// Direction checks shared by every cast: a finite direction with a ground-plane
// part, and a finite, non-negative length.
bool PlaneDirection(const char* query, Vector3 direction, float maxDistance, Vector3& unit3, b2Vec2& unit2,
                    float& planeScale) {
  if (!direction.IsFinite() || std::isnan(maxDistance) || maxDistance < 0) {
    Log::Warning(std::string("Physics: ") + query + " with a non-finite direction or a negative or NaN length");
    return false;
  }
  float length = direction.Magnitude();
  if (!(length > kEpsilon)) {
    Log::Warning(std::string("Physics: ") + query + " with a zero-length direction");
    return false;
  }
  unit3 = direction / length;
  b2Vec2 flat(unit3.x, unit3.z);
  planeScale = flat.Length();
  if (!(planeScale > kEpsilon)) {
    Log::Warning(std::string("Physics: ") + query + " straight up or down has no direction on the ground plane");
    return false;
  }
  unit2 = (1.0f / planeScale) * flat;
  return true;
}

bool CheckPoint(const char* query, Vector3 p) {
  if (p.IsFinite()) return true;
  Log::Warning(std::string("Physics: ") + query + " at a non-finite position");
  return false;
}

// A shape of no size is legal and meets nothing (a beam or ring that has not
// grown yet); a negative or non-finite one is a caller's fault.
bool CheckSize(const char* query, float size) {
  if (std::isfinite(size) && size > 0) return true;
  if (size == 0) return false;
  Log::Warning(std::string("Physics: ") + query + " with a negative or non-finite size");
  return false;
}

bool CheckRotation(const char* query, const Quaternion& q) {
  if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)) return true;
  Log::Warning(std::string("Physics: ") + query + " with a non-finite rotation");
  return false;
}

// Core distance between two shapes, with the witness points.
b2DistanceOutput CoreDistance(const PlaneShape& a, const PlaneShape& b, const b2Transform& xfB) {
  b2DistanceInput input;
  input.proxyA = a.Proxy();
  input.proxyB = b.Proxy();
  input.transformA = PlaneIdentity();
  input.transformB = xfB;
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

// Distance from a point to a shape's surface (0 inside), with the nearest point.
float PointDistance(const PlaneShape& shape, b2Vec2 p, b2Vec2* nearest = nullptr) {
  b2DistanceInput input;
  input.proxyA.Set(&p, 1, 0.0f);
  input.proxyB = shape.Proxy();
  input.transformA = PlaneIdentity();
  input.transformB = PlaneIdentity();
  input.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  if (nearest) *nearest = output.pointB;
  return output.distance;
}

// Sweeps `moving` along unit `dir` for up to `length` against the fixed
// `target`, which it does not overlap at the start. Gives the travelled
// distance, the contact point on the target and its normal.
bool Sweep(const PlaneShape& target, const PlaneShape& moving, b2Vec2 dir, float length, float& distance, b2Vec2& point,
           b2Vec2& normal) {
  float rA = target.radius();
  float rB = moving.radius();
  b2ShapeCastInput input;
  input.proxyA = target.Proxy();
  input.proxyB = moving.Proxy();
  // Box2D stops a cast at its skin distance; shift the moving radius so that
  // it stops where the true surfaces meet.
  float padA = std::max(0.0f, kSkin - rA);
  input.proxyA.m_radius = rA;
  input.proxyB.m_radius = std::max(0.0f, rB + kSkin - padA);
  input.transformA = PlaneIdentity();
  input.transformB = PlaneIdentity();
  input.translationB = length * dir;
  b2ShapeCastOutput output;
  if (!b2ShapeCast(&output, &input)) {
    // Box2D calls a start within its tolerance an overlap; the true surfaces
    // are apart (checked by the caller), so meet them by the gap.
    b2DistanceOutput d = CoreDistance(target, moving, PlaneIdentity());
    float gap = d.distance - (rA + rB);
    b2Vec2 n = d.pointB - d.pointA;
    if (gap > 2.0f * kSkin || n.Normalize() < b2_epsilon) return false;
    float approach = -b2Dot(dir, n);
    if (approach <= 0.1f) return false;
    distance = gap / approach;
    if (distance > length) return false;
    normal = n;
    point = d.pointA + rA * n;
    return true;
  }
  float travelled = output.lambda * length;
  normal = output.normal;
  // The normal points from the target to the moving shape: a contact the
  // motion leads away from (or only grazes) stops nothing. Box2D reports one
  // at the start when the two begin within its tolerance.
  float approach = -b2Dot(dir, normal);
  if (!(approach > 0)) return false;
  // Refine by the remaining gap: Box2D stops within its tolerance of contact,
  // and never closer than its skin for two boxes.
  b2Transform at;
  at.Set(travelled * dir, 0.0f);
  b2DistanceOutput d = CoreDistance(target, moving, at);
  float gap = d.distance - (rA + rB);
  if (approach > 0.1f) travelled += std::clamp(gap / approach, -2.0f * kSkin, 2.0f * kSkin);
  travelled = std::max(0.0f, travelled);
  if (travelled > length) return false;
  distance = travelled;
  point = output.point - (std::max(rA, kSkin) - rA) * normal;
  return true;
}

// Where the ray from `p` along unit `dir` enters `box` within `length`;
// false when it misses.
bool Enters(const b2AABB& box, b2Vec2 p, b2Vec2 dir, float length, float& enter) {
  float t0 = 0, t1 = length;
  const float lo[] = {box.lowerBound.x, box.lowerBound.y};
  const float hi[] = {box.upperBound.x, box.upperBound.y};
  const float at[] = {p.x, p.y};
  const float d[] = {dir.x, dir.y};
  for (int a = 0; a < 2; ++a) {
    if (d[a] != 0) {
      float inv = 1.0f / d[a];
      float ta = (lo[a] - at[a]) * inv;
      float tb = (hi[a] - at[a]) * inv;
      t0 = std::max(t0, std::min(ta, tb));
      t1 = std::min(t1, std::max(ta, tb));
    } else if (at[a] < lo[a] || at[a] > hi[a]) {
      return false;
    }
  }
  if (!(t0 <= t1)) return false;
  enter = t0;
  return true;
}

// How much a shape cast grows each collider's bounds before the bounds test
// that orders and prunes its candidates: more than the narrow phase's
// tolerance, so no collider it would hit is left out.
constexpr float kCastPad = 0.05f;

template <class Visit>
struct TreeVisit {
  const b2DynamicTree* tree;
  Visit* visit;
  bool QueryCallback(int32_t proxyId) {
    (*visit)(DataSlot(tree->GetUserData(proxyId)));
    return true;
  }
};

}  // namespace

template <class Visit>
void PhysicsWorld::Candidates(const b2AABB& box, Visit&& visit) const {
  if (!grid_.Query(box, visit)) grid_.QueryAll(box, visit);
  TreeVisit<std::remove_reference_t<Visit>> loose{&looseTree_, &visit};
  looseTree_.Query(&loose, box);
}

PhysicsWorld::PhysicsWorld() {
  // The working lists of the queries keep their room between calls.
  castCandidates_.reserve(kQueryRoom);
  scratchHits_.reserve(kQueryRoom);
  slideHits_.reserve(kQueryRoom);
  slideSkip_.reserve(kQueryRoom);
  slideStart_.reserve(kQueryRoom);
  // The pair lists too; the current and the merged list trade places every
  // step a pair starts, so both keep the same room.
  contacts_.reserve(kPairRoom);
  merged_.reserve(kPairRoom);
  newPairs_.reserve(kPairRoom);
}

void PhysicsWorld::Clear() {
  for (Record& r : records_) {
    if (r.serial != 0 && r.proxy >= 0 && !r.filed) looseTree_.DestroyProxy(r.proxy);
  }
  grid_.Clear();
  records_.clear();
  briefs_.clear();
  freeSlots_.clear();
  contacts_.clear();
  moved_.clear();
  stepCount_ = 0;
  liveCount_ = 0;
  nextSerial_ = 1;
  queriesHitTriggers_ = true;
}

PhysicsWorld::Record* PhysicsWorld::Find(ColliderId id) {
  if (id.serial == 0 || id.slot >= records_.size() || records_[id.slot].serial != id.serial) return nullptr;
  return &records_[id.slot];
}

const PhysicsWorld::Record* PhysicsWorld::Find(ColliderId id) const {
  if (id.serial == 0 || id.slot >= records_.size() || records_[id.slot].serial != id.serial) return nullptr;
  return &records_[id.slot];
}

ColliderId PhysicsWorld::CreateCollider(const ColliderShape& shape, const ColliderPose& pose, int layer, bool trigger,
                                        ColliderMotion motion, void* userData) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
    briefs_.emplace_back();
    grid_.ReserveSlots(records_.capacity());
    castSeen_.reserve(records_.capacity());
  }
  Record& r = records_[slot];
  r = Record();
  r.serial = nextSerial_++;
  r.shape = shape;
  r.pose = pose;
  r.layer = layer;
  r.trigger = trigger;
  r.motion = motion;
  r.userData = userData;
  ++liveCount_;
  Rebuild(slot);
  SyncBrief(slot);
  return {slot, r.serial};
}

void PhysicsWorld::DestroyCollider(ColliderId id, std::vector<ContactEvent>* ended) {
  Record* r = Find(id);
  if (!r) return;
  EndContacts(id.slot, ended);
  DropProxy(id.slot);
  *r = Record();
  SyncBrief(id.slot);
  freeSlots_.push_back(id.slot);
  --liveCount_;
}

void PhysicsWorld::Rebuild(uint32_t slot) {
  Record& r = records_[slot];
  b2Vec2 oldCenter = r.plane.center();
  std::string why;
  r.valid = PlaneShape::FromCollider(r.shape, r.pose, r.plane, why);
  // Reported once each time the collider turns bad, not on every step; a
  // shape of no size is no fault (it meets nothing until it grows).
  const bool bad = !r.valid && !why.empty();
  if (bad && !r.reported) {
    Log::Warning("Physics: collider " + std::to_string(r.serial) + " left out of queries and contacts: " + why);
  }
  r.reported = bad;
  UpdateProxy(slot, oldCenter);
  SyncBrief(slot);
}

void PhysicsWorld::SyncBrief(uint32_t slot) {
  const Record& r = records_[slot];
  Brief& b = briefs_[slot];
  b.box = r.plane.aabb();
  b.serial = r.serial;
  b.layer = r.layer;
  b.trigger = r.trigger;
}

void PhysicsWorld::DropProxy(uint32_t slot) {
  Record& r = records_[slot];
  if (r.proxy < 0) return;
  if (r.filed) {
    grid_.Remove(slot);
  } else {
    looseTree_.DestroyProxy(r.proxy);
  }
  r.proxy = -1;
  r.filed = false;
}

void PhysicsWorld::UpdateProxy(uint32_t slot, b2Vec2 oldCenter) {
  Record& r = records_[slot];
  bool wanted = r.valid && r.enabled;
  bool filed = wanted && r.motion == ColliderMotion::Static && ColliderGrid::Fits(r.plane.aabb());
  // A collider that changes trees starts over in its new one.
  if (r.proxy >= 0 && (!wanted || filed != r.filed)) DropProxy(slot);
  if (!wanted) return;
  r.changed = stepCount_ + 1;
  if (r.proxy < 0) {
    r.filed = filed;
    r.proxy = filed ? kFiledProxy : looseTree_.CreateProxy(r.plane.aabb(), SlotData(slot));
    Queue(slot);
  } else if (r.filed) {
    // A filed collider has no padded box to stay inside: wherever it moves
    // it may meet colliders it had no pair with.
    Queue(slot);
  } else if (looseTree_.MoveProxy(r.proxy, r.plane.aabb(), r.plane.center() - oldCenter)) {
    // Left its padded tree box: it may meet colliders it had no pair with.
    Queue(slot);
  }
  if (filed) grid_.File(slot, r.plane.aabb());
}

void PhysicsWorld::Queue(uint32_t slot) {
  Record& r = records_[slot];
  if (r.queued) return;
  r.queued = true;
  moved_.push_back(slot);
}

void PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
  Record* r = Find(id);
  if (!r) return;
  r->shape = shape;
  Rebuild(id.slot);
}

void PhysicsWorld::SetPose(ColliderId id, const ColliderPose& pose) {
  Record* r = Find(id);
  if (!r) return;
  if (r->pose.position == pose.position && r->pose.rotation == pose.rotation && r->pose.scale == pose.scale) return;
  r->pose = pose;
  Rebuild(id.slot);
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
  if (Record* r = Find(id)) {
    r->layer = layer;
    briefs_[id.slot].layer = layer;
  }
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
  if (Record* r = Find(id)) {
    r->trigger = trigger;
    briefs_[id.slot].trigger = trigger;
  }
}

void PhysicsWorld::SetMotion(ColliderId id, ColliderMotion motion) {
  Record* r = Find(id);
  if (!r || r->motion == motion) return;
  r->motion = motion;
  UpdateProxy(id.slot, r->plane.center());
  // Pairs with static colliders start or stop counting.
  if (r->proxy >= 0) Queue(id.slot);
}

void PhysicsWorld::SetUserData(ColliderId id, void* data) {
  if (Record* r = Find(id)) r->userData = data;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool on, std::vector<ContactEvent>* ended) {
  Record* r = Find(id);
  if (!r || r->enabled == on) return;
  if (!on) EndContacts(id.slot, ended);
  r->enabled = on;
  UpdateProxy(id.slot, r->plane.center());
}

void* PhysicsWorld::userData(ColliderId id) const {
  const Record* r = Find(id);
  return r ? r->userData : nullptr;
}
bool PhysicsWorld::enabled(ColliderId id) const {
  const Record* r = Find(id);
  return r && r->enabled;
}
bool PhysicsWorld::trigger(ColliderId id) const {
  const Record* r = Find(id);
  return r && r->trigger;
}
int PhysicsWorld::layer(ColliderId id) const {
  const Record* r = Find(id);
  return r ? r->layer : 0;
}
bool PhysicsWorld::placed(ColliderId id) const {
  const Record* r = Find(id);
  return r && r->proxy >= 0;
}

const PlaneShape* PhysicsWorld::planeShape(ColliderId id) const {
  const Record* r = Find(id);
  return r && r->valid ? &r->plane : nullptr;
}

Bounds PhysicsWorld::bounds(ColliderId id) const {
  const Record* r = Find(id);
  if (!r) return {};
  if (r->proxy < 0) return {r->pose.position.IsFinite() ? r->pose.position : Vector3{}, {}};
  b2AABB box = r->plane.aabb();
  b2Vec2 c = box.GetCenter();
  b2Vec2 e = box.GetExtents();
  return {{c.x, r->plane.heightCenter(), c.y}, {e.x, r->plane.heightExtent(), e.y}};
}

void PhysicsWorld::EndContacts(uint32_t slot, std::vector<ContactEvent>* ended) {
  Record& r = records_[slot];
  // The list runs in pair order, so the exits do too.
  for (int32_t k = r.contacts; k >= 0;) {
    Pair& p = contacts_[static_cast<size_t>(k)];
    const bool isA = p.slotA == slot;
    k = isA ? p.nextA : p.nextB;
    if (p.dead || (isA ? p.serialA : p.serialB) != r.serial) continue;
    if (p.touching && ended) {
      ContactEvent e;
      e.kind = p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
      e.a = {p.slotA, p.serialA};
      e.b = {p.slotB, p.serialB};
      ended->push_back(e);
    }
    p.touching = false;
    p.dead = true;
  }
  r.contacts = -1;
}

bool PhysicsWorld::Passes(const Brief& r, const QueryFilter& filter) const {
  if (((static_cast<uint32_t>(filter.layerMask) >> r.layer) & 1u) == 0) return false;
  if (r.trigger) {
    bool hit = filter.triggers == QueryTriggerInteraction::Collide ||
               (filter.triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    if (!hit) return false;
  }
  for (const ColliderId& skip : filter.skip) {
    if (skip.serial == r.serial) return false;
  }
  return true;
}

// --- rays ----------------------------------------------------------------

bool PhysicsWorld::CastRay(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                           CastMode mode, std::vector<PhysicsHit>& hits) const {
  hits.clear();
  Vector3 unit3;
  b2Vec2 unit2;
  float planeScale;
  if (!CheckPoint("ray cast", origin) || !PlaneDirection("ray cast", direction, maxDistance, unit3, unit2, planeScale))
    return false;
  const b2Vec2 start = ToPlane(origin);
  const float maxPlane = std::min(maxDistance * planeScale, kFarDistance);
  if (liveCount_ == 0) return false;

  // Offered colliders one at a time, from the grid and from the trees; keeps
  // every hit or the best one.
  struct Search {
    const PhysicsWorld* world;
    const QueryFilter* filter;
    CastMode mode;
    b2Vec2 start, dir;
    float maxPlane;
    std::vector<PhysicsHit>* hits;
    bool found = false;
    PhysicsHit best;
    const b2DynamicTree* tree = nullptr;
    float broadLength = 1;

    // How far along the ray a collider can still matter: a little past the
    // best hit, so that an equally near collider created earlier still wins.
    float Reach() const { return mode == CastMode::Nearest && found ? best.distance + 1.0e-3f : maxPlane; }

    float Offer(uint32_t slot) {
      if (!world->Passes(world->briefs_[slot], *filter)) return Reach();
      const Record& r = world->records_[slot];
      float distance;
      b2Vec2 normal;
      if (r.plane.Contains(start)) {
        distance = 0;
        normal = -dir;
      } else {
        // Cast only as far as this collider reaches, which keeps the
        // fraction precise for very long rays.
        b2AABB box = r.plane.aabb();
        float reach = std::min(maxPlane, b2Distance(start, box.GetCenter()) + HalfDiagonal(box) + 1.0f);
        if (!r.plane.RayCast(start, dir, reach, distance, normal) || distance > maxPlane) return Reach();
      }
      PhysicsHit hit;
      hit.collider = {slot, r.serial};
      hit.distance = distance;
      hit.normal = FromPlane(normal);
      if (mode == CastMode::All) {
        hits->push_back(hit);
      } else if (!found || HitBefore(hit, best)) {
        best = hit;
        found = true;
      }
      return Reach();
    }

    float RayCastCallback(const b2RayCastInput& input, int32_t proxyId) {
      float reach = Offer(DataSlot(tree->GetUserData(proxyId)));
      // Zero would stop the tree; the tree takes any larger fraction as given.
      return std::min(input.maxFraction, std::max(reach / broadLength, 1.0e-6f));
    }

    // A tree is walked depth first, not near to far, so a long ray finds far
    // hits before near ones. In a crowded room the nearest hit is usually
    // close: without a hit to stop at yet, search a short ray first and
    // lengthen it while it could still find something nearer.
    void WalkTree(const b2DynamicTree& walked) {
      tree = &walked;
      float reach = mode == CastMode::Nearest && !found ? std::min(Reach(), 4.0f) : Reach();
      for (;;) {
        broadLength = std::max(reach, 1.0e-3f);
        b2RayCastInput input;
        input.p1 = start;
        input.p2 = start + broadLength * dir;
        input.maxFraction = 1.0f;
        walked.RayCast(this, input);
        float needed = Reach();
        if (reach >= needed) break;
        reach = std::min(needed, reach * 4.0f);
      }
    }
  };

  Search search{this, &filter, mode, start, unit2, maxPlane, &hits, false, {}, nullptr, 1};
  // The grid meets static colliders near to far, so it goes first and leaves
  // the moving ones a short ray. Rays from far out are offered every filed
  // collider.
  if (ColliderGrid::Walkable(start)) {
    grid_.Walk(start, unit2, maxPlane, [&search](uint32_t slot) { return search.Offer(slot); });
  } else {
    grid_.ForEach([&search](uint32_t slot) { search.Offer(slot); });
  }
  search.WalkTree(looseTree_);
  if (mode == CastMode::Nearest && search.found) hits.push_back(search.best);

  for (PhysicsHit& h : hits) {
    h.distance /= planeScale;
    h.point = origin + unit3 * h.distance;
  }
  std::sort(hits.begin(), hits.end(), HitBefore);
  return !hits.empty();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                           PhysicsHit& hit) const {
  if (!CastRay(origin, direction, maxDistance, filter, CastMode::Nearest, scratchHits_)) return false;
  hit = scratchHits_.front();
  return true;
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                              std::vector<PhysicsHit>& hits) const {
  CastRay(origin, direction, maxDistance, filter, CastMode::All, hits);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, const QueryFilter& filter, PhysicsHit& hit) const {
  if (!CheckPoint("line cast", start) || !CheckPoint("line cast", end)) return false;
  Vector3 delta = end - start;
  // A segment that does not move along the plane crosses nothing: movers
  // cast a zero step on an axis they do not move along.
  if (delta.x * delta.x + delta.z * delta.z <= kEpsilon * kEpsilon) return false;
  return Raycast(start, delta, delta.Magnitude(), filter, hit);
}

// --- shape casts -----------------------------------------------------------

bool PhysicsWorld::CastShape(const PlaneShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                             const QueryFilter& filter, CastMode mode, std::vector<PhysicsHit>& hits) const {
  hits.clear();
  Vector3 unit3;
  b2Vec2 unit2;
  float planeScale;
  if (!PlaneDirection("shape cast", direction, maxDistance, unit3, unit2, planeScale)) return false;
  const float maxPlane = std::min(maxDistance * planeScale, kFarDistance);
  if (liveCount_ == 0) return false;

  const b2AABB from = shape.aabb();
  // Each candidate with the distance at which the cast's bounds first meet
  // its own (grown a little): a nearest cast tests them near to far and
  // stops once the next one starts beyond its best hit.
  const b2Vec2 pad = from.GetExtents() + b2Vec2(kCastPad, kCastPad);
  const b2Vec2 mid = from.GetCenter();
  if (castSeen_.size() < records_.size()) castSeen_.resize(records_.size(), 0);
  if (++castWalk_ == 0) {
    std::fill(castSeen_.begin(), castSeen_.end(), 0);
    castWalk_ = 1;
  }

  PhysicsHit best;
  float bestPlane = 0;
  bool found = false;
  auto test = [&](uint32_t slot) {
    const Record& r = records_[slot];
    PhysicsHit hit;
    hit.collider = {slot, r.serial};
    float planeDistance = 0;
    if (b2TestOverlap(&r.plane.shape(), 0, &shape.shape(), 0, PlaneIdentity(), PlaneIdentity())) {
      hit.distance = 0;
      hit.point = origin;
      hit.normal = -unit3;
    } else {
      b2AABB box = r.plane.aabb();
      float reach = std::min(
          maxPlane, b2Distance(shape.center(), box.GetCenter()) + HalfDiagonal(box) + HalfDiagonal(from) + 1.0f);
      b2Vec2 point, normal;
      if (reach <= 0 || !Sweep(r.plane, shape, unit2, reach, planeDistance, point, normal) || planeDistance > maxPlane)
        return;
      hit.distance = planeDistance / planeScale;
      hit.point = FromPlane(point, origin.y + unit3.y * hit.distance);
      hit.normal = FromPlane(normal);
    }
    if (mode == CastMode::All) {
      hits.push_back(hit);
    } else if (!found || HitBefore(hit, best)) {
      best = hit;
      bestPlane = planeDistance;
      found = true;
    }
  };

  // In a crowded room the nearest hit is usually close: a nearest cast sweeps
  // a short way first and goes on only while something nearer may be left.
  float reach = mode == CastMode::Nearest ? std::min(maxPlane, 0.5f) : maxPlane;
  for (;;) {
    b2AABB swept = from;
    b2AABB moved = swept;
    moved.lowerBound += reach * unit2;
    moved.upperBound += reach * unit2;
    swept.Combine(moved);
    // Grown by the pad: the grid holds the colliders' own bounds.
    swept.lowerBound -= b2Vec2(kCastPad, kCastPad);
    swept.upperBound += b2Vec2(kCastPad, kCastPad);
    castCandidates_.clear();
    Candidates(swept, [&](uint32_t slot) {
      if (castSeen_[slot] == castWalk_) return;
      const Brief& r = briefs_[slot];
      if (!Passes(r, filter)) return;
      b2AABB box = r.box;
      box.lowerBound -= pad;
      box.upperBound += pad;
      float enter;
      if (!Enters(box, mid, unit2, reach, enter)) return;
      castSeen_[slot] = castWalk_;
      castCandidates_.push_back({enter, slot});
    });
    if (mode == CastMode::Nearest) {
      std::sort(castCandidates_.begin(), castCandidates_.end(),
                [](const Candidate& a, const Candidate& b) { return a.enter < b.enter; });
    }
    for (const Candidate& candidate : castCandidates_) {
      if (mode == CastMode::Nearest && found && candidate.enter > bestPlane + 1.0e-3f) break;
      test(candidate.slot);
    }
    // Every collider the bounds meet within `reach` has been tried; those
    // left start further on.
    if (reach >= maxPlane || (found && bestPlane + 1.0e-3f < reach)) break;
    reach = std::min(maxPlane, reach * 4.0f);
  }
  if (mode == CastMode::Nearest && found) hits.push_back(best);
  std::sort(hits.begin(), hits.end(), HitBefore);
  return !hits.empty();
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const QueryFilter& filter, PhysicsHit& hit) const {
  if (!CheckPoint("sphere cast", origin) || !CheckSize("sphere cast", radius)) return false;
  if (!CastShape(PlaneShape::Circle(ToPlane(origin), radius), origin, direction, maxDistance, filter, CastMode::Nearest,
                 scratchHits_))
    return false;
  hit = scratchHits_.front();
  return true;
}

void PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                 const QueryFilter& filter, std::vector<PhysicsHit>& hits) const {
  hits.clear();
  if (!CheckPoint("sphere cast", origin) || !CheckSize("sphere cast", radius)) return;
  CastShape(PlaneShape::Circle(ToPlane(origin), radius), origin, direction, maxDistance, filter, CastMode::All, hits);
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                               const QueryFilter& filter, PhysicsHit& hit) const {
  if (!CheckPoint("capsule cast", point1) || !CheckPoint("capsule cast", point2) || !CheckSize("capsule cast", radius))
    return false;
  if (!CastShape(PlaneShape::Capsule(ToPlane(point1), ToPlane(point2), radius), (point1 + point2) * 0.5f, direction,
                 maxDistance, filter, CastMode::Nearest, scratchHits_))
    return false;
  hit = scratchHits_.front();
  return true;
}

void PhysicsWorld::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                                  const QueryFilter& filter, std::vector<PhysicsHit>& hits) const {
  hits.clear();
  if (!CheckPoint("capsule cast", point1) || !CheckPoint("capsule cast", point2) || !CheckSize("capsule cast", radius))
    return;
  CastShape(PlaneShape::Capsule(ToPlane(point1), ToPlane(point2), radius), (point1 + point2) * 0.5f, direction,
            maxDistance, filter, CastMode::All, hits);
}

namespace {

bool QueryBox(const char* query, Vector3 center, Vector3 halfExtents, Quaternion orientation, PlaneShape& out) {
  if (!CheckPoint(query, center) || !CheckRotation(query, orientation)) return false;
  if (!CheckSize(query, halfExtents.x) || !CheckSize(query, halfExtents.z) || !(halfExtents.y >= 0)) return false;
  out = PlaneShape::Box(ToPlane(center), halfExtents.x, halfExtents.z, PlaneAngle(orientation));
  return true;
}

}  // namespace

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                           float maxDistance, const QueryFilter& filter, PhysicsHit& hit) const {
  PlaneShape box;
  if (!QueryBox("box cast", center, halfExtents, orientation, box)) return false;
  if (!CastShape(box, center, direction, maxDistance, filter, CastMode::Nearest, scratchHits_)) return false;
  hit = scratchHits_.front();
  return true;
}

void PhysicsWorld::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                              float maxDistance, const QueryFilter& filter, std::vector<PhysicsHit>& hits) const {
  hits.clear();
  PlaneShape box;
  if (!QueryBox("box cast", center, halfExtents, orientation, box)) return;
  CastShape(box, center, direction, maxDistance, filter, CastMode::All, hits);
}

// --- overlaps --------------------------------------------------------------

void PhysicsWorld::Overlap(const PlaneShape& shape, const QueryFilter& filter, bool sphere,
                           std::vector<ColliderId>& out) const {
  scratchHits_.clear();
  const b2AABB box = shape.aabb();
  // Padded past the narrow phase's tolerance, so the bounds test below never
  // drops a collider that the exact test would keep.
  b2AABB near = box;
  near.lowerBound -= b2Vec2(1.0e-3f, 1.0e-3f);
  near.upperBound += b2Vec2(1.0e-3f, 1.0e-3f);
  const b2Vec2 center = shape.center();
  const float radius = shape.radius();
  Candidates(near, [&](uint32_t slot) {
    // Tree bounds are padded; the collider's own bounds must touch too.
    if (!b2TestOverlap(briefs_[slot].box, near) || !Passes(briefs_[slot], filter)) return;
    const Record& r = records_[slot];
    float fromCenter;
    if (sphere) {
      fromCenter = r.plane.Distance(center);
      if (fromCenter > radius) return;
    } else {
      // A ball against the query box needs no GJK run: Box2D's overlap test
      // is the same distance with the same tolerance.
      bool touches = r.plane.kind() == PlaneShape::Kind::Circle
                         ? shape.Distance(r.plane.center()) - r.plane.radius() < 10.0f * b2_epsilon
                         : b2TestOverlap(&r.plane.shape(), 0, &shape.shape(), 0, PlaneIdentity(), PlaneIdentity());
      if (!touches) return;
      fromCenter = r.plane.Distance(center);
    }
    PhysicsHit h;
    h.collider = {slot, r.serial};
    h.distance = fromCenter;
    scratchHits_.push_back(h);
  });
  std::sort(scratchHits_.begin(), scratchHits_.end(), HitBefore);
  for (const PhysicsHit& h : scratchHits_) out.push_back(h.collider);
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, const QueryFilter& filter,
                                 std::vector<ColliderId>& out) const {
  out.clear();
  if (!CheckPoint("sphere overlap", center) || !CheckSize("sphere overlap", radius)) return;
  Overlap(PlaneShape::Circle(ToPlane(center), radius), filter, true, out);
}

void PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, const QueryFilter& filter,
                              std::vector<ColliderId>& out) const {
  out.clear();
  PlaneShape box;
  if (!QueryBox("box overlap", center, halfExtents, orientation, box)) return;
  Overlap(box, filter, false, out);
}

bool PhysicsWorld::ClosestPoint(ColliderId id, Vector3 point, Vector3& closest) const {
  closest = point;
  const Record* r = Find(id);
  if (!r || r->proxy < 0) return false;
  if (!CheckPoint("closest point", point)) return false;
  b2Vec2 p = ToPlane(point);
  b2Vec2 nearest;
  if (PointDistance(r->plane, p, &nearest) > 0) closest = FromPlane(nearest, point.y);
  return true;
}

// --- sliding ---------------------------------------------------------------

Vector3 PhysicsWorld::Slide(ColliderId mover, const ColliderPose& pose, Vector3 delta, const QueryFilter& filter,
                            float skin) const {
  const Record* self = Find(mover);
  b2Vec2 rest = ToPlane(delta);
  if (self == nullptr || !self->enabled || !delta.IsFinite() || !(rest.LengthSquared() > kEpsilon * kEpsilon))
    return delta;
  PlaneShape at;
  std::string why;
  if (!PlaneShape::FromCollider(self->shape, pose, at, why)) return delta;
  if (!(skin > 0)) skin = 0;

  // Solid colliders only, never the mover itself.
  slideSkip_.assign(filter.skip.begin(), filter.skip.end());
  slideSkip_.push_back(mover);
  QueryFilter solid = filter;
  solid.triggers = QueryTriggerInteraction::Ignore;
  solid.skip = slideSkip_;
  // What the mover already overlaps is left out of the casts; the move loses
  // the part that would carry its centre nearer to it.
  slideStart_.clear();
  Overlap(at, solid, false, slideStart_);
  const b2Vec2 center = at.center();
  for (ColliderId id : slideStart_) {
    b2Vec2 nearest;
    if (PointDistance(records_[id.slot].plane, center, &nearest) > kEpsilon) {
      b2Vec2 out = center - nearest;
      out.Normalize();
      const float into = b2Dot(rest, out);
      if (into < 0) rest -= into * out;
    }
    slideSkip_.push_back(id);
  }
  solid.skip = slideSkip_;

  b2Vec2 moved(0, 0);
  b2Vec2 firstNormal(0, 0);
  for (int leg = 0; leg < 3; ++leg) {
    const float length = rest.Length();
    if (!(length > kEpsilon)) break;
    const b2Vec2 dir = (1.0f / length) * rest;
    ColliderPose here = pose;
    here.position.x += moved.x;
    here.position.z += moved.y;
    if (leg > 0 && !PlaneShape::FromCollider(self->shape, here, at, why)) break;
    if (!CastShape(at, here.position, FromPlane(rest), length + skin, solid, CastMode::Nearest, slideHits_)) {
      moved += rest;
      break;
    }
    const PhysicsHit& hit = slideHits_.front();
    b2Vec2 normal = ToPlane(hit.normal);
    if (normal.Normalize() < b2_epsilon) break;
    if (b2Dot(normal, dir) > 0) normal = -normal;
    // Stop `skin` short of the surface, measured across it; a glancing
    // approach gives up at most the leg.
    const float approach = std::max(-b2Dot(normal, dir), 0.05f);
    const float go = std::clamp(hit.distance - skin / approach, 0.0f, length);
    moved += go * dir;
    rest = (length - go) * dir;
    // What is left runs along the surface; in a corner, where that leads
    // back into the first surface met, the move ends.
    const float into = b2Dot(rest, normal);
    if (into < 0) rest -= into * normal;
    if (leg > 0 && b2Dot(rest, firstNormal) < 0) break;
    if (leg == 0) firstNormal = normal;
  }
  return {moved.x, delta.y, moved.y};
}

// --- contacts --------------------------------------------------------------

void PhysicsWorld::Touching(const Pair& pair, ContactEvent& event) const {
  const Record& a = records_[pair.slotA];
  const Record& b = records_[pair.slotB];
  b2DistanceOutput d = CoreDistance(a.plane, b.plane, PlaneIdentity());
  b2Vec2 n = d.pointB - d.pointA;
  if (n.Normalize() < b2_epsilon) {
    n = b.plane.center() - a.plane.center();
    if (n.Normalize() < b2_epsilon) n.Set(1, 0);
  }
  b2Vec2 p = d.pointA + a.plane.radius() * n;
  event.point = FromPlane(p, 0.5f * (a.plane.heightCenter() + b.plane.heightCenter()));
  event.normal = FromPlane(n);
}

void PhysicsWorld::FindNewPairs() {
  newPairs_.clear();
  // A collider searches the trees with its padded box. Of two that both
  // moved, the first to search makes the pair.
  const uint32_t round = stepCount_;
  for (uint32_t slot : moved_) {
    Record& r = records_[slot];
    if (!r.queued) continue;  // searched already, or destroyed since
    r.queued = false;
    if (r.proxy < 0) continue;
    const b2AABB fat = SearchBox(r);
    auto visit = [&](uint32_t otherSlot) {
      if (otherSlot == slot) return;
      const Record& o = records_[otherSlot];
      if (r.motion == ColliderMotion::Static && o.motion == ColliderMotion::Static) return;
      if (o.searchedAt == round) return;  // it found this one first
      for (int32_t k = r.contacts; k >= 0;) {
        const Pair& p = contacts_[static_cast<size_t>(k)];
        const bool isA = p.slotA == slot;
        if (!p.dead && (isA ? p.serialB : p.serialA) == o.serial) return;  // paired already
        k = isA ? p.nextA : p.nextB;
      }
      Pair p;
      if (r.serial < o.serial) {
        p.serialA = r.serial, p.slotA = slot, p.serialB = o.serial, p.slotB = otherSlot;
      } else {
        p.serialA = o.serial, p.slotA = otherSlot, p.serialB = r.serial, p.slotB = slot;
      }
      newPairs_.push_back(p);
    };
    // The grid holds only static colliders, which never pair with a static
    // one: a static collider (a moved wall, a bullet without a body) need not
    // search it.
    if (r.motion == ColliderMotion::Static) {
      TreeVisit<decltype(visit)> loose{&looseTree_, &visit};
      looseTree_.Query(&loose, fat);
    } else {
      Candidates(fat, visit);
    }
    r.searchedAt = round;
  }
  moved_.clear();
  std::sort(newPairs_.begin(), newPairs_.end());
}

bool PhysicsWorld::UpdatePair(Pair& p, std::vector<ContactEvent>& events) const {
  if (p.dead) return false;
  const Record& a = records_[p.slotA];
  const Record& b = records_[p.slotB];
  bool valid = a.serial == p.serialA && b.serial == p.serialB && a.proxy >= 0 && b.proxy >= 0 &&
               (a.motion != ColliderMotion::Static || b.motion != ColliderMotion::Static);
  // Shapes and tree boxes that have not changed since the last test keep
  // their answers.
  const bool changed = a.changed > p.checked || b.changed > p.checked;
  if (valid && changed) {
    valid = b2TestOverlap(SearchBox(a), SearchBox(b));
  }
  const bool trigger = a.trigger || b.trigger;
  bool counts = valid && layers_.Collides(a.layer, b.layer) &&
                (trigger || a.motion == ColliderMotion::Dynamic || b.motion == ColliderMotion::Dynamic);
  if (counts && changed) {
    p.overlap = b2TestOverlap(&a.plane.shape(), 0, &b.plane.shape(), 0, PlaneIdentity(), PlaneIdentity());
    p.checked = stepCount_;
  }
  const bool now = counts && p.overlap;

  auto emit = [&](ContactKind kind) {
    ContactEvent e;
    e.kind = kind;
    e.a = {p.slotA, p.serialA};
    e.b = {p.slotB, p.serialB};
    events.push_back(e);
  };
  auto enter = [&] {
    if (trigger) {
      emit(ContactKind::TriggerEnter);
    } else {
      emit(ContactKind::CollisionEnter);
      Touching(p, events.back());
    }
  };
  const ContactKind exitKind = p.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
  if (p.touching && !now) {
    emit(exitKind);
  } else if (!p.touching && now) {
    enter();
  } else if (now) {
    if (p.trigger != trigger) {
      // A collider turned trigger or solid while touching: the old kind of
      // contact ends and the new one begins.
      emit(exitKind);
      enter();
    } else if (trigger) {
      emit(ContactKind::TriggerStay);
    }
  }
  p.touching = now;
  if (now) p.trigger = trigger;
  return valid;
}

void PhysicsWorld::Step(std::vector<ContactEvent>& events) {
  ++stepCount_;
  FindNewPairs();
  // Pairs are tested in pair order, so their events come out in that order.
  if (newPairs_.empty()) {
    size_t kept = 0;
    for (size_t i = 0; i < contacts_.size(); ++i) {
      if (!UpdatePair(contacts_[i], events)) continue;
      if (kept != i) contacts_[kept] = contacts_[i];
      ++kept;
    }
    contacts_.resize(kept);
  } else {
    merged_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < newPairs_.size()) {
      bool old = j == newPairs_.size() || (i < contacts_.size() && contacts_[i] < newPairs_[j]);
      Pair& p = old ? contacts_[i++] : newPairs_[j++];
      if (UpdatePair(p, events)) merged_.push_back(p);
    }
    contacts_.swap(merged_);
  }
  // Each collider's list of pairs, in pair order.
  for (Record& r : records_) r.contacts = -1;
  for (size_t k = contacts_.size(); k-- > 0;) {
    Pair& p = contacts_[k];
    p.nextA = records_[p.slotA].contacts;
    records_[p.slotA].contacts = static_cast<int32_t>(k);
    p.nextB = records_[p.slotB].contacts;
    records_[p.slotB].contacts = static_cast<int32_t>(k);
  }
}

}  // namespace engine
