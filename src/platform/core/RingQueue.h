// A first-in first-out queue over one ring of slots that only ever grows:
// once it has held its most, pushing and popping never touch the heap (a
// std::deque gives blocks back and asks again as its ends move). A popped
// slot is reset to an empty value at once, so what it held is let go then.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  std::size_t capacity() const { return slots_.size(); }

  // Only on a queue that is not empty.
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }

  void push_back(T value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(value);
    ++count_;
  }
  // Only on a queue that is not empty.
  void pop_front() {
    slots_[head_] = T();
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  void clear() {
    std::fill(slots_.begin(), slots_.end(), T());
    head_ = 0;
    count_ = 0;
  }

 private:
  void Grow() {
    std::vector<T> grown(std::max<std::size_t>(4, slots_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_.swap(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine
