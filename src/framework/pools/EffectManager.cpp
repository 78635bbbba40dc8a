/*
 * Effects circulate between callers and per-key queues: Get reuses a waiting object or copies a
 * template, Cache switches it off and queues it, and a repeating sequence trims queues whose key
 * has been idle. Get names each new object after its key because Cache picks the queue by object
 * name, so a renamed object would land in another queue. Idle time counts from the last successful
 * Get; Cache does not refresh it.
 */
#include "framework/pools/EffectManager.h"

#include <algorithm>
#include <cmath>

#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/standin/GameNode.h"
#include "platform/core/Time.h"
#include "platform/res/Instantiate.h"
#include "platform/tween/Tweens.h"

namespace {
const engine::Vector3 kFarAway{10000, 0, 0};
}

EffectManager::EffectManager() : clock([] { return engine::Time::time(); }) {
  current_ = this;
  seq_update = engine::Tweens::NewSequence();
  seq_update->AppendInterval(1.4f);
  // The callback holds a bare this, so the sequence must be killed before the manager goes away;
  // the destructor does that first.
  seq_update->AppendCallback([this] { OnUpdate(); });
  seq_update->SetLoops(-1);
}

EffectManager::~EffectManager() {
  KillSequence();
  // A newer manager may have taken over current_ already, and its pointer must survive.
  if (current_ == this) current_ = nullptr;
}

engine::Transform* EffectManager::PoolNode() {
  engine::GameObject* node = Zek::link::GameNode::m_PoolParent.Get();
  return node ? node->transform() : nullptr;
}

engine::Ref<engine::GameObject> EffectManager::Get(std::string_view key, engine::Transform* parent) {
  if (parent == nullptr) parent = PoolNode();
  auto it = mEffectList.find(key);
  if (it != mEffectList.end()) {
    Queue& q = it->second;
    while (!q.empty()) {
      engine::Ref<engine::GameObject> obj = q.front();
      q.pop_front();
      if (!obj) continue;  // destroyed while waiting
      SetLastUseTime(key);
      obj->SetActive(true);
      obj->transform()->SetPosition(kFarAway);
      return obj;
    }
  }
  auto clone = GetClone(key);
  if (!clone) return nullptr;
  SetLastUseTime(key);
  engine::Ref<engine::GameObject> obj = engine::Instantiate(clone);
  if (!obj) return nullptr;
  obj->SetName(std::string(key));
  obj->transform()->SetParent(parent, true);
  obj->transform()->SetPosition(kFarAway);
  obj->SetActive(true);
  return obj;
}

void EffectManager::Cache(engine::GameObject* obj, engine::Transform* parent) {
  if (obj == nullptr || !obj->IsAlive()) return;
  if (parent == nullptr) parent = PoolNode();
  obj->transform()->SetParent(parent, true);
  obj->SetActive(false);
  auto it = mEffectList.find(obj->name());
  if (it == mEffectList.end()) it = mEffectList.emplace(obj->name(), Queue{}).first;
  Queue& q = it->second;
  // A second entry would hand one effect to two callers. Testing this before the limit also
  // matters: an object already waiting in a full queue is left there, not destroyed.
  if (std::find(q.begin(), q.end(), obj) != q.end()) return;
  if (static_cast<int>(q.size()) >= perCount) {
    engine::Destroy(obj);
    return;
  }
  q.push_back(obj);
}

void EffectManager::SetLastUseTime(std::string_view key) {
  // Found by the view first: a key seen before costs no copy.
  auto it = mTimeList.find(key);
  if (it == mTimeList.end()) it = mTimeList.emplace(std::string(key), 0.0f).first;
  it->second = clock();
}

float EffectManager::GetLastUseTime(std::string_view key) {
  auto it = mTimeList.find(key);
  // A key never handed out starts at time 0, so it counts as idle since the clock began.
  if (it == mTimeList.end()) it = mTimeList.emplace(std::string(key), 0.0f).first;
  return it->second;
}

engine::AssetRef<engine::ObjectTemplate> EffectManager::GetClone(std::string_view key) {
  auto it = mCloneList.find(key);
  // The result is stored even when the load fails, so a missing template is not requested again
  // until mCloneList is cleared.
  if (it == mCloneList.end())
    it = mCloneList.emplace(std::string(key), ResourceManager1::Load<engine::ObjectTemplate>(key)).first;
  return it->second.value_or(nullptr);
}

void EffectManager::RemoveMoreEffects(Queue& queue, std::size_t count) {
  while (queue.size() > count) {
    if (engine::GameObject* o = queue.front().Get()) engine::Destroy(o);
    queue.pop_front();
  }
}

void EffectManager::KillSequence() {
  if (seq_update) seq_update->Kill();
  seq_update.reset();
}

void EffectManager::Release() {
  KillSequence();
  for (auto& [key, q] : mEffectList)
    for (auto& obj : q)
      if (engine::GameObject* o = obj.Get()) engine::Destroy(o);
  // Effects made without a parent sit here while in use and are in no queue, so the loop above
  // does not reach them.
  if (engine::Transform* node = PoolNode()) GameTools::DestroyChildren(node);
  mEffectList.clear();
  mCloneList.clear();
  mTimeList.clear();
}

void EffectManager::ReleaseInBattle() {
  KillSequence();
  for (auto& [key, q] : mEffectList) {
    while (!q.empty()) {
      engine::GameObject* o = q.front().Get();
      if (o == nullptr || o->activeSelf()) break;
      engine::Destroy(o);
      q.pop_front();
    }
  }
  mCloneList.clear();
}

void EffectManager::OnUpdate() {
  const float now = clock();
  // With ticks 1.4 s apart, the third one, 4.2 s after the last pass, is the first to get through.
  if (!(now - checkTime > 3.1f)) return;
  checkTime = now;
  for (auto& [key, q] : mEffectList) {
    const float t = now - GetLastUseTime(key);
    auto count = mEffectCounts.find(key);
    const int keep = count != mEffectCounts.end() ? count->second : stCount;
    if (t > 15) RemoveMoreEffects(q, static_cast<std::size_t>(keep));
    if (t > 22) {
      // With keep at 5, 37 s idle gives 5 - 1 = 4 and 65 s gives 5 - 5 = 0. Before 30 s the
      // quotient is zero or negative, so n is not below keep and nothing more goes. The clamp to 0
      // is needed because a negative n would become a huge size_t and stop the trimming.
      const int n = std::max(0, keep - static_cast<int>(std::trunc((t - 30) / 7)));
      RemoveMoreEffects(q, static_cast<std::size_t>(n));
    }
  }
}
