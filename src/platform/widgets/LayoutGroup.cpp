/*
 * Turns a placement measured down from the top-left corner into the child's anchors, size delta
 * and anchored position.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/widgets/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::self() const { return GetComponent<RectTransform>(); }

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) const {
  RectTransform* me = self();
  if (!me || !child) return;
  // Anchors on a single point make the size delta the child's whole size.
  child->SetAnchors({0, 1}, {0, 1});
  child->SetSizeDelta({width, height});
  Vector2 pivot = child->pivot();
  // With a centred pivot, a 20 by 10 child at (0, 0) gets (10, -5).
  child->SetAnchoredPosition({x + pivot.x * width, -(y + (1.0f - pivot.y) * height)});
}

}  // namespace engine
