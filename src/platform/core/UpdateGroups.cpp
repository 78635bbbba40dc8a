/*
 * Maps a component's dynamic type to its declared group by trying the predicates in order, then
 * remembers the answer per type. Each change to the declarations drops the remembered answers and
 * raises the version.
 */
#include "platform/core/UpdateGroups.h"

#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ResetRegistry.h"

namespace engine {
namespace {

struct Groups {
  std::vector<std::pair<int, std::function<bool(const Component&)>>> kinds;
  // The group found for each dynamic type (looked up, never walked).
  std::unordered_map<std::type_index, int> byType;
  int version = 0;
};

Groups& G() {
  // Never deleted, and created on first use, so static initialisers may call in at any time.
  static auto* groups = new Groups;
  return *groups;
}

// The groups are declared by the game's install step, after every reset.
const ResetRegistry::Entry kUpdateGroupsReset("UpdateGroups", &UpdateGroups::Clear);

}  // namespace

void UpdateGroups::Add(int group, std::function<bool(const Component&)> fits) {
  G().kinds.emplace_back(group, std::move(fits));
  G().byType.clear();
  ++G().version;
}

int UpdateGroups::Of(const Component& c) {
  Groups& g = G();
  if (g.kinds.empty()) return 0;
  // Caching by type requires each predicate to depend on the type alone, as the dynamic_cast in
  // Set does.
  const std::type_index type(typeid(c));
  if (auto it = g.byType.find(type); it != g.byType.end()) return it->second;
  int group = 0;
  for (const auto& [declared, fits] : g.kinds) {
    if (fits(c)) {
      group = declared;
      break;
    }
  }
  g.byType.emplace(type, group);
  return group;
}

void UpdateGroups::Clear() {
  G().kinds.clear();
  G().byType.clear();
  // Counts on instead of restarting, so versions remembered before a clear do not match again.
  ++G().version;
}

bool UpdateGroups::Any() { return !G().kinds.empty(); }

int UpdateGroups::Version() { return G().version; }

}  // namespace engine
