// HookChain<T(Args...)>: subscribers that rewrite a value in turn. Each one
// receives the value as the previous one returned it, in subscription order;
// the chain answers the last result, or the value itself without
// subscribers. Subscribers are engine callbacks, so removing with a freshly
// built callback of the same owner and method works, and one whose engine
// owner is gone is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

template <class Signature>
class HookChain;

template <class T, class... Args>
class HookChain<T(Args...)> {
 public:
  using Handler = engine::Callback<T(T, Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    handlers_.push_back(std::make_unique<Entry>(Entry{std::move(handler), 0}));
    ++live_;
  }
  // Removes the most recent equal subscriber.
  bool Remove(const Handler& handler) {
    for (std::size_t i = handlers_.size(); i-- > 0;) {
      Entry& entry = *handlers_[i];
      if (entry.removedAt != 0 || !(entry.handler == handler)) continue;
      Drop(i);
      return true;
    }
    return false;
  }
  void Clear() {
    for (std::size_t i = handlers_.size(); i-- > 0;) {
      if (handlers_[i]->removedAt == 0) Drop(i);
    }
  }
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

  // Runs the subscribers there were when the run began, without copying
  // them: a subscriber that adds or removes others changes the next run, not
  // this one. Each subscriber sits in its own block, so one added during the
  // run does not move the one being called; one removed during the run is
  // only marked, and is let go once no run is under way.
  T Run(T value, Args... args) const {
    if (live_ == 0) return value;
    const std::size_t count = handlers_.size();
    const std::uint64_t removedBefore = removals_;
    RunScope scope(*this);
    for (std::size_t i = 0; i < count; ++i) {
      const Entry* entry = handlers_[i].get();
      // Marked before this run began: a run that began then would not see it.
      if (entry->removedAt != 0 && entry->removedAt <= removedBefore) continue;
      if (entry->handler.IsAlive()) value = entry->handler(std::move(value), args...);
    }
    return value;
  }

 private:
  struct Entry {
    Handler handler;
    std::uint64_t removedAt;  // 0 while subscribed; else the removal's number
  };

  struct RunScope {
    explicit RunScope(const HookChain& chain) : chain(chain) { ++chain.running_; }
    ~RunScope() {
      if (--chain.running_ == 0 && chain.removals_ != 0) chain.LetGoOfRemoved();
    }
    const HookChain& chain;
  };

  void Drop(std::size_t i) {
    --live_;
    if (running_ == 0) {
      handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      handlers_[i]->removedAt = ++removals_;
    }
  }
  void LetGoOfRemoved() const {
    std::erase_if(handlers_, [](const std::unique_ptr<Entry>& entry) { return entry->removedAt != 0; });
    removals_ = 0;
  }

  // Run is const for its callers; the run count and the marks it leaves are
  // bookkeeping of the runs themselves.
  mutable std::vector<std::unique_ptr<Entry>> handlers_;
  mutable std::uint64_t removals_ = 0;
  mutable int running_ = 0;
  std::size_t live_ = 0;
};
