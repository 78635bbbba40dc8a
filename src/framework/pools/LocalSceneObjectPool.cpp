/*
 * Keeps a template, a queue of free items and a list of items in use for each cache name. Dequeue
 * moves an item from the queue to the list, EnQueue moves it back, and Collect returns all items
 * in use at once, so a screen can rebuild its list without tracking rows. CreateCache must come
 * first for a name; without it, DeQueue and EnQueue only log.
 */
#include "framework/pools/LocalSceneObjectPool.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"

engine::Ref<engine::GameObject> LocalSceneObjectPool::Cache::Dequeue(std::string_view itemName) {
  engine::Ref<engine::GameObject> item;
  // Entries whose object was destroyed while waiting are dropped until a live one turns up; a copy
  // is made only when none is left.
  while (!cache.empty() && !item) {
    item = cache.front();
    cache.pop_front();
  }
  if (!item) item = engine::Instantiate(copyItem);
  if (!item) return nullptr;
  collection.push_back(item);
  if (!itemName.empty()) item->SetName(std::string(itemName));
  item->SetActive(true);
  return item;
}

void LocalSceneObjectPool::Cache::EnQueue(engine::GameObject* item) {
  if (item == nullptr) return;
  item->SetActive(false);
  item->transform()->SetParent(rootParent, true);
  // Queued once only: a second entry would hand the same item out twice.
  if (std::find(cache.begin(), cache.end(), item) == cache.end()) cache.emplace_back(item);
  // An item missing from the list is accepted as well, so an object made elsewhere can join the
  // cache.
  auto it = std::find(collection.begin(), collection.end(), item);
  if (it != collection.end()) collection.erase(it);
}

void LocalSceneObjectPool::Cache::Collect() {
  // Last handed out first, so the next Dequeue returns it again.
  std::vector<engine::Ref<engine::GameObject>> out;
  // Emptied before the loop because EnQueue erases from collection, which would invalidate the
  // iterators. With A, B and C in use and an empty queue, the queue becomes C, B, A.
  out.swap(collection);
  for (auto it = out.rbegin(); it != out.rend(); ++it)
    if (engine::GameObject* o = it->Get()) EnQueue(o);
}

void LocalSceneObjectPool::Cache::Destroy() {
  // Brings items in use back first, so they are destroyed together with the free ones.
  Collect();
  for (auto& c : cache)
    if (engine::GameObject* o = c.Get()) engine::DestroyImmediate(o);
  cache.clear();
}

LocalSceneObjectPool* LocalSceneObjectPool::Create(engine::GameObject* parent) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("LocalPool");
  obj->transform()->SetParent(parent ? parent->transform() : nullptr, false);
  auto* pool = obj->AddComponent<LocalSceneObjectPool>();
  obj->SetActive(false);
  return pool;
}

void LocalSceneObjectPool::CreateCache(const std::string& name, engine::AssetRef<engine::ObjectTemplate> item,
                                       engine::Transform* root) {
  if (m_Cache.count(name)) {
    engine::Log::Error("LocalSceneObjectPool: cache " + name + " exists already");
    return;
  }
  Cache& c = m_Cache[name];
  c.copyItem = std::move(item);
  // Without a root, free items wait under the pool's own object, which Create switched off.
  c.rootParent = root ? root : transform();
}

engine::Ref<engine::GameObject> LocalSceneObjectPool::DeQueue(std::string_view name, std::string_view itemName) {
  auto it = m_Cache.find(name);
  if (it == m_Cache.end()) {
    engine::Log::Error("LocalSceneObjectPool: no cache " + std::string(name));
    return nullptr;
  }
  return it->second.Dequeue(itemName);
}

void LocalSceneObjectPool::EnQueue(std::string_view name, engine::GameObject* item) {
  auto it = m_Cache.find(name);
  if (it == m_Cache.end()) {
    engine::Log::Info("enqueue " + std::string(name) + " dont have");
    return;
  }
  it->second.EnQueue(item);
}

void LocalSceneObjectPool::Collect(std::string_view name) {
  auto it = m_Cache.find(name);
  if (it != m_Cache.end()) it->second.Collect();
}

void LocalSceneObjectPool::ClearCache(std::string_view name) {
  auto it = m_Cache.find(name);
  // The entry and its template stay, so the next DeQueue makes new items; after ClearAllCache the
  // name needs CreateCache again.
  if (it != m_Cache.end()) it->second.Destroy();
}

void LocalSceneObjectPool::ClearAllCache() {
  for (auto& [n, c] : m_Cache) c.Destroy();
  m_Cache.clear();
}
