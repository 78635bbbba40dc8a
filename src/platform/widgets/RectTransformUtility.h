// Screen points and UI rectangles: a screen point in a rectangle's own space
// (through the canvas' camera, or straight for overlay canvases), whether a
// rectangle contains a screen point, and a world point on the screen.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

class RectTransform;
class Camera;

class RectTransformUtility {
 public:
  // False when the rectangle's plane is edge-on to the view.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, const Camera* camera,
                                                 Vector2* local);
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The screen-space bounds of a rectangle's corners.
  static Rect ScreenRect(RectTransform* rect, const Camera* camera);
};

}  // namespace engine
