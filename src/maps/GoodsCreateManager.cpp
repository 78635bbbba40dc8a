// The spawner pool: queues of free objects by id and the objects in use.
#include "maps/GoodsCreateManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "battle/GameNode.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

// Tries the queue of the id first and makes a new object only when that yields nothing. The caller
// gets a plain pointer; the reference that marks the object as in use stays in mUseList.
engine::GameObject* GoodsCreateManager::Get(int32_t id) {
  engine::Ref<engine::GameObject> object;
  if (auto it = mList.find(id); it != mList.end()) {
    // A queued object may have been destroyed meanwhile, which leaves its reference empty. Such
    // entries are popped and skipped until a living object turns up or the queue runs out.
    while (!it->second.empty() && !object) {
      object = it->second.front();
      it->second.pop_front();
    }
  }
  if (object) {
    object->SetActive(true);
  } else {
    // Id 1102 loads "Game/Goods/GoodsCreate1102".
    const std::string path = "Game/Goods/GoodsCreate" + std::to_string(id);
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
    if (!source) {
      engine::Log::Error("GoodsCreateManager: no template " + path);
      return nullptr;
    }
    object = engine::Instantiate(source);
    if (!object) return nullptr;
    // Cache reads the id back from this name, so renaming the object keeps it from returning to
    // its queue.
    object->SetName(std::to_string(id));
  }
  mUseList.push_back(object);
  return object.Get();
}

void GoodsCreateManager::Cache(engine::GameObject* object) {
  if (object == nullptr) return;
  object->SetActive(false);
  if (engine::GameObject* node = GameNode::m_BulletParent()) object->transform()->SetParent(node->transform());
  // Done before the name is checked, so an object that cannot be queued still stops counting as in
  // use.
  std::erase_if(mUseList, [object](const engine::Ref<engine::GameObject>& o) { return o.Get() == object; });
  const std::string& name = object->name();
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number that fits an int32_t: "1102" goes to queue 1102, while "1102b"
  // stops at the "b" and is not queued.
  if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return;
  mList[id].emplace_back(object);
}

void GoodsCreateManager::Release() {
  // Walks the in-use objects only; for the queued ones just the references are dropped.
  for (const auto& o : mUseList)
    if (o) engine::Destroy(o.Get());
  mUseList.clear();
  mList.clear();
}

// Counts queued references, including those whose object has been destroyed since. Get may
// therefore find fewer usable objects than this number.
size_t GoodsCreateManager::Free(int32_t id) const {
  auto it = mList.find(id);
  return it == mList.end() ? 0 : it->second.size();
}
