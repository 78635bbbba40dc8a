#include "entities/EntityCacheManager.h"

EntityCacheManager::~EntityCacheManager() = default;

engine::Transform* EntityCacheManager::Node() {
  if (node_ == nullptr) {
    node_ = engine::GameObject::Create("EntityCache");
    node_->SetActive(false);
  }
  return node_->transform();
}

engine::Ref<engine::GameObject> EntityCacheManager::Take(Parked& pool, int32_t id, bool forceNew) {
  if (forceNew) return nullptr;
  auto it = pool.find(id);
  if (it == pool.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    engine::Ref<engine::GameObject> object = list.back();
    list.pop_back();
    if (object == nullptr || object->IsDestroyRequested()) continue;
    object->SetActive(false);
    object->transform()->SetParent(nullptr, false);
    return object;
  }
  return nullptr;
}

void EntityCacheManager::Park(Parked& pool, int32_t id, engine::GameObject* object, int maxCount) {
  if (object == nullptr || !object->IsAlive() || object->IsDestroyRequested()) return;
  if (Count(pool, id) >= maxCount) {
    engine::Destroy(object);
    return;
  }
  object->SetActive(false);
  object->transform()->SetParent(Node(), false);
  pool[id].push_back(object);
}

int EntityCacheManager::Count(const Parked& pool, int32_t id) {
  auto it = pool.find(id);
  if (it == pool.end()) return 0;
  int n = 0;
  for (const auto& object : it->second) n += object != nullptr && !object->IsDestroyRequested();
  return n;
}

engine::Ref<engine::GameObject> EntityCacheManager::GetEntity(int32_t id, bool forceNew) {
  return Take(entities_, id, forceNew);
}
engine::Ref<engine::GameObject> EntityCacheManager::GetEntityBody(int32_t id, bool forceNew) {
  return Take(bodies_, id, forceNew);
}
void EntityCacheManager::CacheEntity(int32_t id, engine::GameObject* object, int maxCount) {
  Park(entities_, id, object, maxCount);
}
void EntityCacheManager::CacheEntityBody(int32_t id, engine::GameObject* object, int maxCount) {
  Park(bodies_, id, object, maxCount);
}
int EntityCacheManager::CountEntity(int32_t id) const { return Count(entities_, id); }
int EntityCacheManager::CountEntityBody(int32_t id) const { return Count(bodies_, id); }

void EntityCacheManager::ReleaseSpecifiedEntities(int32_t id) {
  for (Parked* pool : {&entities_, &bodies_}) {
    auto it = pool->find(id);
    if (it == pool->end()) continue;
    for (const auto& object : it->second) engine::Destroy(object);
    pool->erase(it);
  }
}

void EntityCacheManager::Release() {
  for (Parked* pool : {&entities_, &bodies_}) {
    for (auto& [id, list] : *pool)
      for (const auto& object : list) engine::Destroy(object);
    pool->clear();
  }
  engine::Destroy(node_);
  node_.Reset();
}
