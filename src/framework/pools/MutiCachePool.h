// A scrolling list's rows of item component T: a refresh parks every row far
// off screen while still active (activating UI rows is costly), keeps the
// first rows it will need active, and hands parked rows out again before
// making new ones. Main thread only.
#pragma once

#include <vector>

#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/standin/GameLogic.h"
#include "platform/core/Transform.h"

template <class T>
class MutiCachePool {
 public:
  void Init(engine::GameObject* parent, engine::AssetRef<engine::ObjectTemplate> item) {
    mPool = LocalSceneObjectPool::Create(parent);
    mPool->template CreateCache<T>(std::move(item));
  }
  T* get() {
    T* item = nullptr;
    while (!mCached.empty() && item == nullptr) {
      engine::Ref<T> first = mCached.front();
      mCached.erase(mCached.begin());
      item = first.Get();
    }
    if (item != nullptr) item->gameObject()->SetActive(true);
    else if (mPool) item = mPool->template DeQueue<T>();
    if (item != nullptr) mUsed.emplace_back(item);
    tempitem = item;
    return item;
  }
  void cache(T* item) {
    if (item == nullptr) return;
    mCached.emplace_back(item);
    item->gameObject()->SetActive(false);
  }
  void clear() {
    for (auto& r : mUsed) {
      T* item = r.Get();
      if (item == nullptr) continue;
      const float x = static_cast<float>(GameLogic::Random(-10000, -5000));
      const float y = static_cast<float>(GameLogic::Random(-50000, 50000));
      item->transform()->SetLocalPosition(engine::Vector3{x, y, 0});
      mCached.push_back(r);
    }
    mUsed.clear();
  }
  void hold(int count) {
    for (std::size_t i = count < 0 ? 0 : static_cast<std::size_t>(count); i < mCached.size(); ++i)
      if (T* item = mCached[i].Get()) item->gameObject()->SetActive(false);
  }

  LocalSceneObjectPool* mPool = nullptr;
  T* tempitem = nullptr;
  std::vector<engine::Ref<T>> mUsed;
  std::vector<engine::Ref<T>> mCached;
};
