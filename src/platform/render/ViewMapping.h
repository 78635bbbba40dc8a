// World to window-pixel mapping for the draw-list builders: the camera's
// screen point with y turned downwards, as SDL draws.
#pragma once

#include <algorithm>

#include "platform/render/CameraProjection.h"

namespace engine {

// False for points at or behind the camera's near plane: such shapes are skipped.
inline bool ToWindow(const CameraProjection& cam, Vector3 world, float windowHeight, Vector2& out) {
  Vector3 s = cam.WorldToScreenPoint(world);
  out = {s.x, windowHeight - s.y};
  return s.z >= cam.nearClipPlane;
}

// A world length seen at `world`, in pixels.
inline float PixelsFor(const CameraProjection& cam, Vector3 world, float length) {
  float depth = cam.WorldToViewportPoint(world).z;
  float upp = cam.UnitsPerPixel(depth);
  return upp > 0 ? length / upp : 0.0f;
}

}  // namespace engine
