/*
 * Maps points between world, viewport and screen by way of the camera's local space, where z is
 * the distance along the view. The half height of the view at that distance gives the scale, and
 * the aspect ratio gives the half width. Screen versions only convert pixels and defer to the
 * viewport ones.
 */
#include "platform/render/CameraProjection.h"

#include <cmath>

namespace engine {
namespace {

// Points at or behind the eye of a perspective camera have no image; this
// keeps the division finite and the sign telling which side they lie on.
float SafeDepth(float z) {
  if (std::fabs(z) < 1e-6f) return z < 0 ? -1e-6f : 1e-6f;
  return z;
}

}  // namespace

// At 60 degrees and depth 10 the half height is 10 * tan(30) = 5.77, so a point 5.77 above the
// axis gets y = 1. The unclamped depth is returned, so a negative z still marks a point behind the
// camera.
Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = rotation.Inverse() * (world - position);
  float halfH;
  if (orthographic) {
    halfH = orthographicSize;
  } else {
    halfH = std::fabs(SafeDepth(local.z)) * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  }
  float halfW = halfH * aspect();
  // A lens or window without extent would divide by zero; the centre is returned instead.
  if (halfH <= 0 || halfW <= 0) return {0.5f, 0.5f, local.z};
  return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
  float depth = viewport.z;
  float halfH = orthographic ? orthographicSize : std::fabs(depth) * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float halfW = halfH * aspect();
  Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, depth};
  return position + rotation * local;
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
  return {pixelWidth > 0 ? screen.x / pixelWidth : 0, pixelHeight > 0 ? screen.y / pixelHeight : 0, screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Two points one unit apart in depth give the direction: parallel rays when orthographic,
// spreading ones in perspective. The origin lies on the near plane, not at the eye.
Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const {
  Vector3 a = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  Vector3 b = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
  return {a, (b - a).Normalized()};
}

Ray CameraProjection::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

float CameraProjection::UnitsPerPixel(float depth) const {
  float halfH = orthographic ? orthographicSize : std::fabs(depth) * std::tan(fieldOfView * 0.5f * kDeg2Rad);
  return pixelHeight > 0 ? 2 * halfH / pixelHeight : 0.0f;
}

}  // namespace engine
