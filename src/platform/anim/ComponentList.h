// A list of live components of one kind that a system steps each frame.
// Components add themselves when enabled and remove themselves when
// disabled; removal during a walk only blanks the slot (swept after the
// walk), and components added during a walk wait for the next one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      *it = items_.back();
      items_.pop_back();
    }
  }
  template <class F>
  void ForEach(F&& f) {
    ++walking_;
    std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) f(item);
    if (--walking_ == 0 && holes_) {
      std::erase(items_, nullptr);
      holes_ = false;
    }
  }
  void Clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace engine
