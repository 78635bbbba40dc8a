// Event<Args...>: a multicast list of callbacks. Adding during a dispatch is
// heard from the next dispatch; removing takes effect at once (a removed
// callback is not called again, even later in the same dispatch). A callback
// that throws is logged as an exception and the others are still called.
#pragma once

#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Log.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  // Adds another entry even when an equal one is there, as delegates do.
  void Add(Handler handler) {
    if (!handler) return;
    if (dispatching_ > 0) {
      added_.push_back(std::move(handler));
    } else {
      entries_.push_back({std::move(handler), false});
    }
  }
  // Adds unless an equal callback is already there.
  void AddUnique(Handler handler) {
    if (!Contains(handler)) Add(std::move(handler));
  }
  // Removes the most recently added equal callback; returns whether one was found.
  bool Remove(const Handler& handler) {
    for (std::size_t i = added_.size(); i-- > 0;) {
      if (added_[i] == handler) {
        added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    for (std::size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].removed || entries_[i].handler != handler) continue;
      if (dispatching_ > 0) {
        entries_[i].removed = true;
        holes_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    return false;
  }
  bool Contains(const Handler& handler) const {
    for (const auto& e : entries_) {
      if (!e.removed && e.handler == handler) return true;
    }
    for (const auto& h : added_) {
      if (h == handler) return true;
    }
    return false;
  }
  void Clear() {
    added_.clear();
    if (dispatching_ > 0) {
      for (auto& e : entries_) e.removed = true;
      holes_ = true;
    } else {
      entries_.clear();
    }
  }
  std::size_t size() const {
    std::size_t n = added_.size();
    for (const auto& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }
  bool empty() const { return size() == 0; }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  // Calls every callback present when the dispatch began, in order. Entries
  // whose engine-object owner is gone are skipped and dropped.
  void Invoke(Args... args) {
    ++dispatching_;
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
      if (entries_[i].removed) continue;
      if (!entries_[i].handler.IsAlive()) {
        entries_[i].removed = true;
        holes_ = true;
        continue;
      }
      try {
        entries_[i].handler(args...);
      } catch (const std::exception& e) {
        Log::Exception(e.what(), "at Event.Invoke");
      } catch (...) {
        Log::Exception("unknown exception", "at Event.Invoke");
      }
    }
    if (--dispatching_ == 0) Settle();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Handler handler;
    bool removed;
  };
  void Settle() {
    if (holes_) {
      std::size_t out = 0;
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].removed) entries_[out++] = std::move(entries_[i]);
      }
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(out), entries_.end());
      holes_ = false;
    }
    for (auto& h : added_) entries_.push_back({std::move(h), false});
    added_.clear();
  }

  std::vector<Entry> entries_;  // never reallocated during a dispatch
  std::vector<Handler> added_;
  bool holes_ = false;
  int dispatching_ = 0;
};

}  // namespace engine
