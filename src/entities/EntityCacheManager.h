// The per-run pools of parked entity objects and body objects, by character
// id. A parked object is inactive and waits under the pool's node; at most
// the given number are kept per id and any more are destroyed. Handles that
// died while parked are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EntityCacheManager {
 public:
  EntityCacheManager() = default;
  EntityCacheManager(const EntityCacheManager&) = delete;
  EntityCacheManager& operator=(const EntityCacheManager&) = delete;
  ~EntityCacheManager();

  // A parked object of that id, taken out of the pool and left inactive for
  // its creator to place; none when the pool is empty or `forceNew` is set.
  engine::Ref<engine::GameObject> GetEntity(int32_t id, bool forceNew);
  engine::Ref<engine::GameObject> GetEntityBody(int32_t id, bool forceNew);
  // Parks the object, or destroys it when `maxCount` of that id are parked.
  void CacheEntity(int32_t id, engine::GameObject* object, int maxCount);
  void CacheEntityBody(int32_t id, engine::GameObject* object, int maxCount);
  // Parked objects of that id (live ones only).
  int CountEntity(int32_t id) const;
  int CountEntityBody(int32_t id) const;
  // Destroys every parked object of that id, or of all ids.
  void ReleaseSpecifiedEntities(int32_t id);
  void Release();

 private:
  using Parked = std::map<int32_t, std::vector<engine::Ref<engine::GameObject>>>;
  engine::Ref<engine::GameObject> Take(Parked& pool, int32_t id, bool forceNew);
  void Park(Parked& pool, int32_t id, engine::GameObject* object, int maxCount);
  static int Count(const Parked& pool, int32_t id);
  engine::Transform* Node();

  Parked entities_;
  Parked bodies_;
  engine::Ref<engine::GameObject> node_;
};
