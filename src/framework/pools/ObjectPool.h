// Stack pools that reuse released elements, most recently released first.
// ObjectPool owns the plain objects it creates and hands out pointers;
// SceneObjectPool keeps handles made by a create callback. Neither has a size
// limit nor drops an element. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.h"

namespace Zek {

inline constexpr const char* kPoolDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T*)>;

  explicit ObjectPool(Action onGet = {}, Action onRelease = {})
      : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

  T* Get() {
    T* e;
    if (!m_Stack.empty()) {
      e = m_Stack.back();
      m_Stack.pop_back();
      free_.erase(e);
    } else {
      all_.push_back(std::make_unique<T>());
      e = all_.back().get();
    }
    if (m_ActionOnGet) m_ActionOnGet(e);
    return e;
  }

  // An element that is already free is reported and not stacked again, so
  // two later Gets can never hand out the same element.
  void Release(T* e) {
    if (e == nullptr) return;
    if (free_.count(e)) {
      engine::Log::Error(kPoolDoubleRelease);
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(e);
    m_Stack.push_back(e);
    free_.insert(e);
  }

  int countAll() const { return static_cast<int>(all_.size()); }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::vector<T*> m_Stack;
  std::unordered_set<const T*> free_;
  std::vector<std::unique_ptr<T>> all_;
  Action m_ActionOnGet, m_ActionOnRelease;
};

// Elements are values (handles to engine objects) made by the create callback.
template <class T>
class SceneObjectPool {
 public:
  using Create = std::function<T()>;
  using Action = std::function<void(const T&)>;

  explicit SceneObjectPool(Create create, Action onGet = {}, Action onRelease = {})
      : m_actionCreate(std::move(create)), m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

  T Get() {
    T e{};
    if (!m_Stack.empty()) {
      e = m_Stack.back();
      m_Stack.pop_back();
    } else {
      if (m_actionCreate) e = m_actionCreate();
      countAll_++;
    }
    if (m_ActionOnGet) m_ActionOnGet(e);
    return e;
  }

  // An element already in the pool is reported and not stacked again.
  void Release(const T& e) {
    for (const T& free : m_Stack)
      if (free == e) {
        engine::Log::Error(kPoolDoubleRelease);
        return;
      }
    if (m_ActionOnRelease) m_ActionOnRelease(e);
    m_Stack.push_back(e);
  }

  int countAll() const { return countAll_; }
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll_ - countInactive(); }

 private:
  std::vector<T> m_Stack;
  int countAll_ = 0;
  Create m_actionCreate;
  Action m_ActionOnGet, m_ActionOnRelease;
};

}  // namespace Zek
