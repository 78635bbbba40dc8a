// The registry's target and area queries: the hero's target search, nearest,
// random and k-nearest picks, round, sector and off-screen lists, and the
// obstacle and near-wall tests. Shared result lists are reused; nothing here
// allocates once the buffers have grown, except the queries that return a
// new list.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using engine::Vector3;

namespace {

float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

// A radius or range that can select nothing (negative, zero or NaN).
bool Empty(float radius) { return !(radius > 0); }

// NameToLayer gives -1 for an undefined name, so a negative layer has to be rejected before it can
// match one.
bool IsCastObstacles(int layer) {
  if (layer < 0) return false;
  for (std::string_view name : {"MapOutWall", "Stone", "Waters"}) {
    if (engine::LayerMask::NameToLayer(name) == layer) return true;
  }
  return false;
}

}  // namespace

Vector3 EntityManager::BodyPosition(const EntityBase* e) {
  if (engine::GameObject* body = e->child.Get()) return body->transform()->position();
  return e->position();
}

// Collects entities whose "Player" colliders touch the sphere. sphereDepth_ picks the list, so a
// walk begun while another holds a lower slot fills a different one. Colliders are tested, not
// positions: with radius 5 an entity centred at 5.3 can be listed, so callers that need a strict
// range measure again.
EntityManager::SphereWalk::SphereWalk(EntityManager& manager, Vector3 center, float radius)
    : manager_(manager),
      list_(manager.sphereDepth_ < manager.mSphere.size() ? manager.mSphere[manager.sphereDepth_]
                                                          : manager.mSphere.emplace_back()) {
  // Raised before the early returns, so a walk that finds nothing still holds its slot.
  ++manager_.sphereDepth_;
  list_.clear();
  if (Empty(radius)) return;
  const int layer = engine::LayerMask::NameToLayer("Player");
  if (layer < 0) return;
  std::vector<engine::Collider*>& hits = manager_.mOverlap;
  engine::Physics::OverlapSphere(center, radius, hits, 1 << layer, engine::QueryTriggerInteraction::Collide);
  // One entry is added per collider hit, without a check for repeats, so an entity with two
  // colliders on the layer appears twice.
  for (engine::Collider* c : hits) {
    engine::GameObject* o = c != nullptr ? c->gameObject() : nullptr;
    if (o == nullptr) continue;
    if (EntityBase* e = o->GetComponent<EntityBase>()) list_.push_back(e);
  }
}

// ---- Single-target queries -----------------------------------------------------------

EntityBase* EntityManager::FindTargetInCamera() {
  EntityBase* hero = Self();
  if (hero == nullptr) return nullptr;
  const float range = HeroAttackRange();
  // Two picks run side by side: find_target is the nearest that passes Hittable, find_mintarget
  // the nearest without that test, kept as a fallback. With range 8, an unhittable enemy at 3 and
  // a hittable one at 5, the one at 5 is returned; if neither is hittable, the one at 3 is.
  float find_minDis = range;
  float find_minDis1 = range;
  EntityBase* find_target = nullptr;
  EntityBase* find_mintarget = nullptr;
  const Vector3 p = hero->position();
  const bool survivor = Survivor();
  SphereWalk walk(*this, p, range);
  for (EntityBase* e : walk.list()) {
    if (!Exists(e) || !Active(e) || !AliveHp(e) || !InCamera(e) || CheckIsSameTeamForHero(e) || !Collidable(e) ||
        !Shown(e))
      continue;
    const Vector3 q = e->position();
    if (q.y < Ground_Bottom_Y) continue;
    const float d = Distance(q, p);
    // Distance is tested first, so Hittable runs just for candidates that would become the new
    // nearest.
    if (d < find_minDis && (survivor || Hittable(*hero, *e))) {
      find_target = e;
      find_minDis = d;
    }
    if (d < find_minDis1) {
      find_mintarget = e;
      find_minDis1 = d;
    }
  }
  if (find_target != nullptr) return find_target;
  if (find_mintarget != nullptr && find_mintarget->position().y >= Ground_Bottom_Y) return find_mintarget;
  return nullptr;
}

// Searches the whole entity list with no range limit, and has no fallback for candidates that fail
// Hittable.
EntityBase* EntityManager::FindTargetExclude(EntityBase* exclude) {
  EntityBase* hero = Self();
  if (hero == nullptr) return nullptr;
  const Vector3 p = hero->position();
  float find_minDis = std::numeric_limits<float>::max();
  EntityBase* find_target = nullptr;
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (!Exists(e) || !Active(e) || e == exclude || !AliveHp(e) || !InCamera(e) || SameTeam(*e, *hero) ||
        !Collidable(e) || !Hittable(*hero, *e))
      continue;
    const float d = Distance(e->position(), p);
    if (d < find_minDis) {
      find_minDis = d;
      find_target = e;
    }
  }
  return find_target;
}

EntityBase* EntityManager::FindCanAttackRandom(EntityBase& self) {
  findcanattacklist.clear();
  for (const auto& r : GetTargetList(self, false)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || !Active(e) || !AliveHp(e) || !InCamera(e) || !Collidable(e) || !Shown(e) || !e->isFindable)
      continue;
    findcanattacklist.push_back(e);
  }
  // The draw needs at least one entry, and its result is used directly as an index, so Random must
  // stay below its upper bound.
  if (findcanattacklist.empty()) return nullptr;
  return findcanattacklist[static_cast<size_t>(
      Zek::link::GameLogic::Random(0, static_cast<int32_t>(findcanattacklist.size())))];
}

// Picks at random around the given entity, with no team test. Hittable ones are preferred: with
// three in range and one hittable, that one is returned; with none hittable, the draw is over all
// three.
EntityBase* EntityManager::FindArrowEject(EntityBase& entity, float diatance) {
  mCanHitList.clear();
  mRangeList.clear();
  const bool survivor = Survivor();
  SphereWalk walk(*this, entity.position(), diatance);
  for (EntityBase* e : walk.list()) {
    if (!Exists(e) || e == &entity || !Active(e) || !AliveHp(e) || !InCamera(e)) continue;
    mRangeList.push_back(e);
    if (survivor || Hittable(entity, *e)) mCanHitList.push_back(e);
  }
  const std::vector<EntityBase*>& from = !mCanHitList.empty() ? mCanHitList : mRangeList;
  if (from.empty()) return nullptr;
  return from[static_cast<size_t>(Zek::link::GameLogic::Random(0, static_cast<int32_t>(from.size())))];
}

// When the entity is gone or dead, the search moves to the hero and takes the nearest candidate
// instead of a random one.
EntityBase* EntityManager::FindNearAliveArrowEjectEntity(EntityBase* entity, float diatance) {
  if (Exists(entity) && AliveHp(entity)) return FindArrowEject(*entity, diatance);
  EntityBase* hero = Self();
  if (Exists(hero) && AliveHp(hero)) return GetNearEntity(*hero, diatance, false, false);
  return nullptr;
}

// With diffTarget the hero's m_HatredTargetP is set aside and returned just when nothing else
// qualifies: the target at 2 and another at 4 gives the one at 4, while the target alone gives the
// target.
EntityBase* EntityManager::GetNearEntity(EntityBase& self, float range, bool sameteam, bool diffTarget) {
  float near_min = 2147483648.0f;
  EntityBase* near_entity = nullptr;
  EntityBase* skipped = nullptr;
  EntityBase* heroTarget = nullptr;
  if (diffTarget) {
    if (EntityBase* hero = Self()) heroTarget = hero->m_HatredTargetP.Get();
  }
  const Vector3 p = self.position();
  for (const auto& r : GetTargetList(self, sameteam)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e == &self || !Active(e) || !AliveHp(e)) continue;
    const float d = Distance(e->position(), p);
    // The negated comparison also rejects a NaN distance or range.
    if (!(d < range) || !e->isFindable) continue;
    if (diffTarget && e == heroTarget) {
      skipped = e;
      continue;
    }
    if (d < near_min) {
      near_min = d;
      near_entity = e;
    }
  }
  if (near_entity == nullptr && skipped != nullptr) return skipped;
  return near_entity;
}

// The limit is the hero's attack range, whoever self is. On the hero's side candidates come from a
// physics walk, otherwise from the target list.
EntityBase* EntityManager::GetNearTarget(EntityBase& self) {
  float near_min = HeroAttackRange();
  EntityBase* near_entity = nullptr;
  const Vector3 p = self.position();
  // near_min is captured by reference and shrinks with each accepted candidate, serving as both
  // range limit and best distance so far. The walk is built before any candidate is considered, so
  // its sphere has the full range.
  auto consider = [&](EntityBase* e) {
    if (!Exists(e) || e == &self || !Active(e) || !AliveHp(e) || !e->isFindable) return;
    const Vector3 q = e->position();
    const float d = Distance(q, p);
    if (d < near_min && q.y >= -0.01f && Shown(e)) {
      near_min = d;
      near_entity = e;
    }
  };
  if (CheckIsSameTeamForHero(&self)) {
    SphereWalk walk(*this, p, near_min);
    for (EntityBase* e : walk.list()) consider(e);
  } else {
    for (const auto& r : GetTargetList(self, false)) consider(r.Get());
  }
  return near_entity;
}

// Locked entities are passed over, unless a single candidate was counted: that one is returned
// even if locked, and without the distance, height and Shown tests. Two candidates, both locked,
// give null.
EntityBase* EntityManager::GetNearTargetWithLock(EntityBase& self) {
  if (!CheckIsSameTeamForHero(&self)) return GetNearTarget(self);
  float near_min = HeroAttackRange();
  EntityBase* near_entity = nullptr;
  EntityBase* last = nullptr;
  int counted = 0;
  const Vector3 p = self.position();
  SphereWalk walk(*this, p, near_min);
  for (EntityBase* e : walk.list()) {
    if (!Exists(e) || e == &self || !Active(e) || !AliveHp(e) || !e->isFindable) continue;
    ++counted;
    last = e;
    if (e->IsTargetLock) continue;
    const Vector3 q = e->position();
    const float d = Distance(q, p);
    if (d < near_min && q.y >= -0.01f && Shown(e)) {
      near_min = d;
      near_entity = e;
    }
  }
  if (counted == 1) return last;
  return near_entity;
}

// The owner decides which list is searched, while distance is measured from bulletPos with no
// range limit.
EntityBase* EntityManager::GetNearEntity(EntityBase& owner, Vector3 bulletPos, bool sameteam) {
  float near_min = std::numeric_limits<float>::max();
  EntityBase* near_entity = nullptr;
  for (const auto& r : GetTargetList(owner, sameteam)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || !Active(e) || !AliveHp(e)) continue;
    const float d = Distance(e->position(), bulletPos);
    if (d < near_min) {
      near_min = d;
      near_entity = e;
    }
  }
  return near_entity;
}

// Draws a start index and goes once around the list from there, returning the first entity that
// qualifies. With 5 entries and a start of 3 the order is 3, 4, 0, 1, 2.
EntityBase* EntityManager::GetRandomEntity(EntityBase& self, float range, bool sameteam) {
  const auto& list = GetTargetList(self, sameteam);
  const int32_t count = static_cast<int32_t>(list.size());
  if (count == 0) return nullptr;
  const int32_t r = Zek::link::GameLogic::Random(0, count);
  const Vector3 p = self.position();
  for (int32_t i = 0; i < count; ++i) {
    EntityBase* e = list[static_cast<size_t>((r + i) % count)].Get();
    if (!Exists(e) || e == &self || !Active(e)) continue;
    if (!(Distance(e->position(), p) < range) || !AliveHp(e) || !e->isFindable) continue;
    return e;
  }
  return nullptr;
}

// ---- List queries ------------------------------------------------------------------------

std::vector<EntityBase*> EntityManager::GetNearEntitiesWithNum(EntityBase& self, float range, bool sameteam,
                                                               int32_t n) {
  std::vector<EntityBase*> result;
  if (n <= 0) return result;
  // The slots stay sorted nearest first, with unused ones at the maximum float so that a real
  // distance beats them. For n = 3, distances 5, 2, 4, 1 give 5; 2 5; 2 4 5; 1 2 4, the 5 falling
  // off the end.
  mNearSlots.assign(static_cast<size_t>(n), {nullptr, std::numeric_limits<float>::max()});
  const Vector3 p = self.position();
  for (const auto& r : GetTargetList(self, sameteam)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e == &self || !Active(e)) continue;
    const float d = Distance(e->position(), p);
    if (!(d < range) || !AliveHp(e) || !e->isFindable || !InCamera(e)) continue;
    for (size_t i = 0; i < mNearSlots.size(); ++i) {
      if (mNearSlots[i].second > d) {
        // Shifting starts at the back so that no slot is overwritten before it has been copied.
        for (size_t j = mNearSlots.size() - 1; j > i; --j) mNearSlots[j] = mNearSlots[j - 1];
        mNearSlots[i] = {e, d};
        break;
      }
    }
  }
  for (const auto& slot : mNearSlots) {
    if (slot.first != nullptr) result.push_back(slot.first);
  }
  return result;
}

std::vector<EntityBase*> EntityManager::GetRoundEntities(EntityBase& entity, float range, bool haveself) {
  return GetRoundEntitiesWithPos(entity.position(), &entity, range, haveself);
}

// Membership is by collider overlap, with no team test. Entities of type Hero are always left out,
// even with haveself. rounds_list keeps a copy of the latest result; the returned list is the
// caller's own.
std::vector<EntityBase*> EntityManager::GetRoundEntitiesWithPos(Vector3 entityPos, EntityBase* entity, float range,
                                                                bool haveself) {
  std::vector<EntityBase*> result;
  SphereWalk walk(*this, entityPos, range);
  for (EntityBase* e : walk.list()) {
    if (!Exists(e) || e->m_Type == EntityType::Hero || !Active(e) || !AliveHp(e)) continue;
    if (e == entity && !haveself) continue;
    result.push_back(e);
  }
  rounds_list = result;
  return result;
}

// Here sameteam is relative to the hero. The returned reference is to round_list, which the next
// three queries also clear and refill, so copy the contents to keep them past another such call.
const std::vector<EntityBase*>& EntityManager::GetRoundEntitiesForPosition(Vector3 pos, float range, bool sameteam) {
  round_list.clear();
  EntityBase* hero = Self();
  SphereWalk walk(*this, pos, range);
  for (EntityBase* e : walk.list()) {
    if (!Exists(e) || e == hero || !Active(e) || !AliveHp(e) || HeroTeam(*e) != sameteam) continue;
    round_list.push_back(e);
  }
  return round_list;
}

// Selects by measured distance over the whole entity list, so collider size and layer play no
// part. At range 5 an entity at exactly 5 is out.
const std::vector<EntityBase*>& EntityManager::GetRoundPosEntities(Vector3 pos, float range, bool sameteam) {
  round_list.clear();
  EntityBase* hero = Self();
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e->gameObject() == nullptr || e == hero || !Active(e) || !AliveHp(e) || HeroTeam(*e) != sameteam)
      continue;
    if (Distance(e->position(), pos) < range) round_list.push_back(e);
  }
  return round_list;
}

// Here sameteam compares with self, not with the hero.
const std::vector<EntityBase*>& EntityManager::GetRoundSelfEntities(EntityBase& self, float range, bool sameteam) {
  round_list.clear();
  const Vector3 p = self.position();
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e->gameObject() == nullptr || e == &self || !Active(e) || !AliveHp(e) ||
        SameTeam(*e, self) != sameteam)
      continue;
    if (Distance(e->position(), p) < range) round_list.push_back(e);
  }
  return round_list;
}

const std::vector<EntityBase*>& EntityManager::GetEntitiesInCamera(int32_t needNum) {
  round_list.clear();
  if (needNum <= 0) return round_list;
  EntityBase* hero = Self();
  const float width = static_cast<float>(Zek::link::GameLogic::Width());
  const float height = static_cast<float>(Zek::link::GameLogic::Height());
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e->gameObject() == nullptr || e == hero || !Active(e) || !AliveHp(e) ||
        e->m_Type != EntityType::Soldier || e->IsSurvivorElite())
      continue;
    const Vector3 s = Zek::Util::Utils::World2Screen(BodyPosition(e));
    // The edges count as on screen: with a width of 1080, x = 1080 is passed over and x = 1081 is
    // listed.
    if (s.x < 0 || s.y < 0 || s.x > width || s.y > height) {
      round_list.push_back(e);
      if (static_cast<int32_t>(round_list.size()) >= needNum) break;
    }
  }
  return round_list;
}

// Makes no draw: all matches come back in list order, and the overload with a count draws from
// them.
std::vector<EntityBase*> EntityManager::GetRandomEntitiesInCamera(EntityBase* entity, float range, bool haveself) {
  std::vector<EntityBase*> result;
  if (!Exists(entity)) return result;
  const Vector3 p = entity->position();
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (!Exists(e) || !Active(e) || (e == entity && !haveself) || !AliveHp(e)) continue;
    if (!(Distance(e->position(), p) < range) || !InCamera(e)) continue;
    result.push_back(e);
  }
  return result;
}

std::optional<std::vector<EntityBase*>> EntityManager::GetRandomEntitiesInCamera(EntityBase* entity, float range,
                                                                                 int32_t count, bool haveself) {
  // An empty entity list gives nullopt, which also spares Random an empty range below; a count of
  // zero or less gives an empty list instead.
  if (m_EntityList.empty()) return std::nullopt;
  std::vector<EntityBase*> matches = GetRandomEntitiesInCamera(entity, range, haveself);
  if (count <= 0) return std::vector<EntityBase*>{};
  const int32_t have = static_cast<int32_t>(matches.size());
  if (have < count) {
    // Filled up from the whole live list; an entry destroyed meanwhile is
    // not handed out.
    const int32_t total = static_cast<int32_t>(m_EntityList.size());
    // With 2 matches and a count of 5, three draws are made. They apply no range, camera or alive
    // test and can repeat an entity already present.
    for (int32_t i = have; i < count; ++i) {
      EntityBase* e = m_EntityList[static_cast<size_t>(Zek::link::GameLogic::Random(0, total))].Get();
      if (e != nullptr) matches.push_back(e);
    }
    engine::Log::Info(fmt::format("listInCamera1 {}", matches.size()));
    return matches;
  }
  // `count` distinct indices into the matches, in the order drawn.
  mDraw.resize(matches.size());
  for (size_t i = 0; i < mDraw.size(); ++i) mDraw[i] = static_cast<int32_t>(i);
  std::vector<EntityBase*> picked;
  picked.reserve(static_cast<size_t>(count));
  // Step i swaps a random index from the undrawn part into place i, so none is picked twice. With
  // 4 matches and a count of 2, draws of 2 then 3 turn 0 1 2 3 into 2 1 0 3 and then 2 3 0 1,
  // picking 2 and 3.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t j = Zek::link::GameLogic::Random(i, have);
    std::swap(mDraw[static_cast<size_t>(i)], mDraw[static_cast<size_t>(j)]);
    picked.push_back(matches[static_cast<size_t>(mDraw[static_cast<size_t>(i)])]);
  }
  engine::Log::Info(fmt::format("listInCamera2 {}", picked.size()));
  return picked;
}

const std::vector<EntityBase*>& EntityManager::GetSectorEntities(EntityBase& self, float range, float middleangle,
                                                                 float offsetangle, bool sameteam) {
  Sector_list.clear();
  const Vector3 p = self.position();
  for (const auto& r : GetTargetList(self, sameteam)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e == &self || !Active(e)) continue;
    const Vector3 q = e->position();
    if (!(Distance(q, p) < range) || !AliveHp(e)) continue;
    const float a = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z) - middleangle;
    // offsetangle is half the sector's width. Trying the difference a full turn up and down
    // handles the wrap: 350 against a middle of 10 gives 340, and 340 - 360 = -20 lies within an
    // offset of 30.
    if (offsetangle >= std::fabs(a) || offsetangle >= std::fabs(a + 360.0f) || offsetangle >= std::fabs(a - 360.0f))
      Sector_list.push_back(e);
  }
  return Sector_list;
}

const std::vector<EntityBase*>& EntityManager::GetSectorEntities(EntityBase& self, float dis, float angle,
                                                                 bool sameteam) {
  // The sector is centred on the forward of the child body, or of self when there is none. The
  // angle is measured in three dimensions, and dis is inclusive, unlike range in the other
  // overload.
  Sector_list.clear();
  const Vector3 P = BodyPosition(&self);
  engine::GameObject* body = self.child.Get();
  const Vector3 F = body != nullptr ? body->transform()->forward() : self.transform()->forward();
  for (const auto& r : GetTargetList(self, sameteam)) {
    EntityBase* e = r.Get();
    if (!Exists(e) || e->transform()->localPosition().y > 1.0f || e == &self || !Active(e) || !AliveHp(e)) continue;
    const Vector3 v = BodyPosition(e) - P;
    const float len = v.Magnitude();
    if (!(len <= dis)) continue;
    // An entity at the same point as self has no direction, so it keeps 0 and counts as straight
    // ahead.
    float between = 0;
    const float denom = len * F.Magnitude();
    if (denom > 1e-15f) {
      // Rounding can push the cosine just past 1, where acos returns NaN and the test below would
      // drop an entity directly in front.
      const float c = std::clamp((v.x * F.x + v.y * F.y + v.z * F.z) / denom, -1.0f, 1.0f);
      between = std::acos(c) * 57.29578f;
    }
    if (between <= angle) Sector_list.push_back(e);
  }
  return Sector_list;
}

// ---- Geometry tests --------------------------------------------------------------------------

bool EntityManager::IsObstacleBetweenEntities(EntityBase& a, EntityBase& b) {
  const Vector3 from = a.position();
  const Vector3 dir = b.position() - from;
  if (dir.SqrMagnitude() == 0) return false;
  // The ray starts inside a's own hit colliders, which it does not see.
  std::vector<engine::Collider*> own;
  if (a.gameObject() != nullptr) a.gameObject()->GetComponents(own);
  engine::RaycastHit hit;
  // The first hit decides: if it is not on an obstacle layer the answer is false, even with a wall
  // further along the ray.
  if (!engine::Physics::Raycast(from, dir, hit, 100.0f, engine::Physics::kDefaultRaycastLayers,
                                engine::QueryTriggerInteraction::UseGlobal, own))
    return false;
  engine::GameObject* o = hit.gameObject();
  return o != nullptr && IsCastObstacles(o->layer());
}

bool EntityManager::IsHearNearWall(float radius) {
  EntityBase* hero = Self();
  if (hero == nullptr) return false;
  // The room's corners at cell (0, 0) and at cell (width, height).
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  if (map == nullptr) return false;
  const Vector3 c0 = map->GetWorldPosition(0, 0);
  const Vector3 c1 = map->GetWorldPosition(map->width, map->height);
  // The corners get a quarter turn about the y axis, which can reverse their order: (1, 0, 2) and
  // (9, 0, 12) become (2, 0, -1) and (12, 0, -9), so minZ comes from the second. Hence the min and
  // max below.
  const Vector3 t0(c0.z, c0.y, -c0.x);
  const Vector3 t1(c1.z, c1.y, -c1.x);
  const float minX = std::min(t0.x, t1.x);
  const float maxX = std::max(t0.x, t1.x);
  const float minZ = std::min(t0.z, t1.z);
  const float maxZ = std::max(t0.z, t1.z);
  const Vector3 p = hero->position();
  // Being outside the rectangle counts as near too. With maxX 12 and a radius of 1, the hero is
  // near from x = 11 on.
  return p.z <= minZ + radius || p.x <= minX + radius || p.x >= maxX - radius || p.z >= maxZ - radius;
}
