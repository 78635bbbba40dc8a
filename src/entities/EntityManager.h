// EntityManager: the per-run registry of live battle entities (hero side,
// opposing side, towers, pets, part bodies, split families) with its per-frame
// purge, and the target and area queries the battle asks of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entities/EntityType.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class EntityBase;

class EntityManager : public engine::Component {
 public:
  // Lowest height at which an entity still counts as a target of the hero's search.
  static constexpr float Ground_Bottom_Y = -1.0f;
  // Radius within which a bouncing arrow looks for its next target.
  static constexpr float ArrowEjectDistance = 7.5f;

  // One monster family that splits into smaller copies.
  struct DivideData {
    std::string DivideID;
    int32_t charid = 0;
    EntityType entitytype = EntityType::Invalid;
    int32_t count = 0;
    std::optional<std::vector<int32_t>> goodlist;  // never filled here
  };
  struct DivideTransfer {
    std::string divedeid;
    int32_t charid = 0;
    EntityType entitytype = EntityType::Invalid;
  };

  // Makes the registry on a new scene object named "EntityManager"; it
  // becomes the current registry.
  static EntityManager* Create();
  // The run's live registry: the one made last while it lives, else the
  // per-run holder's (made on first use); none outside a run. Its hero, and
  // the entities around a target within range with the target left out
  // (none without a registry).
  static EntityManager* Current();
  static EntityBase* CurrentSelf();
  static std::vector<EntityBase*> CurrentRoundEntities(EntityBase& target, float range);

  EntityManager();
  ~EntityManager() override;

  // ---- Hero and side ------------------------------------------------------------
  EntityBase* Self() const { return _Self.Get(); }
  void SetSelf(EntityBase* self);
  void AddHero(EntityBase* hero);
  bool IsSelfObject(const engine::GameObject* o) const;
  static bool CheckIsSameTeamForHero(const EntityBase* entity);
  // The team of an entity: 1 for the hero, its partner and a pet or part
  // body whose parent is the hero, 2 for every other entity, 0 for none.
  int32_t GetTeam(const EntityBase* e) const;
  const std::vector<engine::Ref<EntityBase>>& GetTargetList(EntityBase& self, bool issameteam);

  // ---- Live list ----------------------------------------------------------------
  void Add(EntityBase* entity);
  void RemoveLogic(EntityBase* entity);
  void Remove(EntityBase* entity);
  const std::vector<engine::Ref<EntityBase>>& GetEntities() const { return m_EntityList; }
  int32_t GetEntityCount() const { return static_cast<int32_t>(m_EntityList.size()); }
  int32_t GetActiveEntityCount() const;
  EntityBase* GetEntityBase(const engine::GameObject* o) const;
  EntityBase* GetEntityByChild(engine::GameObject* o);
  int32_t CurMonsterCount = 0;

  // ---- Towers, pets, part bodies -----------------------------------------------
  void AddTower(EntityBase* tower);
  void RemoveTower(EntityBase* tower);
  void SetBaby(EntityBase* baby);
  void RemoveBaby(EntityBase* baby);
  void DeInitBabies();
  void SetPartBody(EntityBase* partbody);
  void RemovePartBody(EntityBase* partbody, bool gotonextroom);
  void DeInitPartBodies();
  const std::vector<engine::Ref<EntityBase>>& Towers() const { return m_TowerList; }
  const std::vector<engine::Ref<EntityBase>>& Babies() const { return m_BabyList; }
  const std::vector<engine::Ref<EntityBase>>& PartBodies() const { return m_PartBodyList; }
  const std::vector<engine::Ref<EntityBase>>& Heroes() const { return m_HeroList; }

  // ---- Split families -----------------------------------------------------------
  void AddDivide(const std::string& divideid, const DivideTransfer& transfer);
  void RemoveDivide(const std::string& divideid);
  bool GetDivideDead(const std::string& divideid, std::optional<std::vector<int32_t>>& goodlist,
                     EntityType& entitytype);

  // ---- Pools ------------------------------------------------------------------------
  // Parks `count` new copies of the id's entity and body out of sight, at
  // most `maxCount` of each kept; nothing without the run's pools.
  static void PreLoadEntities(int32_t entityId, int32_t count, int32_t maxCount);
  static void ReleasePreLoadEntities(int32_t entityId);

  // ---- Teardown -----------------------------------------------------------------
  void MonstersClear();
  void DeInit();

  // ---- Single-target queries ---------------------------------------------------------
  EntityBase* FindTargetInCamera();
  EntityBase* FindTargetExclude(EntityBase* exclude);
  EntityBase* FindCanAttackRandom(EntityBase& self);
  EntityBase* FindArrowEject(EntityBase& entity, float diatance);
  EntityBase* FindNearAliveArrowEjectEntity(EntityBase* entity, float diatance);
  EntityBase* GetNearEntity(EntityBase& self, float range, bool sameteam, bool diffTarget);
  EntityBase* GetNearTarget(EntityBase& self);
  EntityBase* GetNearTargetWithLock(EntityBase& self);
  // The nearest to a bullet at `bulletPos` fired by `owner`.
  EntityBase* GetNearEntity(EntityBase& owner, engine::Vector3 bulletPos, bool sameteam);
  EntityBase* GetRandomEntity(EntityBase& self, float range, bool sameteam);

  // ---- List queries (shared lists are valid until the next query filling them) -----
  std::vector<EntityBase*> GetNearEntitiesWithNum(EntityBase& self, float range, bool sameteam, int32_t n);
  std::vector<EntityBase*> GetRoundEntities(EntityBase& entity, float range, bool haveself);
  std::vector<EntityBase*> GetRoundEntitiesWithPos(engine::Vector3 entityPos, EntityBase* entity, float range,
                                                   bool haveself);
  const std::vector<EntityBase*>& GetRoundEntitiesForPosition(engine::Vector3 pos, float range, bool sameteam);
  const std::vector<EntityBase*>& GetRoundPosEntities(engine::Vector3 pos, float range, bool sameteam);
  const std::vector<EntityBase*>& GetRoundSelfEntities(EntityBase& self, float range, bool sameteam);
  const std::vector<EntityBase*>& GetEntitiesInCamera(int32_t needNum);
  std::vector<EntityBase*> GetRandomEntitiesInCamera(EntityBase* entity, float range, bool haveself);
  std::optional<std::vector<EntityBase*>> GetRandomEntitiesInCamera(EntityBase* entity, float range, int32_t count,
                                                                    bool haveself);
  const std::vector<EntityBase*>& GetSectorEntities(EntityBase& self, float range, float middleangle, float offsetangle,
                                                    bool sameteam);
  const std::vector<EntityBase*>& GetSectorEntities(EntityBase& self, float dis, float angle, bool sameteam);

  // ---- Geometry tests ------------------------------------------------------------------
  static bool IsObstacleBetweenEntities(EntityBase& a, EntityBase& b);
  bool IsHearNearWall(float radius);

 protected:
  // The purge of entries flagged for removal; runs also while paused.
  void Update() override;

 private:
  // Predicates of a candidate.
  static bool Exists(const EntityBase* e);
  static bool Active(const EntityBase* e);
  static bool AliveHp(const EntityBase* e);
  static bool InCamera(EntityBase* e);
  static bool Collidable(const EntityBase* e);
  static bool Shown(const EntityBase* e);
  bool Hittable(EntityBase& shooter, EntityBase& target);
  bool SameTeam(EntityBase& a, EntityBase& b) const;
  bool HeroTeam(EntityBase& e);
  bool Survivor() const;
  float HeroAttackRange();
  // Sphere query on the hit-entity layer, triggers included: the entities of
  // the hit colliders in the engine's order. Each walk has its own buffer
  // while it lasts, so a query asked from inside another's walk (through a
  // hook) does not overwrite the list being walked.
  class SphereWalk {
   public:
    SphereWalk(EntityManager& manager, engine::Vector3 center, float radius);
    ~SphereWalk() { --manager_.sphereDepth_; }
    SphereWalk(const SphereWalk&) = delete;
    SphereWalk& operator=(const SphereWalk&) = delete;
    const std::vector<EntityBase*>& list() const { return list_; }

   private:
    EntityManager& manager_;
    std::vector<EntityBase*>& list_;
  };
  static bool ListContains(const std::vector<engine::Ref<EntityBase>>& list, const EntityBase* e);
  static void DeInitEntity(EntityBase* e);
  // The body's position, or the root's without a body.
  static engine::Vector3 BodyPosition(const EntityBase* e);

  engine::Ref<EntityBase> _Self;
  std::vector<engine::Ref<EntityBase>> m_HeroList;
  std::vector<engine::Ref<EntityBase>> m_EntityList;
  std::map<const engine::GameObject*, std::pair<engine::Ref<engine::GameObject>, engine::Ref<EntityBase>>>
      mObj2EntityList;
  std::vector<engine::Ref<EntityBase>> m_TowerList;
  std::vector<EntityBase*> findcanattacklist;
  std::vector<EntityBase*> mCanHitList, mRangeList;
  std::vector<EntityBase*> rounds_list;
  std::vector<EntityBase*> round_list;
  std::vector<EntityBase*> Sector_list;
  std::vector<engine::Ref<EntityBase>> m_BabyList;
  std::map<std::string, DivideData> mDivideList;
  std::vector<engine::Ref<EntityBase>> m_PartBodyList;
  std::vector<engine::Collider*> mOverlap;
  std::deque<std::vector<EntityBase*>> mSphere;  // one buffer per nested walk
  size_t sphereDepth_ = 0;
  std::vector<std::pair<EntityBase*, float>> mNearSlots;
  std::vector<int32_t> mDraw;
};
