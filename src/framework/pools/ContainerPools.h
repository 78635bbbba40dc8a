// Shared pools of cleared containers, so that frequently run code does not
// allocate new lists, sets and maps: a released container keeps its capacity
// and is only emptied. One pool per element type. Main thread only.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/pools/ObjectPool.h"

namespace Zek {

template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() { return Pool().Get(); }
  static void Release(std::vector<T>* list) { Pool().Release(list); }

 private:
  static ObjectPool<std::vector<T>>& Pool() {
    static ObjectPool<std::vector<T>> m_ListPool({}, [](std::vector<T>* l) { l->clear(); });
    return m_ListPool;
  }
};

template <class T>
class HashSetPool {
 public:
  static std::unordered_set<T>* Get() { return Pool().Get(); }
  static void Release(std::unordered_set<T>* set) { Pool().Release(set); }

 private:
  static ObjectPool<std::unordered_set<T>>& Pool() {
    static ObjectPool<std::unordered_set<T>> pool({}, [](std::unordered_set<T>* s) { s->clear(); });
    return pool;
  }
};

template <class K, class V>
class DictionaryPool {
 public:
  static std::unordered_map<K, V>* Get() { return Pool().Get(); }
  static void Release(std::unordered_map<K, V>* map) { Pool().Release(map); }

 private:
  static ObjectPool<std::unordered_map<K, V>>& Pool() {
    static ObjectPool<std::unordered_map<K, V>> m_DictPool({}, [](std::unordered_map<K, V>* m) { m->clear(); });
    return m_DictPool;
  }
};

}  // namespace Zek

// A map from a first key to maps from a second key to values.
template <class K1, class K2, class V>
class MultiKeyDictionary {
 public:
  // The inner map of k1, created empty on first read.
  std::unordered_map<K2, V>& operator[](const K1& k1) { return map_[k1]; }
  // Never creates the inner map.
  bool ContainsKey(const K1& k1, const K2& k2) const {
    auto it = map_.find(k1);
    return it != map_.end() && it->second.count(k2) != 0;
  }
  bool ContainsKey(const K1& k1) const { return map_.count(k1) != 0; }
  size_t Count() const { return map_.size(); }

 private:
  std::unordered_map<K1, std::unordered_map<K2, V>> map_;
};
