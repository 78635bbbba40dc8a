#include "platform/core/PhaseList.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/UpdateGroups.h"

namespace engine {
namespace {

constexpr int kUpdateSlot = static_cast<int>(Phase::Update);
// Above this many misplaced members, EndWalk sorts with a buffer.
constexpr std::size_t kInPlaceSortMost = 32;

}  // namespace

bool PhaseList::Before(const Component* a, const Component* b) { return a->updateGroup_ < b->updateGroup_; }

bool PhaseList::Add(Component* c) {
  int& index = c->phaseIndex_[slot_];
  if (index >= 0) return false;
  // The update pass keeps its groups in order: a newcomer goes after the
  // last member of its group or of an earlier one. While a pass walks the
  // list it goes to the end, and the list is put in order when the walk ends
  // if the newcomer came before a member's group.
  std::size_t at = items_.size();
  if (slot_ == kUpdateSlot && UpdateGroups::Any()) {
    if (walking_ == 0) Regroup();
    const int group = c->updateGroup_ = UpdateGroups::Of(*c);
    if (walking_ == 0 && !misplaced_) {
      while (at > 0 && (items_[at - 1] == nullptr || items_[at - 1]->updateGroup_ > group)) --at;
      // Holes just before the place stay before the newcomer.
      while (at < items_.size() && items_[at] == nullptr) ++at;
    } else if (group < tailGroup_) {
      misplaced_ = true;
    }
    tailGroup_ = std::max(tailGroup_, group);
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), c);
  for (std::size_t i = at; i < items_.size(); ++i) {
    if (items_[i] != nullptr) items_[i]->phaseIndex_[slot_] = static_cast<int>(i);
  }
  return true;
}

void PhaseList::Remove(Component* c) {
  int& index = c->phaseIndex_[slot_];
  if (index < 0) return;
  items_[static_cast<std::size_t>(index)] = nullptr;
  index = -1;
  ++holes_;
  // Amortised: squeeze only once holes are half the list.
  if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
}

void PhaseList::BeginWalk() {
  if (walking_ == 0 && slot_ == kUpdateSlot) Regroup();
  ++walking_;
}

void PhaseList::EndWalk() {
  if (--walking_ == 0 && holes_ * 2 > items_.size()) Compact();
  if (walking_ != 0 || slot_ != kUpdateSlot || !UpdateGroups::Any()) return;
  Regroup();
  if (misplaced_) Reorder();
#ifndef NDEBUG
  // The groups remembered by the members are those declared now, and the
  // list is in their order.
  const Component* last = nullptr;
  for (const Component* c : items_) {
    if (c == nullptr) continue;
    ENGINE_ASSERT(c->updateGroup_ == UpdateGroups::Of(*c), "a component's remembered update group is stale");
    ENGINE_ASSERT(last == nullptr || !Before(c, last), "the update pass is out of its groups' order");
    last = c;
  }
#endif
}

void PhaseList::Regroup() {
  if (groupsVersion_ == UpdateGroups::Version()) return;
  // The declarations changed since the members' groups were looked up: look
  // them up again, and put the list in their order when no walk is on.
  groupsVersion_ = UpdateGroups::Version();
  for (Component* c : items_) {
    if (c != nullptr) c->updateGroup_ = UpdateGroups::Of(*c);
  }
  misplaced_ = true;
  if (walking_ == 0) Reorder();
}

void PhaseList::Reorder() {
  misplaced_ = false;
  Compact();
  // A walk adds a few newcomers to a long sorted list: they are moved into
  // place one by one, after the members of their group, which keeps the
  // order stable and needs no buffer. Many newcomers (a room being built)
  // take the stable sort.
  std::size_t misplaced = 0;
  for (std::size_t i = 1; i < items_.size(); ++i) misplaced += Before(items_[i], items_[i - 1]) ? 1 : 0;
  if (misplaced == 0) {
    // Already in order (the newcomers came after every group before theirs):
    // the squeeze numbered them.
    tailGroup_ = items_.empty() ? INT_MIN : items_.back()->updateGroup_;
    return;
  }
  if (misplaced > kInPlaceSortMost) {
    std::stable_sort(items_.begin(), items_.end(), Before);
  } else {
    for (std::size_t i = 1; i < items_.size(); ++i) {
      if (!Before(items_[i], items_[i - 1])) continue;
      auto at = std::upper_bound(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(i), items_[i], Before);
      std::rotate(at, items_.begin() + static_cast<std::ptrdiff_t>(i),
                  items_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->phaseIndex_[slot_] = static_cast<int>(i);
  tailGroup_ = items_.empty() ? INT_MIN : items_.back()->updateGroup_;
}

void PhaseList::Compact() {
  if (walking_ != 0 || holes_ == 0) return;
  std::size_t out = 0;
  for (Component* c : items_) {
    if (c == nullptr) continue;
    c->phaseIndex_[slot_] = static_cast<int>(out);
    items_[out++] = c;
  }
  items_.resize(out);
  holes_ = 0;
}

void PhaseList::Clear() {
  for (Component* c : items_) {
    if (c != nullptr) c->phaseIndex_[slot_] = -1;
  }
  items_.clear();
  holes_ = 0;
  misplaced_ = false;
  tailGroup_ = INT_MIN;
}

}  // namespace engine
