// UpdateGroups: named groups of the update pass. A game declares, once, which
// kinds of component run in which group; the update pass runs the groups in
// rising order, and the components of one group in the order they joined.
// A component of no declared kind runs in group 0. Kinds are matched in the
// order they were declared, the first that fits wins.
#pragma once

#include <functional>

namespace engine {

class Component;

class UpdateGroups {
 public:
  // Components of kind T (T or derived from it) run in `group`.
  template <class T>
  static void Set(int group) {
    Add(group, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  // The group of `c`.
  static int Of(const Component& c);
  // No groups declared: every component in group 0.
  static void Clear();
  static bool Any();
  // Changes whenever the declarations change, so that a group remembered
  // for a component can be told stale.
  static int Version();

 private:
  static void Add(int group, std::function<bool(const Component&)> fits);
};

}  // namespace engine
