#include "battle/MapEffectManager.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/pools/EffectManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"

namespace {
const engine::Vector3 kParked{10000, 0, 0};
}

MapEffectManager::MapEffectManager() : perCount(PlayerPrefsEncrypt::GetInt("MapEffectCount", 40)) {}

MapEffectManager::~MapEffectManager() = default;

engine::Transform* MapEffectManager::PoolNode() { return GameNode::m_PoolMapParent()->transform(); }

engine::GameObject* MapEffectManager::Get(std::string_view key) { return Get(key, PoolNode()); }

engine::GameObject* MapEffectManager::Get(std::string_view key, engine::Transform* parent) {
  auto it = mEffectList.find(key);
  if (it != mEffectList.end()) {
    auto& queue = it->second;
    while (!queue.empty()) {
      engine::Ref<engine::GameObject> o = queue.front();
      queue.pop_front();
      if (!o) continue;  // destroyed while idle
      o->SetActive(true);
      UseSet(key, o.Get());
      return o.Get();
    }
  }
  // A timed effect goes back to the run's effect pool when its time is up,
  // not to this one: an object of the key waiting there is taken before a
  // new one is made.
  if (EffectManager* effects = EffectManager::Current()) {
    auto waiting = effects->mEffectList.find(key);
    if (waiting != effects->mEffectList.end()) {
      auto& queue = waiting->second;
      while (!queue.empty()) {
        engine::Ref<engine::GameObject> o = queue.front();
        queue.pop_front();
        if (!o) continue;  // destroyed while idle
        // In use, as when that pool hands it out itself: its trim of keys
        // left idle must not empty the queue of one used only through here.
        effects->SetLastUseTime(key);
        o->transform()->SetParent(parent, true);
        o->transform()->SetLocalScale({1, 1, 1});
        o->SetActive(true);
        UseSet(key, o.Get());
        return o.Get();
      }
    }
  }
  engine::GameObject* clone = GetClone(key);
  if (clone == nullptr) return nullptr;
  clone->SetActive(true);
  engine::Ref<engine::GameObject> made = engine::Instantiate(mTemplates.find(key)->second, parent);
  clone->SetActive(false);
  if (!made) return nullptr;
  made->SetName(std::string(key));
  made->SetActive(true);
  UseSet(key, made.Get());
  return made.Get();
}

engine::GameObject* MapEffectManager::GetClone(std::string_view key) {
  auto it = mCloneList.find(key);
  if (it != mCloneList.end() && it->second) return it->second.Get();
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>(key);
  if (!asset) return nullptr;
  engine::Ref<engine::GameObject> copy = engine::Instantiate(asset, PoolNode());
  if (!copy) return nullptr;
  copy->SetName(std::string(key));
  copy->SetActive(false);
  copy->transform()->SetLocalPosition(kParked);
  mTemplates[std::string(key)] = asset;
  mCloneList[std::string(key)] = copy;
  return copy.Get();
}

void MapEffectManager::Cache(engine::GameObject* o) { Cache(o, PoolNode(), true); }

void MapEffectManager::Cache(engine::GameObject* o, engine::Transform* parent, bool useremove) {
  if (o == nullptr || !o->IsAlive()) return;
  o->transform()->SetParent(parent, true);
  o->transform()->SetLocalScale({1, 1, 1});
  o->SetActive(false);
  if (useremove) UseRemove(o);
  auto& queue = mEffectList[o->name()];
  // An object returned twice (by the room change and then by itself) would
  // be handed out to two users; it waits once.
  if (std::find(queue.begin(), queue.end(), o) != queue.end()) return;
  if (static_cast<int32_t>(queue.size()) >= perCount) {
    engine::Destroy(o);
    return;
  }
  queue.push_back(o);
}

void MapEffectManager::UseSet(std::string_view key, engine::GameObject* o) {
  if (GameLogic::BattleData().isEnterSurvivor()) return;
  // Looked up by the view: a key seen before costs no copy.
  auto it = mUseList.find(key);
  if (it == mUseList.end())
    it = mUseList.emplace(std::string(key), std::vector<engine::Ref<engine::GameObject>>{}).first;
  // A timed effect goes back to the run's pool without leaving this list, and
  // may be handed out here again: it stays listed once, so the list holds the
  // room's distinct effects instead of growing with every hit.
  auto& list = it->second;
  if (std::any_of(list.begin(), list.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; }))
    return;
  list.emplace_back(o);
}

void MapEffectManager::UseRemove(engine::GameObject* o) {
  if (GameLogic::BattleData().isEnterSurvivor()) return;
  auto it = mUseList.find(o->name());
  if (it == mUseList.end()) return;
  auto& list = it->second;
  auto at =
      std::find_if(list.begin(), list.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; });
  if (at != list.end()) list.erase(at);
}

void MapEffectManager::MapCache() {
  // Returned without in-use removal: each key's list is taken whole before
  // its objects go back, so whatever their disabling does to the lists
  // touches lists no longer walked. The lists and their keys stay, with
  // their room, for the next room's effects.
  std::vector<engine::Ref<engine::GameObject>> returning = std::move(mReturning);
  for (auto& [key, list] : mUseList) {
    returning.swap(list);
    for (auto& o : returning)
      if (o) Cache(o.Get(), PoolNode(), false);
    returning.clear();
  }
  mReturning = std::move(returning);
}

void MapEffectManager::Release() {
  MapCache();
  for (auto& [key, queue] : mEffectList)
    for (auto& o : queue)
      if (o) engine::Destroy(o.Get());
  GameTools::DestroyChildren(PoolNode());
  GameNode::ClearPoolNames();
  mUseList.clear();
  mEffectList.clear();
  mCloneList.clear();
  mTemplates.clear();
}
