// What layout reads of an object along an axis (0 = width, 1 = height): its
// minimum, preferred and flexible sizes, from its texts, images, layout groups
// and layout element; and the children a layout group arranges.
#pragma once

#include <vector>

namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(RectTransform* rect, int axis);
  static float GetPreferredSize(RectTransform* rect, int axis);
  static float GetFlexibleSize(RectTransform* rect, int axis);
  static float GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
  // Active children with a rectangle and not ignoring layout, in order.
  static std::vector<RectTransform*> LayoutChildren(RectTransform* parent);
};

}  // namespace engine
