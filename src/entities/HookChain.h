// HookChain<T(Args...)>: subscribers that rewrite a value in turn. Each one
// receives the value as the previous one returned it, in subscription order;
// the chain answers the last result, or the value itself without
// subscribers. Subscribers are engine callbacks, so removing with a freshly
// built callback of the same owner and method works, and one whose engine
// owner is gone is skipped.
#pragma once

#include <cstddef>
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
    if (handler) handlers_.push_back(std::move(handler));
  }
  // Removes the most recent equal subscriber.
  bool Remove(const Handler& handler) {
    for (std::size_t i = handlers_.size(); i-- > 0;) {
      if (handlers_[i] == handler) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  // Runs over a copy: a subscriber that adds or removes others changes the
  // next run, not this one.
  T Run(T value, Args... args) const {
    if (handlers_.empty()) return value;
    const std::vector<Handler> pass = handlers_;
    for (const Handler& h : pass) {
      if (h.IsAlive()) value = h(std::move(value), args...);
    }
    return value;
  }

 private:
  std::vector<Handler> handlers_;
};
