// A first-in first-out queue over one ring of slots that only ever grows:
// once it has held its most, pushing and popping never touch the heap (a
// std::deque gives blocks back and asks again as its ends move). A popped
// slot is reset to an empty value at once, so what it held is let go then.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
  // Walks the queue from its front to its back.
  template <class Queue, class Value>
  class Walker {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Walker() = default;
    Walker(Queue* queue, std::size_t at) : queue_(queue), at_(at) {}
    reference operator*() const { return (*queue_)[at_]; }
    pointer operator->() const { return &(*queue_)[at_]; }
    Walker& operator++() {
      ++at_;
      return *this;
    }
    Walker operator++(int) {
      Walker before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Walker& other) const { return queue_ == other.queue_ && at_ == other.at_; }
    bool operator!=(const Walker& other) const { return !(*this == other); }

   private:
    Queue* queue_ = nullptr;
    std::size_t at_ = 0;
  };

 public:
  using value_type = T;
  using iterator = Walker<RingQueue, T>;
  using const_iterator = Walker<const RingQueue, const T>;

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  std::size_t capacity() const { return slots_.size(); }

  // Only on a queue that is not empty.
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }
  // The element `i` places behind the front (i < size()).
  T& operator[](std::size_t i) { return slots_[(head_ + i) % slots_.size()]; }
  const T& operator[](std::size_t i) const { return slots_[(head_ + i) % slots_.size()]; }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, count_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, count_); }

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
