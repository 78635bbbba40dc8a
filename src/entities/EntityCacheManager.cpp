/*
 * Hands out game objects by id and takes them back for reuse, with one set of queues for entities
 * and one for bodies. The public calls only choose the set; Take and Park do the work for both.
 * Take tries the id's queue, then the template already loaded, then a load from the path. Park
 * switches the object off and queues it at the back, while TakeExisting pulls from the front.
 */
#include "entities/EntityCacheManager.h"

#include "battle/GameNode.h"
#include "maps/MapCreator.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"

EntityCacheManager::~EntityCacheManager() = default;

engine::Transform* EntityCacheManager::Node() {
  // The shared pool parent is asked for on each call and wins when there is one. The own node is
  // made once, on first need, and is inactive so that what hangs under it stays inactive too.
  if (engine::GameObject* pool = GameNode::m_PoolParent()) return pool->transform();
  if (node_ == nullptr) {
    node_ = engine::GameObject::Create("EntityCache");
    node_->SetActive(false);
  }
  return node_->transform();
}

std::string EntityCacheManager::GetBodyString(int32_t entityId) {
  const TableTool::Character_Char* row =
      TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(entityId);
  return row != nullptr ? "Game/Models/" + row->ModelID : std::string();
}

engine::Ref<engine::GameObject> EntityCacheManager::TakeExisting(std::deque<engine::Ref<engine::GameObject>>& queue) {
  while (!queue.empty()) {
    engine::Ref<engine::GameObject> object = queue.front();
    queue.pop_front();
    // A handle whose object is gone or about to go is dropped for good here, and the search goes
    // on with the next one.
    if (object == nullptr || object->IsDestroyRequested()) continue;
    // The object must leave the inactive pool node first, or SetActive(true) would not make it
    // active in the scene.
    object->transform()->SetParent(nullptr, false);
    object->SetActive(true);
    object->transform()->SetPosition(engine::Vector3());
    return object;
  }
  return nullptr;
}

engine::Ref<engine::GameObject> EntityCacheManager::Take(Queues& pool, int32_t id, bool forceNew, bool body) {
  if (!forceNew) {
    auto it = pool.find(id);
    if (it != pool.end()) {
      if (engine::Ref<engine::GameObject> object = TakeExisting(it->second)) return object;
    }
  }
  auto& loaded = body ? mBodyLoadList : mEntityLoadList;
  auto source = loaded.find(id);
  // A null entry counts as not loaded, so the path is tried again and insert_or_assign replaces
  // the entry. Failed loads are not stored.
  if (source == loaded.end() || source->second == nullptr) {
    const std::string path = body ? GetBodyString(id) : MapCreator::GetEntityPath(id);
    if (path.empty()) return nullptr;
    auto asset = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (asset == nullptr) return nullptr;
    source = loaded.insert_or_assign(id, asset).first;
  }
  return engine::Instantiate(source->second);
}

void EntityCacheManager::Park(Queues& pool, int32_t id, engine::GameObject* object, int maxCount) {
  if (object == nullptr || !object->IsAlive() || object->IsDestroyRequested()) return;
  object->transform()->SetParent(Node(), false);
  object->SetActive(false);
  // The object is not in the queue yet, so with maxCount 3 the third one is kept and the fourth
  // destroyed; maxCount 0 keeps none.
  if (Count(pool, id) >= maxCount) {
    engine::Destroy(object);
    return;
  }
  pool[id].push_back(object);
}

int EntityCacheManager::Count(const Queues& pool, int32_t id) {
  auto it = pool.find(id);
  if (it == pool.end()) return 0;
  int n = 0;
  // Dead handles stay in the queue until TakeExisting reaches them, so the queue's size can be
  // larger than this count.
  for (const auto& object : it->second) n += object != nullptr && !object->IsDestroyRequested();
  return n;
}

engine::Ref<engine::GameObject> EntityCacheManager::GetEntity(int32_t id, bool forceNew) {
  return Take(entities_, id, forceNew, false);
}
engine::Ref<engine::GameObject> EntityCacheManager::GetEntityBody(int32_t id, bool forceNew) {
  return Take(bodies_, id, forceNew, true);
}
void EntityCacheManager::CacheEntity(int32_t id, engine::GameObject* object, int maxCount) {
  Park(entities_, id, object, maxCount);
}
void EntityCacheManager::CacheEntityBody(int32_t id, engine::GameObject* object, int maxCount) {
  Park(bodies_, id, object, maxCount);
}
int EntityCacheManager::CountEntity(int32_t id) const { return Count(entities_, id); }
int EntityCacheManager::CountEntityBody(int32_t id) const { return Count(bodies_, id); }

engine::Ref<engine::GameObject> EntityCacheManager::GetExistEntityGo(int32_t& id) {
  for (auto& [key, queue] : entities_) {
    // This also clears dead handles out of the queues it passes on the way to the first usable
    // object.
    if (engine::Ref<engine::GameObject> object = TakeExisting(queue)) {
      id = key;
      return object;
    }
  }
  id = 0;
  return nullptr;
}

void EntityCacheManager::ReleaseSpecifiedEntities(int32_t id) {
  for (Queues* pool : {&entities_, &bodies_}) {
    auto it = pool->find(id);
    if (it == pool->end()) continue;
    // Objects handed out earlier are not in the queues and are not touched.
    for (const auto& object : it->second) engine::Destroy(object);
    pool->erase(it);
  }
}

void EntityCacheManager::Release() {
  for (Queues* pool : {&bodies_, &entities_}) {
    for (auto& [id, list] : *pool)
      for (const auto& object : list) engine::Destroy(object);
    pool->clear();
  }
}
