// General helpers that live beside the event hub: list copies, emptiness and
// queue helpers, a random-insertion shuffle, identity texts for callbacks and
// objects, and a lazily created single instance.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Callback.h"

class CollectionHelper {
 public:
  // `target` emptied and filled with the source's elements in order; a new
  // list when no target is given.
  template <class Range, class T = typename Range::value_type>
  static std::vector<T>& CopyIEnumerableToList(const Range& source, std::vector<T>& target) {
    target.assign(std::begin(source), std::end(source));
    return target;
  }
  template <class Range, class T = typename Range::value_type>
  static std::vector<T> CopyIEnumerableToList(const Range& source) {
    return std::vector<T>(std::begin(source), std::end(source));
  }
};

class ListExtensions {
 public:
  template <class C>
  static bool IsNullOrEmpty(const C* container) {
    return container == nullptr || container->empty();
  }
  template <class T>
  static std::optional<T> DequeueOrNull(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
  // A new list: each element, in input order, inserted at a position drawn
  // from 0 to the new list's length (both included).
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& e : list) {
      const int32_t at = Zek::link::GameLogic::Random(0, static_cast<int32_t>(out.size()) + 1);
      out.insert(out.begin() + at, e);
    }
    return out;
  }
};

class HashCodeHelper {
 public:
  // Tag followed by the callback's (or object's) hash number ("{0}{1}").
  template <class Signature>
  static std::string GetStringHashCode(const engine::Callback<Signature>& callback, std::string_view tag) {
    return Zek::Util::Utils::FormatString("{0}{1}", tag, engine::CallbackIdHash{}(callback.id()));
  }
  static std::string GetStringHashCode(const void* object, std::string_view tag) {
    return Zek::Util::Utils::FormatString("{0}{1}", tag, std::hash<const void*>{}(object));
  }
};

namespace GameEvents {

// The single T, made with its default constructor on first use (no lock).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T* instance = new T();
    return *instance;
  }
};

}  // namespace GameEvents
