// The per-run pool of effect objects by resource path: map effects,
// effect-table effects, bullet and goods effects, and in survivor-style runs
// every effect. Idle objects wait per key (at most `perCount`); in normal
// runs the objects handed out are remembered and all come back at every
// room change; the end of the run destroys everything. Owned by the per-run
// holder. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RingQueue.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

namespace engine {
class Transform;
}

class MapEffectManager {
 public:
  // `perCount` comes from the encrypted preference "MapEffectCount" (40).
  MapEffectManager();
  ~MapEffectManager();
  MapEffectManager(const MapEffectManager&) = delete;
  MapEffectManager& operator=(const MapEffectManager&) = delete;

  // An active object of the key under "PoolMapParent" (or `parent` for a new
  // one; an idle object keeps its parent), or null when the resource does
  // not exist. Before a new one is made, an object of the key that its timer
  // put back into the run's effect pool is taken (moved under `parent`).
  engine::GameObject* Get(std::string_view key);
  engine::GameObject* Get(std::string_view key, engine::Transform* parent);
  // The key's parked template copy (inactive, at x = 10000 under
  // "PoolMapParent"), loaded on first need; null when the resource does not
  // exist.
  engine::GameObject* GetClone(std::string_view key);
  // Re-parents (world placement kept), scale 1, deactivates, files it under
  // its name; destroyed when that queue is full.
  void Cache(engine::GameObject* o);
  void Cache(engine::GameObject* o, engine::Transform* parent, bool useremove);
  // Returns every object in use (normal runs) and forgets them.
  void MapCache();
  void Clear() { MapCache(); }
  void ReleaseInBattle() { MapCache(); }
  // End of the run: everything destroyed and forgotten.
  void Release();

  int32_t perCount = 40;
  std::map<std::string, engine::RingQueue<engine::Ref<engine::GameObject>>, std::less<>> mEffectList;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> mCloneList;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> mUseList;

 private:
  void UseSet(std::string_view key, engine::GameObject* o);
  void UseRemove(engine::GameObject* o);
  static engine::Transform* PoolNode();

  // The loaded resource behind each template copy; new objects are made from
  // it, never loaded again.
  std::map<std::string, engine::AssetRef<engine::ObjectTemplate>, std::less<>> mTemplates;
  // The room of the list being returned by MapCache, kept between rooms.
  std::vector<engine::Ref<engine::GameObject>> mReturning;
};
