// HookLastAnswer<R(A)>: a hook called as a whole, the way a multicast
// function answers: every subscriber receives the same input, in subscription
// order, and the last one's answer counts. Without subscribers the caller's
// fallback is the answer.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

template <class Signature>
class HookLastAnswer;

template <class R, class... Args>
class HookLastAnswer<R(Args...)> {
 public:
  using Handler = engine::Callback<R(Args...)>;

  void Add(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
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

  R Call(R fallback, Args... args) const {
    if (handlers_.empty()) return fallback;
    const std::vector<Handler> pass = handlers_;
    R answer = std::move(fallback);
    for (const Handler& h : pass) {
      if (h.IsAlive()) answer = h(args...);
    }
    return answer;
  }

 private:
  std::vector<Handler> handlers_;
};
