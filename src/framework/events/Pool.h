// A stack of objects ready for reuse with a size cap: a return beyond
// MaxCount is refused and the object discarded. Pooled objects may be
// IPoolable, told when they come back.
#pragma once

#include <memory>
#include <vector>

namespace GameEvents {

class PoolBase;

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void Restore() = 0;
  PoolBase* Pool = nullptr;
};

class PoolBase {
 public:
  explicit PoolBase(int maxCount = 100) : MaxCount(maxCount) {}
  virtual ~PoolBase() = default;
  int MaxCount;
};

template <class T>
class Pool : public PoolBase {
 public:
  explicit Pool(int maxCount = 100) : PoolBase(maxCount) {}

  std::unique_ptr<T> GetInstance() {
    if (!AvailableObjects.empty()) {
      std::unique_ptr<T> obj = std::move(AvailableObjects.back());
      AvailableObjects.pop_back();
      return obj;
    }
    auto obj = std::make_unique<T>();
    if constexpr (std::is_base_of_v<IPoolable, T>) obj->Pool = this;
    return obj;
  }

  // False, and the object is discarded, when MaxCount objects are stacked.
  bool ReturnInstance(std::unique_ptr<T> obj) {
    if (!obj || static_cast<int>(AvailableObjects.size()) >= MaxCount) return false;
    if constexpr (std::is_base_of_v<IPoolable, T>) obj->Restore();
    AvailableObjects.push_back(std::move(obj));
    return true;
  }

  void Clear() { AvailableObjects.clear(); }
  size_t Available() const { return AvailableObjects.size(); }

 private:
  std::vector<std::unique_ptr<T>> AvailableObjects;
};

}  // namespace GameEvents
