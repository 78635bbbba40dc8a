// Single-instance bases for plain objects: CInstance (no lock), MSingleton
// and Singleton (created under a lock, so a first read from two threads
// makes one instance; a creation that throws stores nothing and the next read
// tries again), and Zek::Singleton, whose creation hook runs at every read.
// Instances live until the process ends.
#pragma once

#include <atomic>
#include <mutex>

template <class T>
class CInstance {
 public:
  static T& Instance() {
    if (_instance == nullptr) _instance = new T();
    return *_instance;
  }

 private:
  static inline T* _instance = nullptr;
};

namespace detail {
template <class T, class Tag>
class LockedSingleton {
 public:
  static T& Instance() {
    T* p = _instance.load(std::memory_order_acquire);
    if (p != nullptr) return *p;
    std::lock_guard<std::mutex> guard(_lock);
    p = _instance.load(std::memory_order_relaxed);
    if (p == nullptr) {
      p = new T();
      _instance.store(p, std::memory_order_release);
    }
    return *p;
  }

 private:
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::mutex _lock;
};
struct MSingletonTag {};
struct SingletonTag {};
}  // namespace detail

template <class T>
class MSingleton : public detail::LockedSingleton<T, detail::MSingletonTag> {};

template <class T>
class Singleton : public detail::LockedSingleton<T, detail::SingletonTag> {};

namespace Zek {

class Singletonable {
 public:
  virtual ~Singletonable() = default;
  virtual void OnInstanceCreate() {}
};

template <class T>
class Singleton : public Singletonable {
 public:
  // Calls OnInstanceCreate at every read, not only the first.
  static T& Instance() {
    if (_instance == nullptr) _instance = new T();
    _instance->OnInstanceCreate();
    return *_instance;
  }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace Zek
