#include "platform/core/PhaseList.h"

#include <algorithm>

#include "platform/core/UpdateGroups.h"

namespace engine {
namespace {

constexpr int kUpdateSlot = static_cast<int>(Phase::Update);
// Above this many misplaced members, EndWalk sorts with a buffer.
constexpr std::size_t kInPlaceSortMost = 32;

}  // namespace

bool PhaseList::Add(Component* c) {
  int& index = c->phaseIndex_[slot_];
  if (index >= 0) return false;
  // The update pass keeps its groups in order: a newcomer goes after the
  // last member of its group or of an earlier one. While a pass walks the
  // list it goes to the end, and the list is put in order when the walk ends.
  std::size_t at = items_.size();
  if (slot_ == kUpdateSlot && walking_ == 0 && UpdateGroups::Any()) {
    const int group = UpdateGroups::Of(*c);
    while (at > 0 && (items_[at - 1] == nullptr || UpdateGroups::Of(*items_[at - 1]) > group)) --at;
    // Holes just before the place stay before the newcomer.
    while (at < items_.size() && items_[at] == nullptr) ++at;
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

void PhaseList::EndWalk() {
  if (--walking_ == 0 && holes_ * 2 > items_.size()) Compact();
  if (walking_ != 0 || slot_ != kUpdateSlot || !UpdateGroups::Any()) return;
  // Newcomers of the walk go to their groups' places.
  auto before = [](const Component* a, const Component* b) { return UpdateGroups::Of(*a) < UpdateGroups::Of(*b); };
  const Component* last = nullptr;
  bool sorted = true;
  for (const Component* c : items_) {
    if (c == nullptr) continue;
    if (last != nullptr && before(c, last)) {
      sorted = false;
      break;
    }
    last = c;
  }
  if (sorted) return;
  Compact();
  // A walk adds a few newcomers to a long sorted list: they are moved into
  // place one by one, after the members of their group, which keeps the
  // order stable and needs no buffer. Many newcomers (a room being built)
  // take the stable sort.
  std::size_t misplaced = 0;
  for (std::size_t i = 1; i < items_.size(); ++i) misplaced += before(items_[i], items_[i - 1]) ? 1 : 0;
  if (misplaced > kInPlaceSortMost) {
    std::stable_sort(items_.begin(), items_.end(), before);
  } else {
    for (std::size_t i = 1; i < items_.size(); ++i) {
      if (!before(items_[i], items_[i - 1])) continue;
      auto at = std::upper_bound(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(i), items_[i], before);
      std::rotate(at, items_.begin() + static_cast<std::ptrdiff_t>(i),
                  items_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->phaseIndex_[slot_] = static_cast<int>(i);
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
}

}  // namespace engine
