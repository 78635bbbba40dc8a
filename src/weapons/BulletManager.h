// The bullet object pool and factory of a run: one queue of idle objects per
// bullet id (at most 99 each), the objects in use, the last use time per id
// with the slow trimming of idle queues, and the creation operations that
// place a bullet, initialise it for its shooter and give it its snapshot.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/RingQueue.h"
#include "platform/res/Asset.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Sequence;
}  // namespace engine
class BulletBase;
class BulletSlopeBase;
class EntityBase;

class BulletManager {
 public:
  static constexpr int32_t kMaxIdle = 99;
  static constexpr float kTrimTick = 1.3f;

  // Fills the weapon table's hook that asks whether a bullet id has its
  // object template, so that a row without one is refused when it loads.
  static void Install();
  // The object template the bullets of an id are cloned from.
  static std::string TemplatePath(int32_t bulletID);

  // Kind 0 is the shared pool, 1 the hero's.
  explicit BulletManager(int32_t type);
  ~BulletManager();
  BulletManager(const BulletManager&) = delete;
  BulletManager& operator=(const BulletManager&) = delete;

  // ---- Pool ------------------------------------------------------------------------------
  // An idle object of the id, else a new clone; null when the template does
  // not load (reported once per id).
  engine::GameObject* Get(int32_t bulletID, bool isForceNew = false);
  engine::AssetRef<engine::ObjectTemplate> GetClone(int32_t key);
  void Cache(int32_t bulletID, engine::GameObject* o);
  // Gives the idle objects of the id their model, then makes new ones, each
  // with its model, and sets them aside until `count` wait idle (at most
  // kMaxIdle), so that a fight's volleys take from the pool. Touches no
  // last-use time and starts no bullet.
  void Reserve(int32_t bulletID, int32_t count);
  void CacheAll();
  void ReleaseInBattle();
  void Release();
  // One trim tick.
  void OnUpdate();

  // ---- Creation (null when the id, the shooter or the placement is bad) -----------------
  BulletBase* CreateBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 pos, float rota,
                           bool withTrail = false);
  BulletBase* CreateBullet(EntityBase* entity, EntityBase* target, int32_t BulletID, engine::Vector3 pos, float rota,
                           bool withTrail = false);
  // At `startpos` with yaw 0, flying straight to `endpos`; null when the
  // template's bullet is not an end-point bullet.
  BulletSlopeBase* CreateSlopeBullet(EntityBase* entity, int32_t BulletID, engine::Vector3 startpos,
                                     engine::Vector3 endpos);
  BulletBase* CreateBulletAdvance(EntityBase* m_Entity, EntityBase* Target, int32_t BulletID,
                                  engine::Vector3 startPoint, engine::Vector3 targetPosition, bool isIgnoreY,
                                  bool withTrail = false);
  // The caller gives the snapshot.
  engine::GameObject* CreateBullet(EntityBase* m_Entity, int32_t BulletID, engine::Vector3 startPoint,
                                   engine::Vector3 dir, bool withTrail);
  BulletBase* CreateCallBullet(EntityBase* entity, int32_t BulletID, int32_t callid, engine::Vector3 startpos,
                               engine::Vector3 endpos);
  // Stays where the pool left it; no snapshot.
  BulletBase* CreateBullet(EntityBase* entity, int32_t BulletID);
  BulletBase* CreateBoomBullet(EntityBase* entity, engine::Vector3 pos, float damageFactor, float boomRange);
  BulletBase* CreateBoomBullet2(EntityBase* entity, engine::Vector3 pos, float damageFactor, float boomRange,
                                int32_t soundId, float freq, bool forceBomb);
  BulletBase* CreateBoomBullet3(EntityBase* entity, engine::Vector3 pos, float damageFactor, float boomRange,
                                int32_t soundId, float freq, bool forceBomb);
  void CreateBulletsInSectorShape(EntityBase* m_Entity, engine::Vector3 startPos, int32_t bulletId, float perAngle,
                                  int32_t count, engine::Vector3 dir, float waitTime, ActionBasic* action,
                                  bool withTrail);
  BulletBase* CreateBulletInternal(EntityBase* entity, int32_t BulletID, engine::Vector3 pos, float rota, bool clear,
                                   bool withTrail);

  // ---- State -------------------------------------------------------------------------------
  size_t IdleCount(int32_t id) const;
  size_t InUseCount() const { return m_UseList.size(); }
  bool TrimTickRunning() const;
  int32_t Type() const { return mType; }

  engine::Ref<engine::GameObject> parent;
  std::map<int32_t, engine::RingQueue<engine::Ref<engine::GameObject>>> mBulletList;
  std::map<int32_t, engine::AssetRef<engine::ObjectTemplate>> mCloneList;
  std::map<int32_t, float> mTimeList;
  // In-use objects by their creation serial, so that walks run in a fixed order.
  std::map<uint64_t, engine::Ref<engine::GameObject>> m_UseList;
  std::map<int32_t, int32_t> mBulletCounts{{5092, 20}};
  int32_t mType = 0;
  int32_t stCount = 5;
  float checkTime = 0;
  std::shared_ptr<engine::Sequence> seq_update;
  bool isSurvivorMode = false;
  float lastBoomBulletTime = 0;

  // Ids already reported as unusable (no row, no template, a speed that never
  // ends the flight); each is reported once per process.
  static void ResetReports();

 private:
  void StartTrimTick();
  void StopTrimTick();
  void RemoveMoreBullets(engine::RingQueue<engine::Ref<engine::GameObject>>& queue, size_t keep);
  void Use(engine::GameObject* o);
  void Unuse(engine::GameObject* o);
  // Whether bullets of the id can be made; reports once when not.
  static bool CheckId(int32_t id);
  static void ReportOnce(int32_t id, const std::string& why);
  BulletBase* Refuse(engine::GameObject* o, int32_t id, const std::string& why);
  BulletBase* MakeBoom(EntityBase* entity, int32_t id, engine::Vector3 pos, float damageFactor, float boomRange);

  uint64_t serial_ = 0;
  std::map<const engine::GameObject*, uint64_t> useKey_;
  // Nodes of the two in-use maps from bullets put back, kept for the next
  // bullets taken out.
  std::vector<std::map<uint64_t, engine::Ref<engine::GameObject>>::node_type> spareUses_;
  std::vector<std::map<const engine::GameObject*, uint64_t>::node_type> spareKeys_;
};
