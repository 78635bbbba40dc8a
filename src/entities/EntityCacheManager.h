// The per-run pools of parked entity objects and body objects, by character
// id, with the loaded template of each id. A parked object is inactive and
// waits under the pool's node; at most the given number are kept per id and
// any more are destroyed. Handles that died while parked are skipped. Taking
// from an empty queue makes a new copy of the id's template.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

class EntityCacheManager {
 public:
  using Queues = std::map<int32_t, std::deque<engine::Ref<engine::GameObject>>>;

  EntityCacheManager() = default;
  EntityCacheManager(const EntityCacheManager&) = delete;
  EntityCacheManager& operator=(const EntityCacheManager&) = delete;
  ~EntityCacheManager();

  // The oldest parked object of that id that still exists, activated at the
  // origin; when none (or `forceNew`), a new copy of the id's template (none
  // when the id has no template).
  engine::Ref<engine::GameObject> GetEntity(int32_t id, bool forceNew);
  engine::Ref<engine::GameObject> GetEntityBody(int32_t id, bool forceNew);
  // Parks the object, or destroys it when `maxCount` of that id are parked.
  void CacheEntity(int32_t id, engine::GameObject* object, int maxCount);
  void CacheEntityBody(int32_t id, engine::GameObject* object, int maxCount);
  // A parked entity object of any id, in id order, with its id; none and 0
  // when every queue is empty.
  engine::Ref<engine::GameObject> GetExistEntityGo(int32_t& id);
  const Queues& GetEntitiesList() const { return entities_; }
  // "Game/Models/" + the id's ModelID; empty without a row.
  static std::string GetBodyString(int32_t entityId);
  // Parked objects of that id (live ones only).
  int CountEntity(int32_t id) const;
  int CountEntityBody(int32_t id) const;
  // Destroys every parked object of that id, or of all ids (the loaded
  // templates stay).
  void ReleaseSpecifiedEntities(int32_t id);
  void Release();

 private:
  engine::Ref<engine::GameObject> Take(Queues& pool, int32_t id, bool forceNew, bool body);
  static engine::Ref<engine::GameObject> TakeExisting(std::deque<engine::Ref<engine::GameObject>>& queue);
  void Park(Queues& pool, int32_t id, engine::GameObject* object, int maxCount);
  static int Count(const Queues& pool, int32_t id);
  engine::Transform* Node();

  Queues entities_;
  Queues bodies_;
  std::map<int32_t, engine::AssetRef<engine::ObjectTemplate>> mEntityLoadList;
  std::map<int32_t, engine::AssetRef<engine::ObjectTemplate>> mBodyLoadList;
  engine::Ref<engine::GameObject> node_;
};
