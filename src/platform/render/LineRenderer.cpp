/*
 * Holds a line's positions and, when drawn, projects them all into window pixels before adding one
 * polyline item to the draw list. Width and colour are single values for the whole strip.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RendererFields.h"
#include "platform/render/ViewMapping.h"

namespace engine {

// Shrinking drops positions from the end; growing keeps those already set.
void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Warning("LineRenderer: position count " + std::to_string(count) + " read as 0");
    count = 0;
  }
  positions_.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer: SetPosition index " + std::to_string(index) + " outside " +
                 std::to_string(positionCount()) + " positions");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer: GetPosition index " + std::to_string(index) + " outside " +
                 std::to_string(positionCount()) + " positions");
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

void LineRenderer::AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const {
  if (positions_.size() < 2) return;
  const Transform* t = transform();
  auto world = [&](Vector3 p) { return useWorldSpace ? p : t->TransformPoint(p); };
  // Start width 1, end width 3 and multiplier 2 give 0.5 * 4 * 2 = 4 world units. The pixel size
  // is measured at the first position only, and is at least 1 so that a distant line does not
  // vanish.
  float width = 0.5f * (startWidth + endWidth) * widthMultiplier;
  float px = std::max(1.0f, PixelsFor(camera, world(positions_.front()), width));
  Color c = Color::Lerp(startColor, endColor, 0.5f) * MaterialColor();
  // Project first: a point behind the camera drops the whole line.
  std::vector<Vector2> pts;
  // The extra place is for the point that closes a loop.
  pts.reserve(positions_.size() + 1);
  for (Vector3 p : positions_) {
    Vector2 w;
    // Leaving before Begin keeps the list free of a half-filled item.
    if (!ToWindow(camera, world(p), windowHeight, w)) return;
    pts.push_back(w);
  }
  // Repeats the first point at the end: three positions become four points and three segments.
  if (loop) pts.push_back(pts.front());
  list.Begin(DrawKind::Polyline, LayerValue(), sortingOrder(), c, px);
  for (Vector2 p : pts) list.Point(p);
}

namespace {
// Positions go through a getter and setter because the vector is private; the other fields listed
// here are registered by member pointer.
const bool kLineRendererRegistered = [] {
  auto type = ComponentTypes::Register<LineRenderer>("LineRenderer");
  RendererFields(type)
      .Field("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);
  return true;
}();
}  // namespace

}  // namespace engine
