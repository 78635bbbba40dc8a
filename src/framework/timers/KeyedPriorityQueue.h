// A heap-ordered queue of items that can also be found and removed by key.
// Slot 0 of the heap is unused; the live nodes fill slots 1..Count and the
// nodes beyond are spares kept for reuse, so steady insert and take-head
// traffic allocates nothing. A node never swaps with one of equal priority.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace Zek::Collections {

template <class K, class V, class P>
class KeyedPriorityQueue {
 public:
  // Raised with (queue, old head value, new head value) when an insertion
  // lands at the head or a removal by key takes the head; null = no head.
  using HeadChanged = std::function<void(KeyedPriorityQueue&, const V* oldHead, const V* newHead)>;

  explicit KeyedPriorityQueue(std::function<bool(const P&, const P&)> priorityComparer = {})
      : priorityComparer_(std::move(priorityComparer)) {
    mHeap.push_back(nullptr);  // slot 0
  }

  int Count() const { return mCount; }

  // A key already present is reported and the item refused (false).
  bool Enqueue(const K& key, V value, const P& priority) {
    if (mDict.count(key)) {
      engine::Log::Error("An element with the same key already exists in the KeyedPriorityQueue");
      return false;
    }
    std::unique_ptr<V> oldHead;
    if (onHeadChanged && mCount > 0) oldHead = std::make_unique<V>(mHeap[1]->value);
    mCount++;
    if (static_cast<int>(mHeap.size()) <= mCount) mHeap.push_back(std::make_unique<Node>());
    Node* n = mHeap[mCount].get();
    n->key = key;
    n->value = std::move(value);
    n->priority = priority;
    n->index = mCount;
    DictInsert(key, n);
    Rise(mCount);
    if (n->index == 1 && onHeadChanged) onHeadChanged(*this, oldHead.get(), &n->value);
    return true;
  }

  // Takes the head out; on an empty queue reports "Empty Queue" and returns
  // false.
  bool Dequeue(K& key, V& value, P& priority) {
    if (mCount == 0) {
      engine::Log::Error("Empty Queue");
      return false;
    }
    Node* head = mHeap[1].get();
    key = head->key;
    value = std::move(head->value);
    priority = head->priority;
    Swap(1, mCount);
    mCount--;
    DictErase(mDict.find(key));
    if (mCount > 0) Sink(1);
    Scrub(*mHeap[mCount + 1]);
    return true;
  }

  // The head without removing it; false (and a report) when empty.
  bool Peek(K& key, V& value, P& priority) const {
    if (mCount == 0) {
      engine::Log::Error("Empty Queue");
      return false;
    }
    const Node* head = mHeap[1].get();
    key = head->key;
    value = head->value;
    priority = head->priority;
    return true;
  }
  // The head's priority without copying its value; null when empty.
  const P* PeekPriority() const { return mCount > 0 ? &mHeap[1]->priority : nullptr; }

  bool RemoveFromQueue(const K& key) {
    if (mCount == 0) return false;
    auto it = mDict.find(key);
    if (it == mDict.end()) return false;
    const int i = it->second->index;
    DictErase(it);
    Swap(i, mCount);
    mCount--;
    if (i <= mCount) {
      Node* moved = mHeap[i].get();
      Sink(i);
      Rise(moved->index);
    }
    Node& removed = *mHeap[mCount + 1];
    if (i == 1 && onHeadChanged) onHeadChanged(*this, &removed.value, mCount > 0 ? &mHeap[1]->value : nullptr);
    Scrub(removed);
    return true;
  }

  bool TryGetItem(const K& key, V& value) const {
    P unused;
    return TryGetItem(key, value, unused);
  }
  bool TryGetItem(const K& key, V& value, P& priority) const {
    auto it = mDict.find(key);
    if (it == mDict.end()) {
      value = V{};
      priority = P{};
      return false;
    }
    value = it->second->value;
    priority = it->second->priority;
    return true;
  }

  bool Contains(const K& key) const { return mDict.count(key) != 0; }

  void Clear() {
    mHeap.resize(1);
    mDict.clear();
    spareEntries_.clear();
    mCount = 0;
  }

  HeadChanged onHeadChanged;

 private:
  struct Node {
    K key{};
    V value{};
    P priority{};
    int index = 0;
  };

  bool Less(const P& a, const P& b) const { return priorityComparer_ ? priorityComparer_(a, b) : a < b; }

  void Swap(int a, int b) {
    std::swap(mHeap[a], mHeap[b]);
    mHeap[a]->index = a;
    mHeap[b]->index = b;
  }

  void Sink(int i) {
    for (;;) {
      int best = i;
      const int l = 2 * i, r = 2 * i + 1;
      if (l <= mCount && Less(mHeap[l]->priority, mHeap[best]->priority)) best = l;
      if (r <= mCount && Less(mHeap[r]->priority, mHeap[best]->priority)) best = r;
      if (best == i) return;
      Swap(i, best);
      i = best;
    }
  }

  void Rise(int i) {
    std::unique_ptr<Node> node = std::move(mHeap[i]);
    while (i > 1 && Less(node->priority, mHeap[i / 2]->priority)) {
      mHeap[i] = std::move(mHeap[i / 2]);
      mHeap[i]->index = i;
      i /= 2;
    }
    node->index = i;
    mHeap[i] = std::move(node);
  }

  // The key map recycles its entries too, so re-queuing allocates nothing.
  void DictInsert(const K& key, Node* n) {
    if (spareEntries_.empty()) {
      mDict.emplace(key, n);
      return;
    }
    auto entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    entry.key() = key;
    entry.mapped() = n;
    mDict.insert(std::move(entry));
  }
  void DictErase(typename std::unordered_map<K, Node*>::iterator it) {
    if (it != mDict.end()) spareEntries_.push_back(mDict.extract(it));
  }

  static void Scrub(Node& n) {
    n.key = K{};
    n.value = V{};
    n.priority = P{};
  }

  std::vector<std::unique_ptr<Node>> mHeap;
  int mCount = 0;
  std::unordered_map<K, Node*> mDict;
  std::vector<typename std::unordered_map<K, Node*>::node_type> spareEntries_;
  std::function<bool(const P&, const P&)> priorityComparer_;
};

}  // namespace Zek::Collections
