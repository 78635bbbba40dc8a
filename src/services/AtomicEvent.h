// AtomicEvent: a static multicast event whose subscriber list is replaced as
// a whole: a change builds the new list from the current one and stores it
// with a compare-and-swap, retried until no other writer came in between.
// Raising reads one list, so subscribing from another thread never races.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

template <class... Args>
class AtomicEvent {
 public:
  using Handler = engine::Callback<void(Args...)>;
  using List = std::vector<Handler>;

  void Add(const Handler& handler) {
    Change([&](List& list) { list.push_back(handler); });
  }
  // Removes the most recently added equal callback.
  void Remove(const Handler& handler) {
    Change([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == handler) {
          list.erase(std::next(it).base());
          return;
        }
    });
  }
  bool HasSubscribers() const {
    std::shared_ptr<const List> list = list_.load();
    return list && !list->empty();
  }
  size_t size() const {
    std::shared_ptr<const List> list = list_.load();
    return list ? list->size() : 0;
  }
  void Invoke(Args... args) const {
    std::shared_ptr<const List> list = list_.load();
    if (!list) return;
    for (const Handler& h : *list) h(args...);
  }
  void Clear() { list_.store(nullptr); }

 private:
  template <class F>
  void Change(F&& change) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(current ? *current : List());
      change(*next);
      std::shared_ptr<const List> made = std::move(next);
      if (list_.compare_exchange_weak(current, made)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
};
