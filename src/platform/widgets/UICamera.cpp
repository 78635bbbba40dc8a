/*
 * Maps between screen pixels and world units by one scale, with the screen's centre lying at the
 * camera's position.
 */
#include "platform/widgets/UICamera.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Canvas.h"

namespace engine {

void UICamera::SetOrthographicSize(float size) {
  if (!std::isfinite(size) || size <= 0) {
    Log::Warning("UICamera: orthographic size must be positive");
    return;
  }
  orthographicSize_ = size;
}

float UICamera::unitsPerPixel() const {
  Vector2 screen = Canvas::screenSize();
  // Size 5 on a screen 1000 pixels high gives 10 / 1000 = 0.01 units per pixel. Without a screen
  // height the scale is 1, so WorldToScreenPoint does not divide by zero.
  return screen.y > 0 ? 2.0f * orthographicSize_ / screen.y : 1.0f;
}

Vector3 UICamera::ScreenToWorldPoint(Vector2 screen) const {
  Vector3 at = transform()->position();
  Vector2 offset = (screen - Canvas::screenSize() * 0.5f) * unitsPerPixel();
  return {at.x + offset.x, at.y + offset.y, at.z};
}

Vector2 UICamera::WorldToScreenPoint(Vector3 world) const {
  Vector3 at = transform()->position();
  return Vector2{world.x - at.x, world.y - at.y} / unitsPerPixel() + Canvas::screenSize() * 0.5f;
}

}  // namespace engine
