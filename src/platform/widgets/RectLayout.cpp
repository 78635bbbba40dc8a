/*
 * Stateless arithmetic: Size and PivotPosition resolve anchors against a parent rectangle, and
 * FromOffsets undoes OffsetMin and OffsetMax when given the same pivot.
 */
#include "platform/widgets/RectLayout.h"

namespace engine {

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; equal anchors leave the
// size delta as the size.
Vector2 RectLayout::Size(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta) {
  return Scale(anchorMax - anchorMin, {parent.width, parent.height}) + sizeDelta;
}

Vector2 RectLayout::PivotPosition(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                  Vector2 anchoredPosition) {
  Vector2 parentSize{parent.width, parent.height};
  Vector2 anchorLo = Vector2{parent.x, parent.y} + Scale(anchorMin, parentSize);
  Vector2 anchorHi = Vector2{parent.x, parent.y} + Scale(anchorMax, parentSize);
  // The pivot also picks the point between the anchors: 0.25 and 0.75 of a parent from 0 to 200,
  // with pivot 0.5, give 100.
  Vector2 reference = anchorLo + Scale(anchorHi - anchorLo, pivot);
  return reference + anchoredPosition;
}

Rect RectLayout::LocalRect(Vector2 size, Vector2 pivot) {
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectLayout::OffsetMin(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
  return anchoredPosition - Scale(sizeDelta, pivot);
}

Vector2 RectLayout::OffsetMax(Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
  return anchoredPosition + Scale(sizeDelta, Vector2::One() - pivot);
}

// Offsets 10 and -10 with pivot 0.5 give size delta -20 and position 0.
void RectLayout::FromOffsets(Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot, Vector2* anchoredPosition,
                             Vector2* sizeDelta) {
  *sizeDelta = offsetMax - offsetMin;
  *anchoredPosition = offsetMin + Scale(*sizeDelta, pivot);
}

}  // namespace engine
