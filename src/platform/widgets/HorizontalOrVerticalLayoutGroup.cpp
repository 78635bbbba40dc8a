/*
 * Places children one after another along a main axis, chosen by vertical_, and aligns each one
 * separately on the cross axis. Both the preferred size and the layout measure children through
 * ChildSize, so the control flags affect them alike. SetLayout measures all children first, shares
 * out any spare room, and only then places them, because each position depends on the final sizes
 * before it.
 */
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

// A child whose size the group does not control keeps the size its rectangle has now.
float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis) const {
  bool controls = axis == 0 ? childControlWidth : childControlHeight;
  if (controls) return LayoutUtility::GetPreferredSize(child, axis);
  return axis == 0 ? child->rect().width : child->rect().height;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
  auto children = LayoutUtility::LayoutChildren(self());
  int main = vertical_ ? 1 : 0;
  float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float total = 0;
  for (RectTransform* c : children) {
    float s = ChildSize(c, axis);
    // Sizes add up along the main axis, while across it the largest child decides. Three children
    // of 50 with spacing 10 and padding 5 at both ends prefer 150 + 20 + 10 = 180.
    total = axis == main ? total + s : std::max(total, s);
  }
  if (axis == main && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  return pad + total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  RectTransform* me = self();
  if (!me) return;
  auto children = LayoutUtility::LayoutChildren(me);
  Rect area = me->rect();
  int main = vertical_ ? 1 : 0;
  int cross = 1 - main;
  float innerMain =
      (main == 0 ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom);
  float innerCross =
      (cross == 0 ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom);
  bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
  bool controlMain = main == 0 ? childControlWidth : childControlHeight;
  bool controlCross = cross == 0 ? childControlWidth : childControlHeight;

  std::vector<float> sizes;
  float used = 0;
  float flexTotal = 0;
  for (RectTransform* c : children) {
    sizes.push_back(ChildSize(c, main));
    used += sizes.back();
    // Forced expansion gives every child a weight of 1, hence equal shares; otherwise the child's
    // own flexible size is its weight.
    flexTotal += expandMain ? 1.0f : LayoutUtility::GetFlexibleSize(c, main);
  }
  if (!children.empty()) used += spacing * static_cast<float>(children.size() - 1);
  // Negative when the children do not fit; they are not shrunk in that case.
  float extra = innerMain - used;
  // Spare room goes to the children that stretch, when the group sizes them.
  if (extra > 0 && controlMain && flexTotal > 0) {
    for (size_t i = 0; i < children.size(); ++i) {
      float share = expandMain ? 1.0f : LayoutUtility::GetFlexibleSize(children[i], main);
      // With 60 to spare and weights 1 and 2, the children grow by 20 and 40.
      sizes[i] += extra * share / flexTotal;
    }
    // The room is used up now, so alignment must not shift the children by it again.
    extra = 0;
  }
  float alignMain = main == 0 ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
  float alignCross = cross == 0 ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
  // Clamped at zero so that children too long for the group start at the leading padding and run
  // over the far end only.
  float at = (main == 0 ? padding.left : padding.top) + std::max(0.0f, extra) * alignMain;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    // Filling the cross axis takes both flags; with either one off, the child gets its measured
    // size and is aligned within the inner area.
    float crossSize = (controlCross && expandCross) ? innerCross : ChildSize(c, cross);
    float crossAt = (cross == 0 ? padding.left : padding.top) + (innerCross - crossSize) * alignCross;
    if (main == 0)
      PlaceChild(c, at, crossAt, sizes[i], crossSize);
    else
      PlaceChild(c, crossAt, at, crossSize, sizes[i]);
    at += sizes[i] + spacing;
  }
}

namespace {
// The fields belong to the shared base class, so one template registers both concrete groups with
// the same set.
template <class T>
void Register(const char* name) {
  using G = HorizontalOrVerticalLayoutGroup;
  auto type = ComponentTypes::Register<T>(name);
  LayoutGroupFields(type)
      .Field("spacing", &G::spacing)
      .Field("childControlWidth", &G::childControlWidth)
      .Field("childControlHeight", &G::childControlHeight)
      .Field("childForceExpandWidth", &G::childForceExpandWidth)
      .Field("childForceExpandHeight", &G::childForceExpandHeight);
}
const bool kHorizontalOrVerticalLayoutGroupRegistered = [] {
  Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  return true;
}();
}  // namespace

}  // namespace engine
