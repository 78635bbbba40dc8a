// The live registry: side lists, registration with the survivor deferral and
// the per-frame purge, towers, pets, part bodies, split families and the
// teardown. The queries are in EntityManagerQueries.cpp.
#include "entities/EntityManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityPartBodyBase.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace {

// A tracked reference rather than a bare pointer: once the registry is destroyed it reads as null
// and Current() moves on to the per-run holder.
engine::Ref<EntityManager>& LastMade() {
  static engine::Ref<EntityManager> made;
  return made;
}

}  // namespace

EntityManager* EntityManager::Current() {
  if (EntityManager* made = LastMade().Get()) return made;
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->Entity() : nullptr;
}

// A second call makes the newer registry current; the earlier one stays on its own scene object
// but Current() no longer returns it.
EntityManager* EntityManager::Create() {
  engine::GameObject* o = engine::GameObject::Create("EntityManager").Get();
  EntityManager* manager = o->AddComponent<EntityManager>();
  engine::Ref<EntityManager> ref(manager);
  LastMade() = ref;
  return manager;
}

EntityBase* EntityManager::CurrentSelf() {
  EntityManager* m = Current();
  return m != nullptr ? m->Self() : nullptr;
}

std::vector<EntityBase*> EntityManager::CurrentRoundEntities(EntityBase& target, float range) {
  EntityManager* m = Current();
  return m != nullptr ? m->GetRoundEntities(target, range, false) : std::vector<EntityBase*>{};
}

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

// ---- Predicates -----------------------------------------------------------------

bool EntityManager::Exists(const EntityBase* e) { return e != nullptr && e->IsAlive(); }

// Dereferences the entity without a test, so callers check Exists first.
bool EntityManager::Active(const EntityBase* e) {
  return e->gameObject() != nullptr && e->gameObject()->activeInHierarchy();
}

// An entity without data counts as dead, the same as one with less than 1 HP.
bool EntityManager::AliveHp(const EntityBase* e) {
  return e->m_EntityData != nullptr && e->m_EntityData->CurrentHP >= 1;
}

bool EntityManager::InCamera(EntityBase* e) { return e->GetIsInCamera(); }
bool EntityManager::Collidable(const EntityBase* e) { return e->collidercount > 0; }
bool EntityManager::Shown(const EntityBase* e) { return e->showmeshcount > 0; }

bool EntityManager::Hittable(EntityBase& shooter, EntityBase& target) {
  return GameLogic::GetCanHit(shooter.gameObject(), target.gameObject());
}

int32_t EntityManager::GetTeam(const EntityBase* e) const {
  if (e == nullptr) return 0;
  const EntityBase* hero = _Self.Get();
  // The hero's partner fights beside it.
  if (e == hero || e->IsPartner) return 1;
  if (e->m_Type == EntityType::Baby || e->m_Type == EntityType::PartBody) {
    const EntityBase* parent = e->CallParent();
    // The null test matters while no hero is set: a pet without a parent would otherwise equal the
    // missing hero and land in team 1.
    if (parent != nullptr && parent == hero) return 1;
  }
  return 2;
}

// Compares team numbers, so two monsters (2 and 2) are on the same team, while a monster and the
// hero (2 and 1) are not.
bool EntityManager::SameTeam(EntityBase& a, EntityBase& b) const { return GetTeam(&a) == GetTeam(&b); }

// Without a hero there is no team 1 to compare with, so the entity type decides. The answers can
// differ: a pet whose parent is a monster is on the hero's side here only while no hero is set.
bool EntityManager::HeroTeam(EntityBase& e) {
  EntityBase* hero = Self();
  if (hero == nullptr) return CheckIsSameTeamForHero(&e);
  return SameTeam(e, *hero);
}

bool EntityManager::Survivor() const { return GameLogic::BattleData().isEnterSurvivor(); }

float EntityManager::HeroAttackRange() {
  auto* hero = dynamic_cast<EntityHero*>(Self());
  return hero != nullptr ? static_cast<float>(hero->attackRange) : 0.0f;
}

// Callers rule out null beforehand, because an entry whose entity is gone also reads as null and
// would match it.
bool EntityManager::ListContains(const std::vector<engine::Ref<EntityBase>>& list, const EntityBase* e) {
  for (const auto& r : list) {
    if (r.Get() == e) return true;
  }
  return false;
}

void EntityManager::DeInitEntity(EntityBase* e) {
  if (Exists(e)) e->DeInit();
}

// ---- Hero and side -----------------------------------------------------------------

void EntityManager::SetSelf(EntityBase* self) {
  _Self = self;
  // The hero also goes into the hero list, which is what GetTargetList hands to the opposing side.
  AddHero(self);
}

void EntityManager::AddHero(EntityBase* hero) { m_HeroList.emplace_back(hero); }

bool EntityManager::IsSelfObject(const engine::GameObject* o) const {
  EntityBase* hero = _Self.Get();
  return o != nullptr && hero != nullptr && hero->gameObject() == o;
}

bool EntityManager::CheckIsSameTeamForHero(const EntityBase* entity) {
  return entity != nullptr && (entity->m_Type == EntityType::Hero || entity->m_Type == EntityType::Baby);
}

const std::vector<engine::Ref<EntityBase>>& EntityManager::GetTargetList(EntityBase& self, bool issameteam) {
  const bool h = HeroTeam(self);
  // The hero asking for foes gives true != false, so the monster list; a monster asking for foes
  // gives false != false, so the hero list. Asking for the own side swaps both. The result is the
  // live list itself, so it changes with later additions and removals.
  return h != issameteam ? m_EntityList : m_HeroList;
}

// ---- Live list ------------------------------------------------------------------------

void EntityManager::Add(EntityBase* entity) {
  if (!Exists(entity)) return;
  // The flag spares a list search on the first registration. In survivor mode it stays set until
  // the purge, so an entity added again before then keeps its one entry and is not counted twice.
  if (!entity->isInList) {
    entity->isInList = true;
    m_EntityList.emplace_back(entity);
    ++CurMonsterCount;
  } else if (!Survivor() && !ListContains(m_EntityList, entity)) {
    // Outside survivor mode RemoveLogic erases the entry but leaves isInList set, so an entity
    // that comes back is recognised by its absence from the list.
    m_EntityList.emplace_back(entity);
    ++CurMonsterCount;
  }
  // Cancels a removal still waiting for the purge; otherwise the next Update would drop the entity
  // just added.
  entity->isEntityRemove = false;
}

void EntityManager::RemoveLogic(EntityBase* entity) {
  if (entity == nullptr) return;
  // In survivor mode the entry is only flagged: list and count stay as they are until Update, so a
  // walk over the list is not disturbed by the removal.
  if (Survivor()) {
    entity->isEntityRemove = true;
    return;
  }
  for (size_t i = 0; i < m_EntityList.size(); ++i) {
    if (m_EntityList[i].Get() == entity) {
      --CurMonsterCount;
      m_EntityList.erase(m_EntityList.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Only tears the entity down and does not touch the list or the count. Entities that are neither
// listed nor the hero, such as towers and pets kept in their own lists, are ignored.
void EntityManager::Remove(EntityBase* entity) {
  if (!Exists(entity)) return;
  if (ListContains(m_EntityList, entity) || entity == _Self.Get()) entity->DeInit();
}

void EntityManager::Update() {
  // Walks from the end so that an erase moves only entries already visited: with three entries,
  // erasing index 1 shifts the last one down to 1 and the walk goes on at 0.
  for (size_t i = m_EntityList.size(); i-- > 0;) {
    EntityBase* e = m_EntityList[i].Get();
    // The entity was destroyed without being taken off the list, so only the entry and its share
    // of the count are left to drop.
    if (e == nullptr) {
      m_EntityList.erase(m_EntityList.begin() + static_cast<std::ptrdiff_t>(i));
      --CurMonsterCount;
    } else if (e->isEntityRemove) {
      // Cleared here so that a later Add takes its first branch and lists the entity anew.
      e->isInList = false;
      m_EntityList.erase(m_EntityList.begin() + static_cast<std::ptrdiff_t>(i));
      --CurMonsterCount;
    }
  }
}

int32_t EntityManager::GetActiveEntityCount() const {
  int32_t n = 0;
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    // Exists comes first because the other two tests dereference the entity. An entry flagged for
    // removal still counts until the purge if it is active and has HP.
    if (Exists(e) && Active(e) && AliveHp(e)) ++n;
  }
  return n;
}

// Searches the live list only, so the hero, a tower or a pet is not found unless it was also
// registered with Add.
EntityBase* EntityManager::GetEntityBase(const engine::GameObject* o) const {
  if (o == nullptr) return nullptr;
  for (const auto& r : m_EntityList) {
    EntityBase* e = r.Get();
    if (e != nullptr && e->gameObject() == o) return e;
  }
  return nullptr;
}

EntityBase* EntityManager::GetEntityByChild(engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  auto it = mObj2EntityList.find(o);
  // A cached object that was destroyed meanwhile (its address may be reused)
  // is looked up afresh.
  if (it != mObj2EntityList.end() && it->second.first.Get() == o) return it->second.second.Get();
  EntityBase* e = o->GetComponent<EntityBase>();
  // A miss is stored too: an object without an entity answers null from the cache until DeInit
  // clears it, even if it gains the component later.
  mObj2EntityList[o] = {engine::Ref<engine::GameObject>(o), engine::Ref<EntityBase>(e)};
  return e;
}

// ---- Towers, pets, part bodies ----------------------------------------------------------

void EntityManager::AddTower(EntityBase* tower) {
  if (tower == nullptr) return;
  // One entry per tower keeps RemoveTower right, since that erases only the first match. A
  // repeated tower is reported and otherwise ignored.
  if (ListContains(m_TowerList, tower)) {
    const std::string name = tower->gameObject() != nullptr ? tower->gameObject()->name() : std::string();
    Zek::link::SdkManager::Bugly_Report("EntityManager", fmt::format("AddTower is already contains {}", name));
    return;
  }
  m_TowerList.emplace_back(tower);
}

void EntityManager::RemoveTower(EntityBase* tower) {
  for (size_t i = 0; i < m_TowerList.size(); ++i) {
    if (m_TowerList[i].Get() == tower && tower != nullptr) {
      // Erased before the tear-down, so a tower that calls RemoveTower again from its own DeInit
      // finds no entry and the call ends there.
      m_TowerList.erase(m_TowerList.begin() + static_cast<std::ptrdiff_t>(i));
      DeInitEntity(tower);
      return;
    }
  }
}

void EntityManager::SetBaby(EntityBase* baby) { m_BabyList.emplace_back(baby); }

void EntityManager::RemoveBaby(EntityBase* baby) {
  // The pet is still listed while it is torn down. The search starts only afterwards, so it works
  // on the list as the tear-down left it.
  DeInitEntity(baby);
  for (size_t i = 0; i < m_BabyList.size(); ++i) {
    if (m_BabyList[i].Get() == baby) {
      m_BabyList.erase(m_BabyList.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EntityManager::DeInitBabies() {
  for (size_t i = m_BabyList.size(); i-- > 0;) {
    // A tear-down may shorten the list by more than one. If three pets are listed and the last
    // one's tear-down removes two entries, size is 1, index 1 is skipped and index 0 is still
    // handled.
    if (i < m_BabyList.size()) DeInitEntity(m_BabyList[i].Get());
  }
  m_BabyList.clear();
}

void EntityManager::PreLoadEntities(int32_t entityId, int32_t count, int32_t maxCount) {
  EntityCacheManager* pools = ReleaseManager::CurrentEntityCache();
  if (pools == nullptr) return;
  // All copies are held here until the last one is made; returning one earlier would put it in the
  // pool while the loop is still asking that pool for more.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> made;
  for (int32_t i = 0; i < count; ++i) {
    engine::Ref<engine::GameObject> entity = pools->GetEntity(entityId, true);
    engine::Ref<engine::GameObject> body = pools->GetEntityBody(entityId, true);
    if (entity != nullptr) entity->transform()->SetPosition({1000, 1000, 0});
    if (body != nullptr) body->transform()->SetPosition({1000, 1000, 0});
    made.emplace_back(entity, body);
  }
  for (auto& [entity, body] : made) {
    pools->CacheEntity(entityId, entity.Get(), maxCount);
    pools->CacheEntityBody(entityId, body.Get(), maxCount);
  }
}

void EntityManager::ReleasePreLoadEntities(int32_t entityId) {
  if (EntityCacheManager* pools = ReleaseManager::CurrentEntityCache()) pools->ReleaseSpecifiedEntities(entityId);
}

void EntityManager::SetPartBody(EntityBase* partbody) { m_PartBodyList.emplace_back(partbody); }

void EntityManager::RemovePartBody(EntityBase* partbody, bool gotonextroom) {
  // Set before DeInit so that the body's tear-down can already read why it is being removed. A
  // part body of another class is torn down without the flag.
  if (auto* body = Exists(partbody) ? dynamic_cast<EntityPartBodyBase*>(partbody) : nullptr)
    body->bGotoRoomRemove = gotonextroom;
  DeInitEntity(partbody);
  for (size_t i = 0; i < m_PartBodyList.size(); ++i) {
    if (m_PartBodyList[i].Get() == partbody) {
      m_PartBodyList.erase(m_PartBodyList.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void EntityManager::DeInitPartBodies() {
  for (size_t i = m_PartBodyList.size(); i-- > 0;) {
    // The size is tested again at each step because a body's tear-down can call RemovePartBody and
    // shrink the list.
    if (i < m_PartBodyList.size()) DeInitEntity(m_PartBodyList[i].Get());
  }
  m_PartBodyList.clear();
}

// ---- Split families ------------------------------------------------------------------------

void EntityManager::AddDivide(const std::string& divideid, const DivideTransfer& transfer) {
  auto it = mDivideList.find(divideid);
  if (it != mDivideList.end()) {
    // A known family only gains a member; the character id and type given by its first member
    // stay.
    ++it->second.count;
    return;
  }
  DivideData d;
  d.DivideID = divideid;
  d.count = 1;
  d.charid = transfer.charid;
  d.entitytype = transfer.entitytype;
  mDivideList.emplace(divideid, std::move(d));
}

// The entry stays at a count of 0, so that GetDivideDead can still report the family's type. An
// unknown id is ignored.
void EntityManager::RemoveDivide(const std::string& divideid) {
  auto it = mDivideList.find(divideid);
  if (it != mDivideList.end()) --it->second.count;
}

// Tells whether a family has died out, and hands out its data once. After two AddDivide and one
// RemoveDivide the count is 1 and the answer is false; after the second RemoveDivide it is true
// with the family's type, and the entry is erased. Asking again is still true, but as for an
// unknown id the type is Invalid and the list is missing.
bool EntityManager::GetDivideDead(const std::string& divideid, std::optional<std::vector<int32_t>>& goodlist,
                                  EntityType& entitytype) {
  goodlist.reset();
  entitytype = EntityType::Invalid;
  auto it = mDivideList.find(divideid);
  if (it == mDivideList.end()) return true;
  if (it->second.count != 0) return false;
  // Both values are copied out before the erase, which invalidates the iterator.
  goodlist = it->second.goodlist;
  entitytype = it->second.entitytype;
  mDivideList.erase(it);
  return true;
}

// ---- Teardown --------------------------------------------------------------------------------

void EntityManager::MonstersClear() {
  // Walked from the end: an entry removing itself during its own tear-down
  // does not disturb the walk.
  for (size_t i = m_EntityList.size(); i-- > 0;) {
    if (i < m_EntityList.size()) DeInitEntity(m_EntityList[i].Get());
  }
  for (size_t i = m_TowerList.size(); i-- > 0;) {
    // RemoveTower erases the entry as well, so the list shrinks during the walk. Entries whose
    // tower is gone are passed over by it and go with the clear below.
    if (i < m_TowerList.size()) RemoveTower(m_TowerList[i].Get());
  }
  m_TowerList.clear();
  m_EntityList.clear();
}

void EntityManager::DeInit() {
  CurMonsterCount = 0;
  MonstersClear();
  if (EntityBase* hero = _Self.Get()) {
    // The hero is torn down while its scene object still exists; the object is destroyed only
    // afterwards.
    hero->DeInit();
    if (hero->gameObject() != nullptr) engine::Destroy(hero->gameObject());
  }
  m_HeroList.clear();
  // The query results hold bare entity pointers, so they are emptied along with the entities they
  // point to.
  mCanHitList.clear();
  mRangeList.clear();
  Sector_list.clear();
  mObj2EntityList.clear();
  round_list.clear();
  rounds_list.clear();
  // Pets and part bodies go last, so their tear-down runs after the hero's and with the monster,
  // tower and hero lists already empty.
  DeInitBabies();
  DeInitPartBodies();
}
