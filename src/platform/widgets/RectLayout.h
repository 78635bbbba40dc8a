// The anchor arithmetic of UI rectangles, on plain values: where a child's
// pivot sits in its parent's rectangle and how large the child is, from its
// anchors, pivot, anchored position and size delta, and the offsets form of
// the same numbers. Rectangles are in their own local space with the pivot
// at the origin, y up.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

class RectLayout {
 public:
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  // Size of a child rectangle inside `parent` (a rect in the parent's space).
  static Vector2 Size(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta);
  // Position of the child's pivot in the parent's space.
  static Vector2 PivotPosition(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 anchoredPosition);
  // A rectangle of `size` in its own space, the pivot at the origin.
  static Rect LocalRect(Vector2 size, Vector2 pivot);

  // Offsets of the lower-left and upper-right corners from their anchors.
  static Vector2 OffsetMin(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);
  static Vector2 OffsetMax(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);
  // The anchored position and size delta that give these offsets.
  static void FromOffsets(Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot, Vector2* anchoredPosition,
                          Vector2* sizeDelta);
};

}  // namespace engine
