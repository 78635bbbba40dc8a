// A set of callbacks holding each identity at most once, run in slot order:
// registration order, except that a registration after removals takes the
// most recently freed slot. Lookups by identity are O(1). Every registration
// gets a fresh serial number, so a copy taken for a pass can tell which of
// its entries were removed since. Removing and adding again reuses storage,
// so a set whose size holds steady allocates nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Callback.h"

namespace Zek {

template <class... A>
class CallbackSet {
 public:
  using CallbackType = engine::Callback<void(A...)>;

  // One entry of a pass's copy.
  struct Entry {
    CallbackType callback;
    uint32_t slot;
    uint64_t generation;
  };

  // False when the identity is already in the set (or the callback is empty).
  bool Add(const CallbackType& cb) {
    if (!cb || index_.count(cb.id())) return false;
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    slots_[slot].callback = cb;
    slots_[slot].used = true;
    slots_[slot].generation = ++serial_;
    if (!spare_.empty()) {
      // A node of an earlier registration: no allocation once warm.
      auto node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = cb.id();
      node.mapped() = slot;
      index_.insert(std::move(node));
    } else {
      index_.emplace(cb.id(), slot);
    }
    count_++;
    return true;
  }

  bool Remove(const CallbackType& cb) {
    auto it = index_.find(cb.id());
    if (it == index_.end()) return false;
    Slot& s = slots_[it->second];
    s.used = false;
    s.callback = CallbackType{};
    free_.push_back(it->second);
    spare_.push_back(index_.extract(it));
    count_--;
    return true;
  }

  // Room for `more` registrations beyond the live ones: slots, index nodes
  // and buckets made now, so that adding that many later asks nothing of the
  // heap. Changes no order: the slots are only reserved, not freed.
  void Reserve(size_t more) {
    const size_t want = count_ + more;
    slots_.reserve(want);
    free_.reserve(want);
    spare_.reserve(want);
    index_.reserve(want);
    while (index_.size() + spare_.size() < want) {
      auto [it, added] = index_.emplace(engine::CallbackId{}, 0u);
      if (!added) break;
      spare_.push_back(index_.extract(it));
    }
  }

  bool Contains(const CallbackType& cb) const { return index_.count(cb.id()) != 0; }
  size_t Count() const { return count_; }

  void Clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
    count_ = 0;
  }

  // Refills `out` with the live entries in slot order; allocates only when
  // `out` has to grow.
  void CopyTo(std::vector<Entry>& out) const {
    out.clear();
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].used) out.push_back({slots_[i].callback, i, slots_[i].generation});
  }

  // Whether an entry of a copy is still registered (not removed since).
  bool StillRegistered(const Entry& e) const {
    return e.slot < slots_.size() && slots_[e.slot].used && slots_[e.slot].generation == e.generation;
  }

  // Walks the set in place by slot; entries added during the walk wait for
  // the next walk, removed ones are skipped.
  template <class... Args>
  void RunInPlace(Args&&... args) {
    const size_t end = slots_.size();
    for (size_t i = 0; i < end && i < slots_.size(); ++i) {
      if (!slots_[i].used) continue;
      const CallbackType cb = slots_[i].callback;
      cb(args...);
    }
  }

 private:
  struct Slot {
    CallbackType callback;
    uint64_t generation = 0;
    bool used = false;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  using Index = std::unordered_map<engine::CallbackId, uint32_t, engine::CallbackIdHash>;
  Index index_;
  // Index nodes of removed registrations, kept for the next ones.
  std::vector<typename Index::node_type> spare_;
  size_t count_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace Zek
