/*
 * Keeps object pools by key. PoolCache does the shared work of Get and Release, while CreateNew
 * decides what happens when nothing is free: TemplatePool copies its template, and the base
 * version logs an error and returns null. Free objects wait inactive under one holder that
 * survives scene loads. Objects in use are not tracked, so deleting a pool leaves them with their
 * callers.
 */
#include "framework/pools/NodePool.h"

#include "framework/resources/ResourceManager1.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"

engine::Ref<engine::GameObject> NodePool::PoolCache::CreateNew() {
  // The engine copies objects from templates only, so a pool around a live
  // object hands out what was released to it and reports when it runs dry.
  engine::Log::Error("NodePool: no free object and no template to copy for " +
                     (origin ? origin->name() : std::string("a destroyed origin")));
  return nullptr;
}

void NodePool::PoolCache::OnGet(engine::GameObject* obj) {
  obj->SetActive(true);
  // Detached from the holder; the caller chooses the new parent.
  obj->transform()->SetParent(nullptr);
}

void NodePool::PoolCache::OnRelease(engine::GameObject* obj) {
  obj->SetActive(false);
  obj->transform()->SetParent(cacheParent);
}

void NodePool::PoolCache::OnDestroy() {
  for (auto& f : free_)
    if (engine::GameObject* o = f.Get()) engine::Destroy(o);
  free_.clear();
}

engine::Ref<engine::GameObject> NodePool::PoolCache::Get() {
  // Taken from the back, so the object released last is handed out first. Entries destroyed while
  // waiting are dropped on the way.
  while (!free_.empty()) {
    engine::Ref<engine::GameObject> obj = free_.back();
    free_.pop_back();
    if (obj) {
      OnGet(obj.Get());
      return obj;
    }
  }
  engine::Ref<engine::GameObject> made = CreateNew();
  // New objects take the same step as reused ones, so callers get an active object without a
  // parent either way.
  if (made) OnGet(made.Get());
  return made;
}

void NodePool::PoolCache::Release(engine::GameObject* obj) {
  if (obj == nullptr) return;
  for (auto& f : free_)
    if (f == obj) return;  // already free: a second release would hand it out twice
  OnRelease(obj);
  free_.emplace_back(obj);
}

void NodePool::ResourcePool::OnDestroy() {
  PoolCache::OnDestroy();
  // The origin is not in the free list unless someone released it, so it needs its own call.
  if (engine::GameObject* o = origin.Get()) engine::Destroy(o);
  origin = nullptr;
  res = nullptr;
}

namespace {

// A resource pool makes new objects from its template.
class TemplatePool : public NodePool::ResourcePool {
 public:
  engine::Ref<engine::GameObject> CreateNew() override {
    if (!res) return nullptr;
    return engine::Instantiate(res);
  }
};

}  // namespace

engine::Transform* NodePool::Holder() {
  if (!holder_) {
    engine::Ref<engine::GameObject> h = engine::GameObject::Create("(singleton) NodePool");
    engine::DontDestroyOnLoad(h.Get());
    holder_ = h;
  }
  return holder_->transform();
}

bool NodePool::HasPool(std::string_view key) { return cacheDict.find(key) != cacheDict.end(); }

NodePool::PoolCache* NodePool::Find(std::string_view key) {
  auto it = cacheDict.find(key);
  return it == cacheDict.end() ? nullptr : it->second.get();
}

void NodePool::CreatePool(std::string_view path) {
  if (HasPool(path)) return;
  auto pool = std::make_unique<TemplatePool>();
  pool->res = ResourceManager1::Load<engine::ObjectTemplate>(path);
  pool->cacheParent = Holder();
  if (pool->res) {
    pool->origin = engine::Instantiate(pool->res, pool->cacheParent);
    if (pool->origin) pool->origin->SetActive(false);
  }
  // Stored even when the template did not load: later calls for this path return early, and Get
  // yields null until DeletePool removes the entry.
  cacheDict.emplace(std::string(path), std::move(pool));
}

void NodePool::CreatePool(std::string_view key, engine::GameObject* obj) {
  if (HasPool(key)) return;
  auto pool = std::make_unique<CustomPool>();
  // The object serves as origin only and is not put in the free list, so Get finds nothing free
  // until something is released under this key.
  pool->origin = obj;
  pool->cacheParent = Holder();
  cacheDict.emplace(std::string(key), std::move(pool));
}

engine::Ref<engine::GameObject> NodePool::Instantiate(std::string_view path) {
  // Does nothing when the key already has a pool, so this can be called for every object needed.
  CreatePool(path);
  return Get(path);
}

engine::Ref<engine::GameObject> NodePool::Get(std::string_view key) {
  PoolCache* pool = Find(key);
  return pool ? pool->Get() : nullptr;
}

// True means only that the pool exists, even if obj was null or already free. On false the object
// is untouched and stays with the caller.
bool NodePool::Release(std::string_view key, engine::GameObject* obj) {
  PoolCache* pool = Find(key);
  if (pool == nullptr) return false;
  pool->Release(obj);
  return true;
}

void NodePool::DeletePool(std::string_view key) {
  auto it = cacheDict.find(key);
  if (it == cacheDict.end()) return;
  // Must come before the erase, which drops the pool and with it the list of free objects to
  // destroy.
  it->second->OnDestroy();
  cacheDict.erase(it);
}

void NodePool::Clear() {
  // Keys are copied first because DeletePool erases from cacheDict, which would invalidate the
  // iterator of a loop over the map.
  std::vector<std::string> keys;
  for (auto& [k, v] : cacheDict) keys.push_back(k);
  for (const std::string& k : keys) DeletePool(k);
}
