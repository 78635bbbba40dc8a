// HpChangerManager: the per-run pool of floating-number objects, keyed by
// the resource path of their template: free queues (at most 250 kept per
// key), the in-use lists (a new number is refused while more than 150 are in
// use) and the template copied for new objects.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

namespace engine {
class GameObject;
}

class HpChangerManager {
 public:
  // A first-in first-out queue of free objects that keeps its storage, so
  // that a warm pool takes and returns objects without allocating.
  struct FreeQueue {
    std::vector<engine::Ref<engine::GameObject>> items;
    std::size_t head = 0;
    std::size_t size() const { return items.size() - head; }
    bool empty() const { return size() == 0; }
    void push(engine::Ref<engine::GameObject> o);
    engine::Ref<engine::GameObject> pop();
    bool contains(const engine::GameObject* o) const;
  };

  static constexpr const char* kBattleKey = "uipanel/battleui/BattleHpChangerNew";
  static constexpr int kUseLimit = 150;

  HpChangerManager() = default;
  ~HpChangerManager();

  engine::GameObject* Get(std::string_view key);
  engine::GameObject* Get(std::string_view key, engine::GameObject* parent);
  engine::GameObject* GetClone(std::string_view key);
  void Cache(engine::GameObject* o);
  void Cache(engine::GameObject* o, engine::GameObject* parent, bool useremove);
  void UseSet(std::string_view key, engine::GameObject* o);
  void UseRemove(engine::GameObject* o);
  bool CheckNumLimited(std::string_view key) const;
  bool check_is_map_effect(engine::GameObject* o) const;
  // A room change: every shown number is stopped and returned to its queue.
  void MapCache(bool isClean);
  void Clear() { MapCache(false); }
  void Release();
  void ReleaseInBattle();
  // Takes `count` objects of the key and returns them all at once, so that
  // the run starts with that many free numbers.
  void Prewarm(std::string_view key, int count);

  int perCount = 250;
  std::map<std::string, FreeQueue, std::less<>> mEffectList;
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> mCloneList;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> mUseList;
  // The loaded template of each key that new objects are made from.
  std::map<std::string, engine::AssetRef<engine::ObjectTemplate>, std::less<>> mSourceList;

  // The number canvas ("UIRoot2/HpChangeParent"), found on first use.
  static engine::GameObject* HpChangerCanvas();
};
