#include "platform/core/PhaseList.h"

namespace engine {

bool PhaseList::Add(Component* c) {
  int& index = c->phaseIndex_[slot_];
  if (index >= 0) return false;
  index = static_cast<int>(items_.size());
  items_.push_back(c);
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
