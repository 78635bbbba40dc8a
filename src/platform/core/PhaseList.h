// PhaseList: the components taking part in one pass of the frame, in the
// order they joined. Removal leaves a hole so a pass in progress is never
// disturbed; holes are squeezed out when no pass is walking the list.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class PhaseList {
 public:
  explicit PhaseList(Phase phase) : slot_(static_cast<int>(phase)) {}

  // Returns whether it was added (false when already in).
  bool Add(Component* c);
  void Remove(Component* c);
  bool Contains(const Component* c) const { return c->phaseIndex_[slot_] >= 0; }

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }
  std::size_t liveCount() const { return items_.size() - holes_; }

  // While walking, removals leave holes and additions go to the end.
  void BeginWalk() { ++walking_; }
  void EndWalk();
  void Compact();
  void Clear();

 private:
  int slot_;
  std::vector<Component*> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace engine
