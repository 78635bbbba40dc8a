// The pool operations, the trim tick and the creation operations of the
// bullet manager. A bullet id is refused (reported once) when it has no
// weapon row or template or when its flight could never end; a bad position,
// yaw or direction is refused the same way, and a refused bullet goes back to
// its pool at once.
#include "weapons/BulletManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/TrailRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tables/TableLinks.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletCallBase.h"
#include "weapons/BulletDivideBase.h"
#include "weapons/BulletDivideRangeBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {

// Hands out bullet objects by id, takes them back, and trims those that wait too long. A create
// operation checks its input, takes an object from BulletPools, places it and calls Init; if that
// fails, Refuse returns the object and gives null. Idle objects wait in one queue per id, while
// two maps that mirror each other track those in use. The set of reported ids here is shared by
// all managers, so an id is reported once across them until a reset.
std::set<int32_t>& Reported() {
  static std::set<int32_t> ids;
  return ids;
}
// Ties the reported ids to the common reset, after which a bad id is reported again.
const engine::ResetRegistry::Entry kBulletManagerReset("weapons.BulletManager", [] { Reported().clear(); });

float Now() { return Zek::Util::Updater::AliveTime(); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A usable flat direction: finite and not zero along the ground.
bool FlatDirection(Vector3 v) { return Finite(v) && (v.x != 0 || v.z != 0); }

}  // namespace

void BulletManager::ResetReports() { Reported().clear(); }

BulletManager::BulletManager(int32_t type) : mType(type) {
  // The number of idle bullets kept per id when mBulletCounts has no entry for it.
  stCount = type == 1 ? 15 : 5;
  isSurvivorMode = BulletWorld::IsSurvivor();
  StartTrimTick();
}

// The tick's callback holds a plain this pointer, so it must be stopped before the manager goes
// away.
BulletManager::~BulletManager() { StopTrimTick(); }

void BulletManager::StartTrimTick() {
  // Stops an earlier tick first, so that calling this twice does not leave two running.
  StopTrimTick();
  seq_update = engine::Tweens::NewSequence();
  seq_update->AppendInterval(kTrimTick);
  seq_update->AppendCallback([this] { OnUpdate(); });
  // A loop count of -1 repeats without end, so only StopTrimTick ends it.
  seq_update->SetLoops(-1);
}

void BulletManager::StopTrimTick() {
  // The sequence is killed before the pointer is dropped, since releasing this pointer alone need
  // not end a running tween.
  if (seq_update && seq_update->IsActive()) seq_update->Kill(false);
  seq_update.reset();
}

bool BulletManager::TrimTickRunning() const { return seq_update && seq_update->IsActive(); }

void BulletManager::ReportOnce(int32_t id, const std::string& why) {
  // insert tells whether the id was new. Only the id counts, so a second, different problem with
  // the same id stays silent.
  if (Reported().insert(id).second) BulletWorld::Report("BulletManager", "Bullet" + std::to_string(id) + ": " + why);
}

namespace {

// Why a bullet row cannot be flown (empty when it can). The table refuses
// such rows when it loads; a row changed since is still caught here.
std::string BulletRowProblem(int32_t id) {
  // A missing table and a missing row give the same answer.
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  const TableTool::Weapon_weapon* row = model != nullptr ? model->GetBeanById(id) : nullptr;
  if (row == nullptr) return "no weapon row";
  return row->FlightProblem();
}

}  // namespace

// Must pass before an object is taken from a pool, so a refused id has nothing to give back.
bool BulletManager::CheckId(int32_t id) {
  const std::string problem = BulletRowProblem(id);
  if (!problem.empty()) ReportOnce(id, problem);
  return problem.empty();
}

// ---- Pool -----------------------------------------------------------------------------

void BulletManager::Use(engine::GameObject* o) {
  // Keys only grow, so each use gets its own number, even when the same object is handed out
  // again. CacheAll relies on this to tell old uses from new ones.
  const uint64_t key = ++serial_;
  // An object already listed gets a fresh key, and its old entry goes, so it is never listed
  // twice.
  if (auto it = useKey_.find(o); it != useKey_.end()) {
    m_UseList.erase(it->second);
    it->second = key;
  } else if (!spareKeys_.empty()) {
    // The nodes of a bullet put back earlier: no allocation once warm.
    auto node = std::move(spareKeys_.back());
    spareKeys_.pop_back();
    node.key() = o;
    node.mapped() = key;
    useKey_.insert(std::move(node));
  } else {
    useKey_.emplace(o, key);
  }
  // The second map has its own spare nodes, filled by Unuse in the same way.
  if (!spareUses_.empty()) {
    auto node = std::move(spareUses_.back());
    spareUses_.pop_back();
    node.key() = key;
    node.mapped() = o;
    m_UseList.insert(std::move(node));
  } else {
    m_UseList.emplace(key, o);
  }
}

// Removes the object from both maps and keeps the extracted nodes for the next Use. An object that
// is not listed is ignored.
void BulletManager::Unuse(engine::GameObject* o) {
  auto it = useKey_.find(o);
  if (it == useKey_.end()) return;
  if (auto use = m_UseList.find(it->second); use != m_UseList.end()) spareUses_.push_back(m_UseList.extract(use));
  spareKeys_.push_back(useKey_.extract(it));
}

std::string BulletManager::TemplatePath(int32_t bulletID) { return "Game/Bullet/Bullet" + std::to_string(bulletID); }

void BulletManager::Install() {
  // Lets the tables ask whether a bullet id has a template without knowing the path used here.
  TableTool::TableLinks::Get().HasBulletTemplate = [](int32_t id) {
    return ResourceManager1::Exists<engine::ObjectTemplate>(TemplatePath(id));
  };
}

engine::AssetRef<engine::ObjectTemplate> BulletManager::GetClone(int32_t key) {
  auto it = mCloneList.find(key);
  // The result is stored even when the load fails, so a missing template is not loaded again until
  // mCloneList is cleared.
  if (it == mCloneList.end())
    it = mCloneList.emplace(key, ResourceManager1::Load<engine::ObjectTemplate>(TemplatePath(key))).first;
  return it->second;
}

// Takes the bullet that has waited longest, or makes a new one when none is idle or isForceNew is
// set. Null means that the template is missing or could not be instantiated.
engine::GameObject* BulletManager::Get(int32_t bulletID, bool isForceNew) {
  if (!isForceNew) {
    auto it = mBulletList.find(bulletID);
    if (it != mBulletList.end()) {
      auto& queue = it->second;
      while (!queue.empty()) {
        engine::GameObject* o = queue.front().Get();
        queue.pop_front();
        // Objects destroyed while they waited leave empty references, which are dropped on the
        // way.
        if (o == nullptr) continue;
        mTimeList[bulletID] = Now();
        // Listed as in use before it is activated, so code run by the activation already finds it
        // in the list.
        Use(o);
        o->SetActive(true);
        return o;
      }
    }
  }
  // A new bullet also counts as use of the id, which holds off the trimming in OnUpdate.
  mTimeList[bulletID] = Now();
  engine::AssetRef<engine::ObjectTemplate> source = GetClone(bulletID);
  if (!source) {
    ReportOnce(bulletID, "template Game/Bullet/Bullet" + std::to_string(bulletID) + " not found");
    return nullptr;
  }
  engine::GameObject* o = engine::Instantiate(source).Get();
  if (o == nullptr) return nullptr;
  Use(o);
  return o;
}

// Switches the object off and puts it at the end of its id's queue. Null is ignored.
void BulletManager::Cache(int32_t bulletID, engine::GameObject* o) {
  if (o == nullptr) return;
  o->SetActive(false);
  if (engine::GameObject* p = parent.Get()) o->transform()->SetParent(p->transform(), true);
  auto& queue = mBulletList[bulletID];
  // An object returned twice must not wait twice, or Get could hand the same bullet to two shots.
  if (std::any_of(queue.begin(), queue.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; }))
    return;
  // Taken off the in-use maps before the size test, so a surplus object destroyed below leaves no
  // entry behind.
  Unuse(o);
  // A full queue destroys the newcomer and keeps those already waiting.
  if (queue.size() >= static_cast<size_t>(kMaxIdle)) {
    engine::Destroy(o);
    return;
  }
  queue.push_back(o);
}

// Prepares idle bullets ahead of a fight so that shots need not instantiate them. Count is the
// number that should be waiting, not the number to add.
void BulletManager::Reserve(int32_t bulletID, int32_t count) {
  // Only what a shot could take is set aside; a row the shot path would
  // refuse is reported there, when a weapon really asks for it (a class of
  // its own may make that bullet another way and never ask).
  if (!BulletRowProblem(bulletID).empty()) return;
  // The row was just found to be usable, so it exists and can be dereferenced below.
  const TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(bulletID);
  // Capped at kMaxIdle, because Cache would destroy anything above it and the loop below would
  // never reach its count.
  const int32_t want = std::min(count, kMaxIdle);
  // The idle ones made without a model (the preloading's) get theirs too.
  if (auto it = mBulletList.find(bulletID); it != mBulletList.end())
    for (const auto& ref : it->second)
      if (engine::GameObject* o = ref.Get())
        if (BulletBase* bullet = o->GetComponent<BulletBase>()) bullet->AttachModel(*row);
  while (static_cast<int32_t>(IdleCount(bulletID)) < want) {
    engine::AssetRef<engine::ObjectTemplate> source = GetClone(bulletID);
    // Without a template the loop could not make progress, so the whole reservation stops here.
    if (!source) return;
    engine::GameObject* o = engine::Instantiate(source).Get();
    if (o == nullptr) return;
    if (BulletBase* bullet = o->GetComponent<BulletBase>()) bullet->AttachModel(*row);
    Cache(bulletID, o);
  }
  // A bullet that bursts makes its pieces mid-flight: those are set aside
  // too, as many per bullet as it bursts into. Chains of bursts are followed
  // a few steps only.
  static int32_t burstDepth = 0;
  // The static depth is 0 in the outer call and rises with each nested one, so pieces are followed
  // three levels down. This also ends a chain in which a bullet bursts into its own kind.
  if (auto it = mBulletList.find(bulletID); burstDepth < 3 && it != mBulletList.end() && !it->second.empty()) {
    int32_t pieceId = 0, pieces = 0;
    // Any waiting bullet of the id can tell what it bursts into, so the first one is read.
    if (engine::GameObject* o = it->second.front().Get()) {
      if (auto* burst = o->GetComponent<BulletDivideBase>()) {
        pieceId = burst->DivideID;
        pieces = burst->DivideCount;
      } else if (auto* spread = o->GetComponent<BulletDivideRangeBase>()) {
        pieceId = spread->DivideID;
        pieces = spread->DivideCount;
      }
    }
    if (pieceId != 0 && pieces > 0) {
      ++burstDepth;
      // Ten bullets of eight pieces each ask for 80, or for kMaxIdle if that is less.
      Reserve(pieceId, std::min(want * pieces, kMaxIdle));
      --burstDepth;
    }
  }
  // Room in the in-use lists for every bullet that waits, of every id: all
  // are marked in use at once and put back, which leaves a spare node for
  // each, so as many can fly at once as wait now without asking the heap.
  std::vector<engine::GameObject*> idle;
  for (const auto& [id, queue] : mBulletList)
    for (const auto& ref : queue)
      if (engine::GameObject* o = ref.Get()) idle.push_back(o);
  // Each bullet in flight also runs its step queue on the time-scaled updates.
  Zek::Util::Updater::ReserveUpdates(idle.size());
  // Enough spare nodes are there already, for instance from an earlier call.
  if (idle.size() <= spareUses_.size()) return;
  // All are taken before any is put back. Done one by one, the same node would go round and only
  // one spare would remain. With three waiting and one spare, this makes two new nodes and ends
  // with three.
  for (engine::GameObject* o : idle) Use(o);
  for (engine::GameObject* o : idle) Unuse(o);
}

// Returns the active bullets in use and then clears their entries from both maps.
void BulletManager::CacheAll() {
  // A snapshot: a bullet's return may create others, which stay in use.
  std::vector<std::pair<uint64_t, engine::Ref<BulletBase>>> bullets;
  std::vector<uint64_t> keys;
  for (const auto& [key, ref] : m_UseList) {
    keys.push_back(key);
    engine::GameObject* o = ref.Get();
    // Objects that are gone or inactive need no return, but their keys are still collected so that
    // the entries are removed below.
    if (o == nullptr || !o->activeSelf()) continue;
    if (BulletBase* b = o->GetComponent<BulletBase>()) bullets.emplace_back(key, b);
  }
  // The reference is resolved again for each bullet, since the return of an earlier one may have
  // destroyed it.
  for (auto& [key, b] : bullets)
    if (BulletBase* bullet = b.Get()) bullet->BulletCache();
  // Works by key and not by object: a bullet that was returned and used again during the loop has
  // a new key and stays listed.
  for (uint64_t key : keys) {
    auto it = m_UseList.find(key);
    if (it == m_UseList.end()) continue;
    if (engine::GameObject* o = it->second.Get()) useKey_.erase(o);
    m_UseList.erase(it);
  }
  // An object already destroyed cannot be looked up by its pointer, so its entry in the second map
  // is found here by its missing key.
  for (auto it = useKey_.begin(); it != useKey_.end();) {
    if (m_UseList.count(it->second) == 0)
      it = useKey_.erase(it);
    else
      ++it;
  }
}

// Returns what is flying and frees idle bullets while the manager stays in use.
void BulletManager::ReleaseInBattle() {
  StopTrimTick();
  CacheAll();
  for (auto& [id, queue] : mBulletList) {
    while (!queue.empty()) {
      engine::GameObject* o = queue.front().Get();
      if (o == nullptr || o->activeInHierarchy()) break;
      engine::Destroy(o);
      queue.pop_front();
    }
  }
  // Drops the held templates; GetClone loads them again when they are next needed.
  mCloneList.clear();
  // The pool serves on for the rest of the run, so its trimming goes on too.
  StartTrimTick();
}

// Ends the pool for good: unlike ReleaseInBattle, it empties the queues and does not start the
// tick again.
void BulletManager::Release() {
  StopTrimTick();
  // Flying bullets are returned first, so that they are in the queues or under the parent when
  // those are destroyed.
  CacheAll();
  for (auto& [id, queue] : mBulletList)
    for (auto& r : queue)
      if (engine::GameObject* o = r.Get()) engine::Destroy(o);
  // Takes what still hangs under the pool's parent node, including objects that are in no queue.
  if (engine::GameObject* p = parent.Get()) {
    engine::Transform* t = p->transform();
    for (size_t i = 0; i < t->childCount(); ++i)
      if (engine::Transform* c = t->GetChild(i)) engine::Destroy(c->gameObject());
  }
  mCloneList.clear();
  mBulletList.clear();
}

// Destroys from the front, so the bullets waiting longest go first and at most keep entries
// remain.
void BulletManager::RemoveMoreBullets(engine::RingQueue<engine::Ref<engine::GameObject>>& queue, size_t keep) {
  while (queue.size() > keep) {
    engine::GameObject* o = queue.front().Get();
    queue.pop_front();
    // An empty reference only shortens the queue.
    if (o == nullptr) continue;
    Unuse(o);
    engine::Destroy(o);
  }
}

void BulletManager::OnUpdate() {
  const float now = Now();
  // The tick may run more often, but the work is done only when more than 3 seconds of battle time
  // have passed.
  if (now - checkTime <= 3) return;
  checkTime = now;
  for (auto& [id, queue] : mBulletList) {
    auto c = mBulletCounts.find(id);
    // A count set for this id wins over the manager's general one.
    const int32_t keep = c != mBulletCounts.end() ? c->second : stCount;
    // An id that was reserved but never taken has no time yet and gets 0, so its idle time counts
    // from the start of the clock.
    const float last = mTimeList.try_emplace(id, 0.0f).first->second;
    const float idle = now - last;
    if (idle > 180) RemoveMoreBullets(queue, static_cast<size_t>(keep));
    if (idle > 540) {
      // After 540 seconds one bullet less is kept for each further 180: an idle time of 900 gives
      // (900 - 540) / 180 = 2, so 15 becomes 13. With 5 to keep, nothing is left from 1440 seconds
      // on.
      const int32_t fewer = static_cast<int32_t>(std::trunc((idle - 540) / 180));
      RemoveMoreBullets(queue, static_cast<size_t>(std::max(0, keep - fewer)));
    }
  }
}

// Counts queue entries, including references whose object has since been destroyed.
size_t BulletManager::IdleCount(int32_t id) const {
  auto it = mBulletList.find(id);
  return it != mBulletList.end() ? it->second.size() : 0;
}

// ---- Creation -----------------------------------------------------------------------------

BulletBase* BulletManager::Refuse(engine::GameObject* o, int32_t id, const std::string& why) {
  ReportOnce(id, why);
  if (o == nullptr) return nullptr;
  // A bullet goes back through its own Cache with bInit already false; an object without a bullet
  // component has no such path and is returned by id.
  if (BulletBase* b = o->GetComponent<BulletBase>()) {
    b->bInit = false;
    b->Cache();
  } else {
    BulletPools::BulletCache(id, o);
  }
  // Null on every path, so a create operation can report, give back and return in one statement.
  return nullptr;
}

BulletBase* BulletManager::CreateBulletInternal(EntityBase* entity, int32_t BulletID, Vector3 pos, float rota,
                                                bool clear, bool withTrail) {
  if (!CheckId(BulletID)) return nullptr;
  // Tested before the pool is asked, so a bad position or yaw costs no object.
  if (!Finite(pos) || !std::isfinite(rota)) {
    ReportOnce(BulletID, "position or yaw is not a number");
    return nullptr;
  }
  // Bullets of the player's own entity come from a separate pool.
  const bool hero = entity != nullptr && entity->IsSelf();
  engine::GameObject* o = hero ? BulletPools::PlayerBulletGet(BulletID) : BulletPools::BulletGet(BulletID);
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  t->SetLocalRotation(engine::Quaternion::Yaw(rota));
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
  // Placed after the parent is set, so the world position is right whatever the parent's transform
  // is.
  t->SetPosition(pos);
  // Cleared after the move, because a reused trail would otherwise draw a streak from the bullet's
  // last place to its new one.
  if (withTrail) BulletHelper::ClearTrails(o);
  t->SetLocalScale(Vector3::One());
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet == nullptr) return Refuse(o, BulletID, "template has no bullet component");
  bullet->Init(entity, BulletID);
  // Init can leave the bullet unstarted, and bInit is the only sign of it here.
  if (!bullet->bInit) return Refuse(o, BulletID, "bullet did not start");
  // The speed is known only after Init, so it is tested here and not with the other input.
  if (!std::isfinite(bullet->mSpeed)) return Refuse(o, BulletID, "speed is not a number");
  // In survivor mode a bullet that already carries attributes for this id refreshes them for the
  // shooter instead of building them anew. This applies only when the caller asked for clear.
  if (clear && isSurvivorMode && bullet->HasTransmit() && bullet->mBulletTransmit.GetBulletId() == BulletID) {
    bullet->mBulletTransmit.ReUse(entity);
    bullet->SetBulletAttributeAgain();
  } else {
    bullet->SetBulletAttributeFor(entity, BulletID, clear, 0);
  }
  return bullet;
}

BulletBase* BulletManager::CreateBullet(EntityBase* entity, int32_t BulletID, Vector3 pos, float rota, bool withTrail) {
  return CreateBulletInternal(entity, BulletID, pos, rota, true, withTrail);
}

BulletSlopeBase* BulletManager::CreateSlopeBullet(EntityBase* entity, int32_t BulletID, Vector3 startpos,
                                                  Vector3 endpos) {
  // Created with yaw 0, since the end point set below, not a yaw, is what the caller gives for its
  // path.
  BulletBase* b = CreateBulletInternal(entity, BulletID, startpos, 0, true, false);
  if (b == nullptr) return nullptr;
  auto* slope = dynamic_cast<BulletSlopeBase*>(b);
  // The bullet has already started at this point, so it has to be returned. Refuse gives null, and
  // the cast only changes the pointer's type.
  if (slope == nullptr)
    return static_cast<BulletSlopeBase*>(
        Refuse(b->gameObject(), BulletID, "template has no end-point bullet component"));
  slope->SetEndPos(endpos);
  return slope;
}

BulletBase* BulletManager::CreateBullet(EntityBase* entity, EntityBase* target, int32_t BulletID, Vector3 pos,
                                        float rota, bool withTrail) {
  BulletBase* b = CreateBulletInternal(entity, BulletID, pos, rota, true, withTrail);
  // The target is set after the attributes, on a bullet that has fully started.
  if (b != nullptr) b->SetTarget(target, 1);
  return b;
}

namespace {

// Links a bullet fired from a start point to its shooter's previous one.
void LinkLastBullet(EntityBase* shooter, BulletBase* bullet) {
  if (shooter == nullptr || !shooter->m_EntityData) return;
  // The previous bullet must be read before this one takes its place, or the bullet would be
  // linked to itself.
  bullet->SetLastBullet(shooter->m_EntityData->mLastBullet);
  bullet->BecomeLastBulletOf(shooter);
}

}  // namespace

// Aims from a start point at a target position, links the bullet to the shooter's previous one and
// then hands it both the target and the position.
BulletBase* BulletManager::CreateBulletAdvance(EntityBase* m_Entity, EntityBase* Target, int32_t BulletID,
                                               Vector3 startPoint, Vector3 targetPosition, bool isIgnoreY,
                                               bool withTrail) {
  if (!CheckId(BulletID)) return nullptr;
  Vector3 dir = targetPosition - startPoint;
  if (isIgnoreY) dir.y = 0;
  // The direction is tested after the subtraction, so a target position that is not finite is
  // caught as well. A target straight above the start is refused too, as it gives no yaw.
  if (!Finite(startPoint) || !FlatDirection(dir)) {
    ReportOnce(BulletID, "start or direction is not usable");
    return nullptr;
  }
  engine::GameObject* o = BulletPools::BulletGet(BulletID);
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
  t->SetPosition(startPoint);
  t->SetRotation(engine::Quaternion::Yaw(Zek::Util::Utils::getAngle(dir.x, dir.z)));
  if (withTrail) BulletHelper::ClearTrails(o);
  t->SetLocalScale(Vector3::One());
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet == nullptr) return Refuse(o, BulletID, "template has no bullet component");
  bullet->Init(m_Entity, BulletID);
  if (!bullet->bInit || !std::isfinite(bullet->mSpeed)) return Refuse(o, BulletID, "bullet did not start");
  LinkLastBullet(m_Entity, bullet);
  // Passes false for clear, where the yaw versions pass true.
  bullet->SetBulletAttributeFor(m_Entity, BulletID, false, 0);
  bullet->SetTargetPosition(Target, targetPosition, Vector3());
  return bullet;
}

// Returns the object after Init and linking; the attributes are not set here, so that step is left
// to the caller.
engine::GameObject* BulletManager::CreateBullet(EntityBase* m_Entity, int32_t BulletID, Vector3 startPoint, Vector3 dir,
                                                bool withTrail) {
  if (!CheckId(BulletID)) return nullptr;
  if (!Finite(startPoint) || !FlatDirection(dir)) {
    ReportOnce(BulletID, "start or direction is not usable");
    return nullptr;
  }
  engine::GameObject* o = BulletPools::BulletGet(BulletID);
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
  t->SetPosition(startPoint);
  t->SetRotation(engine::Quaternion::Yaw(Zek::Util::Utils::getAngle(dir.x, dir.z)));
  if (withTrail) BulletHelper::ClearTrails(o);
  BulletBase* bullet = o->GetComponent<BulletBase>();
  // Refuse returns a bullet pointer, which does not convert to the object pointer returned here,
  // so the comma drops it and yields null.
  if (bullet == nullptr) return Refuse(o, BulletID, "template has no bullet component"), nullptr;
  bullet->Init(m_Entity, BulletID);
  if (!bullet->bInit || !std::isfinite(bullet->mSpeed)) return Refuse(o, BulletID, "bullet did not start"), nullptr;
  LinkLastBullet(m_Entity, bullet);
  return o;
}

// Faces the end point from the start and gets its attributes, but no target. Start and end must
// differ along the ground, or the call is refused.
BulletBase* BulletManager::CreateCallBullet(EntityBase* entity, int32_t BulletID, int32_t /*callid*/, Vector3 startpos,
                                            Vector3 endpos) {
  if (!CheckId(BulletID)) return nullptr;
  const Vector3 dir = endpos - startpos;
  if (!Finite(startpos) || !FlatDirection(dir)) {
    ReportOnce(BulletID, "start or direction is not usable");
    return nullptr;
  }
  engine::GameObject* o = BulletPools::BulletGet(BulletID);
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  t->SetLocalRotation(engine::Quaternion::Yaw(Zek::Util::Utils::getAngle(dir.x, dir.z)));
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
  t->SetPosition(startpos);
  t->SetLocalScale(Vector3::One());
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet == nullptr) return Refuse(o, BulletID, "template has no bullet component");
  bullet->Init(entity, BulletID);
  if (!bullet->bInit || !std::isfinite(bullet->mSpeed)) return Refuse(o, BulletID, "bullet did not start");
  bullet->SetBulletAttributeFor(entity, BulletID, true, 0);
  bullet->SetTarget(nullptr, 1);
  // The end point goes only to a summoning bullet. Another kind is reported but still flies and is
  // returned.
  if (auto* call = dynamic_cast<BulletCallBase*>(bullet))
    call->SetEndPos(endpos);
  else
    ReportOnce(BulletID, "template has no summoning bullet component");
  return bullet;
}

// The barest version: it takes and starts a bullet without setting its place, yaw, parent or
// attributes, which are left to the caller.
BulletBase* BulletManager::CreateBullet(EntityBase* entity, int32_t BulletID) {
  if (!CheckId(BulletID)) return nullptr;
  engine::GameObject* o = BulletPools::BulletGet(BulletID);
  if (o == nullptr) return nullptr;
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet == nullptr) return Refuse(o, BulletID, "template has no bullet component");
  bullet->Init(entity, BulletID);
  if (!bullet->bInit || !std::isfinite(bullet->mSpeed)) return Refuse(o, BulletID, "bullet did not start");
  return bullet;
}

// The shared part of the explosion bullets: creates one at yaw 0 and then adjusts its attack and
// its range.
BulletBase* BulletManager::MakeBoom(EntityBase* entity, int32_t id, Vector3 pos, float damageFactor, float boomRange) {
  BulletBase* b = CreateBulletInternal(entity, id, pos, 0, true, false);
  if (b == nullptr) return nullptr;
  if (entity != nullptr && entity->m_EntityData) {
    // Rounded up, so a fraction is not lost: an attack of 101 with a factor of 0.5 gives 51. It is
    // written after creation, because the attributes set there would replace it. Without an entity
    // the attack stays as created.
    const double base = static_cast<double>(entity->m_EntityData->GetAttackBase());
    b->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(base * static_cast<double>(damageFactor))));
  }
  // Only the first capsule takes the range, and a template without capsules keeps its own shape.
  if (!b->capsuleList.empty()) b->capsuleList[0]->SetRadius(boomRange);
  return b;
}

BulletBase* BulletManager::CreateBoomBullet(EntityBase* entity, Vector3 pos, float damageFactor, float boomRange) {
  return MakeBoom(entity, 90300801, pos, damageFactor, boomRange);
}

BulletBase* BulletManager::CreateBoomBullet2(EntityBase* entity, Vector3 pos, float damageFactor, float boomRange,
                                             int32_t soundId, float freq, bool forceBomb) {
  // The global window: at most five explosion requests per 1.2 s of game
  // time; a request refused by its own frequency still uses one of them.
  if (Zek::Util::Updater::bombBulletNum > 4) return nullptr;
  ++Zek::Util::Updater::bombBulletNum;
  return CreateBoomBullet3(entity, pos, damageFactor, boomRange, soundId, freq, forceBomb);
}

BulletBase* BulletManager::CreateBoomBullet3(EntityBase* entity, Vector3 pos, float damageFactor, float boomRange,
                                             int32_t soundId, float freq, bool forceBomb) {
  const float now = Now();
  // More than freq seconds must lie between two explosions; exactly freq is still refused.
  // forceBomb skips this test.
  if (!forceBomb && !(now - lastBoomBulletTime > freq)) return nullptr;
  // Forced explosions also restart the wait. The time is set before creation, so a failed one
  // counts too.
  lastBoomBulletTime = now;
  BulletBase* b = MakeBoom(entity, 90300802, pos, damageFactor, boomRange);
  // The sound is played only for a bullet that was really made, and an id of zero or less means
  // silence.
  if (b != nullptr && soundId > 0) BulletWorld::PlayCreate(soundId, b->mTransform->position());
  return b;
}

// Spreads count bullets evenly around a direction, either all at once or one after another through
// an action. With a wait but no action to queue on, no bullet is made.
void BulletManager::CreateBulletsInSectorShape(EntityBase* m_Entity, Vector3 startPos, int32_t bulletId, float perAngle,
                                               int32_t count, Vector3 dir, float waitTime, ActionBasic* action,
                                               bool withTrail) {
  if (count <= 0) return;
  // Tested once here for the whole fan; the start position is tested for each bullet on creation.
  if (!FlatDirection(dir) || !std::isfinite(perAngle) || !std::isfinite(waitTime)) {
    ReportOnce(bulletId, "fan direction is not usable");
    return;
  }
  const float centre = Zek::Util::Utils::getAngle(dir.x, dir.z);
  // Half the full width, which centres the fan on dir: three bullets 20 degrees apart leave at
  // -20, 0 and 20 from the centre, four at -30, -10, 10 and 30.
  const float offset = perAngle * static_cast<float>(count - 1) / 2;
  for (int32_t i = 0; i < count; ++i) {
    const float yaw = centre + perAngle * static_cast<float>(i) - offset;
    if (waitTime == 0) {
      BulletPools::Bullet().CreateBulletInternal(m_Entity, bulletId, startPos, yaw, true, withTrail);
    } else if (action != nullptr) {
      // The shot is fired later, when the shooter may be gone, so a reference is captured and not
      // the bare pointer.
      engine::Ref<EntityBase> shooter(m_Entity);
      // Separates a fan that never had a shooter, which still fires, from one whose shooter has
      // disappeared.
      const bool hadShooter = m_Entity != nullptr;
      action->AddActionDelegate([shooter, hadShooter, bulletId, startPos, yaw, withTrail] {
        // A shooter gone meanwhile fires nothing.
        if (hadShooter && shooter == nullptr) return;
        BulletPools::Bullet().CreateBullet(shooter.Get(), bulletId, startPos, yaw, withTrail);
      });
      // Queued after each shot, so the first has no wait before it and one more wait follows the
      // last.
      action->AddActionWait(waitTime);
    }
  }
}
