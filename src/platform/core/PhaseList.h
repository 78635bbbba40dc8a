// PhaseList: the components taking part in one pass of the frame, in the
// order they joined (the update pass: by update group, then in join order).
// Removal leaves a hole so a pass in progress is never disturbed; holes are
// squeezed out when no pass is walking the list.
#pragma once

#include <climits>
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

  // While walking, removals leave holes and additions go to the end; the
  // update pass puts such newcomers in their groups' places when the walk
  // ends (a member's group is looked up when it joins, not per frame, and
  // again when a walk starts after the declarations changed).
  void BeginWalk();
  void EndWalk();
  void Compact();
  void Clear();

 private:
  // Whether a runs in an earlier update group than b.
  static bool Before(const Component* a, const Component* b);
  // Looks the members' groups up again if the declarations changed.
  void Regroup();
  // Puts the members in their groups' order (no walk on).
  void Reorder();

  int slot_;
  std::vector<Component*> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
  // The update pass's order: a newcomer of a walk came before a member's
  // group; the highest group that joined since the last reorder (never
  // below the last member's); the declarations the groups were looked up in.
  bool misplaced_ = false;
  int tailGroup_ = INT_MIN;
  int groupsVersion_ = -1;
};

}  // namespace engine
