// The floating-number pool: take, return, the in-use limit, the room-change
// return of every shown number and the run's tear-down.
#include "entity_view/HpChangerManager.h"

#include <algorithm>

#include "entity_view/HpChangerMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"

// Moves number objects between two lists per key: Get takes one from the free queue, or makes a
// new copy, and enters it as in use, and Cache brings it back. The object's name carries the key,
// so Cache and UseRemove look up their lists by it and a renamed object would go to another queue.
// MapCache returns everything in use at once, and Release builds on it before the lists are
// emptied.
void HpChangerManager::FreeQueue::push(engine::Ref<engine::GameObject> o) {
  // Reuse the storage in front of the head before the vector grows.
  if (head > 0 && items.size() == items.capacity()) {
    // With capacity 8 and head 3, the five waiting objects move to the front and the new one takes
    // the sixth slot without a reallocation.
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
    head = 0;
  }
  items.push_back(o);
}

// The queue must not be empty, since the head slot is read unchecked. The slot gives up its
// reference at once, so slots in front of the head hold nothing.
engine::Ref<engine::GameObject> HpChangerManager::FreeQueue::pop() {
  engine::Ref<engine::GameObject> o = items[head];
  items[head].Reset();
  ++head;
  if (head == items.size()) {
    items.clear();
    head = 0;
  }
  return o;
}

bool HpChangerManager::FreeQueue::contains(const engine::GameObject* o) const {
  for (std::size_t i = head; i < items.size(); ++i) {
    if (items[i].Get() == o) return true;
  }
  return false;
}

HpChangerManager::~HpChangerManager() = default;

engine::GameObject* HpChangerManager::HpChangerCanvas() { return engine::GameObject::Find("UIRoot2/HpChangeParent"); }

engine::GameObject* HpChangerManager::Get(std::string_view key) { return Get(key, HpChangerCanvas()); }

engine::GameObject* HpChangerManager::Get(std::string_view key, engine::GameObject* parent) {
  auto queue = mEffectList.find(key);
  if (queue != mEffectList.end()) {
    while (!queue->second.empty()) {
      engine::Ref<engine::GameObject> o = queue->second.pop();
      if (o == nullptr) continue;  // destroyed while it waited
      o->SetActive(true);
      UseSet(key, o.Get());
      return o.Get();
    }
  }
  // Called mainly for its side effect: it fills mSourceList for the key. New numbers are made from
  // that template, not from the clone, which stays at scale zero and is not entered as in use.
  engine::GameObject* clone = GetClone(key);
  if (clone == nullptr) return nullptr;
  clone->SetActive(true);
  auto source = mSourceList.find(key);
  if (source == mSourceList.end()) return nullptr;
  engine::Ref<engine::GameObject> o = engine::Instantiate(source->second);
  if (o == nullptr) return nullptr;
  o->SetName(std::string(key));
  o->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
  UseSet(key, o.Get());
  return o.Get();
}

engine::GameObject* HpChangerManager::GetClone(std::string_view key) {
  auto it = mCloneList.find(key);
  // A clone that has been destroyed counts as none, so the template is loaded and cloned again and
  // both entries are replaced.
  if (it != mCloneList.end() && it->second != nullptr) return it->second.Get();
  auto source = engine::Resources::Load<engine::ObjectTemplate>(key);
  if (source == nullptr) return nullptr;
  engine::Ref<engine::GameObject> clone = engine::Instantiate(source);
  if (clone == nullptr) return nullptr;
  clone->SetName(std::string(key));
  engine::GameObject* canvas = HpChangerCanvas();
  clone->transform()->SetParent(canvas != nullptr ? canvas->transform() : nullptr, false);
  // The template itself shows nothing.
  clone->transform()->SetLocalScale(engine::Vector3());
  mCloneList[std::string(key)] = clone;
  mSourceList[std::string(key)] = source;
  return clone.Get();
}

void HpChangerManager::Cache(engine::GameObject* o) { Cache(o, HpChangerCanvas(), true); }

void HpChangerManager::Cache(engine::GameObject* o, engine::GameObject* parent, bool useremove) {
  if (o == nullptr) return;
  o->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
  // Scale zero is what marks a waiting object, which is not deactivated here: HpChangerMono::Step
  // returns early on it.
  o->transform()->SetLocalScale(engine::Vector3());
  // MapCache passes false because it is walking the in-use list, and an erase here would break its
  // loop. It clears the list itself afterwards.
  if (useremove) UseRemove(o);
  auto it = mEffectList.find(o->name());
  if (it == mEffectList.end()) it = mEffectList.emplace(o->name(), FreeQueue{}).first;
  // An object already waiting is not queued twice, so one object is never
  // handed to two numbers.
  if (it->second.contains(o)) return;
  if (static_cast<int>(it->second.size()) >= perCount) {
    engine::Destroy(o);
    return;
  }
  it->second.push(engine::Ref<engine::GameObject>(o));
}

void HpChangerManager::UseSet(std::string_view key, engine::GameObject* o) {
  auto it = mUseList.find(key);
  if (it == mUseList.end())
    it = mUseList.emplace(std::string(key), std::vector<engine::Ref<engine::GameObject>>{}).first;
  it->second.push_back(engine::Ref<engine::GameObject>(o));
}

void HpChangerManager::UseRemove(engine::GameObject* o) {
  auto it = mUseList.find(o->name());
  if (it == mUseList.end()) return;
  auto& list = it->second;
  auto found =
      std::find_if(list.begin(), list.end(), [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; });
  if (found != list.end()) list.erase(found);
}

bool HpChangerManager::CheckNumLimited(std::string_view key) const {
  auto it = mUseList.find(key);
  // The comparison is strict: with 150 in use one more is allowed, and at 151 the next is refused.
  // A key with no list yet is not limited.
  return it != mUseList.end() && static_cast<int>(it->second.size()) > kUseLimit;
}

bool HpChangerManager::check_is_map_effect(engine::GameObject* o) const {
  if (o == nullptr) return false;
  auto it = mUseList.find(o->name());
  if (it == mUseList.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; });
}

void HpChangerManager::MapCache(bool /*isClean*/) {
  engine::GameObject* canvas = HpChangerCanvas();
  for (auto& [key, list] : mUseList) {
    for (auto& ref : list) {
      engine::GameObject* o = ref.Get();
      if (o == nullptr) continue;
      // The number's own countdown stops here: it is returned now and must
      // not return itself a second time later.
      if (auto* mono = o->GetComponent<HpChangerMono>()) {
        mono->isShow = false;
        mono->HideAll();
      }
      Cache(o, canvas, false);
    }
    // Every listed object is queued now, so none of them is still in use.
    list.clear();
  }
}

void HpChangerManager::Release() {
  // Shown numbers are queued first, so the loop below destroys them along with the free ones.
  MapCache(false);
  for (auto& [key, queue] : mEffectList) {
    for (std::size_t i = queue.head; i < queue.items.size(); ++i) {
      if (queue.items[i] != nullptr) engine::Destroy(queue.items[i]);
    }
  }
  ReleaseInBattle();
}

void HpChangerManager::ReleaseInBattle() {
  if (engine::GameObject* canvas = HpChangerCanvas()) {
    engine::Transform* t = canvas->transform();
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (std::size_t i = t->childCount(); i-- > 0;) {
      if (engine::Transform* c = t->GetChild(i)) engine::Destroy(c->gameObject());
    }
  }
  mEffectList.clear();
  mCloneList.clear();
  mSourceList.clear();
  mUseList.clear();
}

void HpChangerManager::Prewarm(std::string_view key, int count) {
  // The objects are all taken before the first goes back; returning each at once would hand out
  // the same one again. MapCache then returns the in-use numbers of every key, so this belongs
  // before numbers are shown. Objects beyond perCount are destroyed, not kept.
  for (int i = 0; i < count; ++i) Get(key);
  MapCache(true);
}
