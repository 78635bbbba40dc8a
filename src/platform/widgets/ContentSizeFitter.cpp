/*
 * Measures the object's content through LayoutUtility and writes the result to its own rectangle,
 * leaving unconstrained axes untouched.
 */
#include "platform/widgets/ContentSizeFitter.h"

#include "platform/res/ComponentTypes.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !enabled()) return;
  // Width is applied before height is measured, so a height that depends on the width sees the new
  // one.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
  }
}

namespace {
const bool kContentSizeFitterRegistered = [] {
  ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  return true;
}();
}  // namespace

}  // namespace engine
