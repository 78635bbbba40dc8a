// A list of listeners a widget raises (a button's click, a slider's value).
// Adding returns an id for RemoveListener; a listener added while the event is
// raised is first heard at the next raise, and one removed during a raise is
// not called again.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    int id = ++nextId_;
    entries_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.listener = nullptr;
    if (!raising_) Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.listener = nullptr;
    if (!raising_) Compact();
  }
  int listenerCount() const {
    int n = 0;
    for (auto& e : entries_) n += e.listener ? 1 : 0;
    return n;
  }
  void Invoke(Args... args) {
    ++raising_;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Copy: the listener may remove itself while it runs.
      Listener call = entries_[i].listener;
      if (call) call(args...);
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
  }
  std::vector<Entry> entries_;
  int nextId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
