// A scrolling list's rows of item component T: a refresh parks every row far
// off screen while still active (activating UI rows is costly), keeps the
// first rows it will need active, and hands parked rows out again before
// making new ones. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/links/GameLogic.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "platform/core/Transform.h"

template <class T>
class MutiCachePool {
 public:
  void Init(engine::GameObject* parent, engine::AssetRef<engine::ObjectTemplate> item) {
    mPool = engine::Ref<LocalSceneObjectPool>(LocalSceneObjectPool::Create(parent));
    mPool->template CreateCache<T>(std::move(item));
  }
  T* get() {
    T* item = nullptr;
    while (!mCached.empty() && item == nullptr) {
      engine::Ref<T> first = mCached.front();
      mCached.erase(mCached.begin());
      item = first.Get();
    }
    if (item != nullptr)
      item->gameObject()->SetActive(true);
    else if (LocalSceneObjectPool* pool = mPool.Get())
      item = pool->template DeQueue<T>();
    if (item != nullptr) mUsed.emplace_back(item);
    tempitem = item;
    return item;
  }
  // A row is listed once: parked twice (or parked and still counted as
  // used) it would be handed out to two places of the list.
  void cache(T* item) {
    if (item == nullptr) return;
    mUsed.erase(std::remove(mUsed.begin(), mUsed.end(), item), mUsed.end());
    if (std::find(mCached.begin(), mCached.end(), item) == mCached.end()) mCached.emplace_back(item);
    item->gameObject()->SetActive(false);
  }
  void clear() {
    for (auto& r : mUsed) {
      T* item = r.Get();
      if (item == nullptr || std::find(mCached.begin(), mCached.end(), item) != mCached.end()) continue;
      const float x = static_cast<float>(Zek::link::GameLogic::Random(-10000, -5000));
      const float y = static_cast<float>(Zek::link::GameLogic::Random(-50000, 50000));
      item->transform()->SetLocalPosition(engine::Vector3{x, y, 0});
      mCached.push_back(r);
    }
    mUsed.clear();
  }
  void hold(int count) {
    for (std::size_t i = count < 0 ? 0 : static_cast<std::size_t>(count); i < mCached.size(); ++i)
      if (T* item = mCached[i].Get()) item->gameObject()->SetActive(false);
  }

  engine::Ref<LocalSceneObjectPool> mPool;
  engine::Ref<T> tempitem;
  std::vector<engine::Ref<T>> mUsed;
  std::vector<engine::Ref<T>> mCached;
};
