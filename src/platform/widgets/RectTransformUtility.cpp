/*
 * Maps between screen space and a rectangle's own space by casting a ray onto the rectangle's
 * plane. A null camera stands for an overlay canvas, where world x and y are used as screen
 * coordinates unchanged. The containment test builds on the point conversion, and the screen
 * bounds on the corner projection.
 */
#include "platform/widgets/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, const Camera* camera,
                                                              Vector2* local) {
  if (!rect) return false;
  // Ancestors are synced too, since the plane below is built from the world position and rotation.
  rect->Sync(true);
  // Overlay canvases are seen straight along +z.
  Vector3 origin{screen.x, screen.y, -1000.0f};
  Vector3 dir = Vector3::Forward();
  if (camera) {
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    origin = ray.origin;
    dir = ray.direction;
  }
  Transform* t = rect->transform();
  Vector3 normal = t->rotation() * Vector3::Forward();
  float denom = Vector3::Dot(dir, normal);
  // A ray parallel to the plane would divide by zero below.
  if (std::fabs(denom) < 1e-6f) return false;
  float d = Vector3::Dot(t->position() - origin, normal) / denom;
  Vector3 hit = origin + dir * d;
  Vector3 p = t->InverseTransformPoint(hit);
  *local = {p.x, p.y};
  // By now *local has been written even if the result is false; the earlier returns leave it
  // untouched.
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, &local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect RectTransformUtility::ScreenRect(RectTransform* rect, const Camera* camera) {
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Inverted seeds, so the first corner replaces both; min and max keep the size positive for
  // turned rectangles.
  Vector2 lo{1e30f, 1e30f};
  Vector2 hi{-1e30f, -1e30f};
  for (auto& c : corners) {
    Vector2 s = WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
