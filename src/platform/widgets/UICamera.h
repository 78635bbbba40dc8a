// The orthographic camera a screen-space canvas can be drawn through. It
// looks along +z from its Transform's position; orthographicSize is half the
// view's height in world units. Screen pixels have the origin at the bottom
// left, as the pointer events do.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

class UICamera : public Component {
 public:
  float orthographicSize() const { return orthographicSize_; }
  // Non-positive or non-finite sizes are reported and ignored.
  void SetOrthographicSize(float size);

  // World units per screen pixel.
  float unitsPerPixel() const;
  // The world point at a screen point, at this camera's depth.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;

 private:
  float orthographicSize_ = 5.0f;
};

}  // namespace engine
