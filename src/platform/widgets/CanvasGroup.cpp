/*
 * Combines the groups on an object and its ancestors on every query, with nothing cached, so
 * changes show at once. Alphas multiply, while the two switches need every counted group to agree;
 * with no group the results are 1 and true.
 */
#include "platform/widgets/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace engine {
namespace {

// Calls `visit` for each enabled group from `object` up, stopping after one
// that ignores its parents.
template <class F>
void WalkGroups(const GameObject* object, F&& visit) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
      // A disabled group neither counts nor stops the walk.
      if (!g.enabled()) return;
      visit(g);
      // The stop takes effect after the whole object is visited, so the group that ignores its
      // parents still counts itself.
      stop = stop || g.ignoreParentGroups();
    });
    if (stop) return;
  }
}

}  // namespace

// A value that is not finite leaves the old alpha in place, since clamping would let NaN through.
void CanvasGroup::SetAlpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : alpha_; }

float CanvasGroup::AlphaAt(const GameObject* object) {
  float a = 1;
  // Two nested groups at 0.5 give 0.25.
  WalkGroups(object, [&a](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool on = true;
  WalkGroups(object, [&on](const CanvasGroup& g) { on = on && g.interactable(); });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool on = true;
  WalkGroups(object, [&on](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
  return on;
}

namespace {
const bool kCanvasGroupRegistered = [] {
  ComponentTypes::Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
      .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
  return true;
}();
}  // namespace

}  // namespace engine
