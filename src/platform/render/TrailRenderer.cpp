/*
 * Records where a moving object has been and draws that path as a polyline of one width and one
 * color. While enabled, the component is listed with the render system's trails; Sample then drops
 * expired points and lays new ones, and AppendTo draws what is left. Points are stored oldest
 * first, which both steps depend on.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RendererFields.h"
#include "platform/render/ViewMapping.h"

namespace engine {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  RenderSystem::Ensure().trails().Add(this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  RenderSystem::Ensure().trails().Remove(this);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("TrailRenderer: GetPosition index " + std::to_string(index) + " out of range");
    return {};
  }
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Sample(float now) {
  float oldest = now - time;
  // Birth times rise along the list, so the expired points form a prefix. With time 5 at now 12,
  // points born at 7 or earlier go.
  auto firstAlive = std::find_if(points_.begin(), points_.end(), [&](const TrailPoint& p) { return p.born > oldest; });
  points_.erase(points_.begin(), firstAlive);
  // Checked after the ageing, so a trail that stops emitting still fades.
  if (!emitting) return;
  Vector3 here = transform()->position();
  // Without a last point, at the start or after Clear, one is laid at once wherever the object is.
  if (!hasLast_ || Vector3::Distance(lastLaid_, here) >= minVertexDistance) {
    points_.push_back({here, now});
    lastLaid_ = here;
    hasLast_ = true;
  }
}

void TrailRenderer::AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const {
  if (points_.empty()) return;
  Vector3 head = transform()->position();
  // The start and end values are averaged for the whole line: widths 1 and 0 give 0.5, before the
  // multiplier.
  float width = 0.5f * (startWidth + endWidth) * widthMultiplier;
  // Measured at the object's depth and kept to at least one pixel, so a distant trail stays
  // visible.
  float px = std::max(1.0f, PixelsFor(camera, head, width));
  Color c = Color::Lerp(startColor, endColor, 0.5f) * MaterialColor();
  list.Begin(DrawKind::Polyline, LayerValue(), sortingOrder(), c, px);
  Vector2 w;
  for (const TrailPoint& p : points_)
    if (ToWindow(camera, p.position, windowHeight, w)) list.Point(w);
  // Joins the line to the object, which may have moved less than minVertexDistance since the last
  // point.
  if (emitting && ToWindow(camera, head, windowHeight, w)) list.Point(w);
}

namespace {
const bool kTrailRendererRegistered = [] {
  auto type = ComponentTypes::Register<TrailRenderer>("TrailRenderer");
  RendererFields(type)
      .Field("time", &TrailRenderer::time)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("startColor", &TrailRenderer::startColor)
      .Field("endColor", &TrailRenderer::endColor);
  return true;
}();
}  // namespace

}  // namespace engine
