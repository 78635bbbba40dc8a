/*
 * Sound objects pass between callers and one queue per key: Get takes the front entry or copies
 * the template, and Cache files the object under its name, which Get set to the key. Callers must
 * therefore keep the name unchanged. There is no size limit and no trimming, so a queue grows to
 * the largest number of objects released and waiting at once.
 */
#include "framework/pools/HoldPoolManager.h"

#include <string>

#include "framework/resources/ResourceManager1.h"
#include "framework/standin/GameNode.h"
#include "platform/res/Instantiate.h"

namespace {
engine::Transform* SoundNode() {
  engine::GameObject* n = Zek::link::GameNode::SoundNode.Get();
  return n ? n->transform() : nullptr;
}
}  // namespace

engine::Ref<engine::GameObject> HoldPoolManager::Get(std::string_view key, engine::Transform* parent) {
  if (parent == nullptr) parent = SoundNode();
  auto it = mEffectList.find(key);
  if (it != mEffectList.end() && !it->second.empty()) {
    engine::Ref<engine::GameObject> obj = it->second.front();
    // One entry is taken per call; if its object was destroyed, the entry is dropped and a new
    // object is made below.
    it->second.pop_front();
    if (obj) {
      obj->SetActive(true);
      return obj;
    }
  }
  auto tmpl = ResourceManager1::Load<engine::ObjectTemplate>(key);
  if (!tmpl) return nullptr;
  engine::Ref<engine::GameObject> obj = engine::Instantiate(tmpl);
  if (!obj) return nullptr;
  obj->transform()->SetParent(parent, true);
  obj->SetName(std::string(key));
  return obj;
}

void HoldPoolManager::Cache(engine::GameObject* obj, engine::Transform* parent) {
  if (obj == nullptr || !obj->IsAlive()) return;
  if (parent == nullptr) parent = SoundNode();
  obj->transform()->SetParent(parent, true);
  obj->SetActive(false);
  // Queued once only: a second entry would hand the same sound object to
  // two callers.
  auto& queue = mEffectList[obj->name()];
  for (const auto& queued : queue)
    if (queued.Get() == obj) return;
  queue.emplace_back(obj);
}

void HoldPoolManager::Release() {
  // Only waiting objects are destroyed; those still with callers can be cached again later.
  for (auto& [key, q] : mEffectList)
    for (auto& obj : q)
      if (engine::GameObject* o = obj.Get()) engine::Destroy(o);
  mEffectList.clear();
}
