/*
 * Collects shapes in a pending list while a frame runs and hands them over as the shown list when
 * it ends. A shape therefore lasts one frame and must be submitted again to stay visible.
 */
#include "platform/render/DebugShapes.h"

namespace engine {
namespace {

struct ShapeLists {
  std::vector<DebugShape> pending;
  std::vector<DebugShape> shown;
};

ShapeLists& Lists() {
  static ShapeLists lists;
  return lists;
}

}  // namespace

void DebugShapes::Submit(const DebugShape& shape) { Lists().pending.push_back(shape); }

void DebugShapes::Box(Vector3 centre, Vector3 size, Color color, float yaw, int order) {
  DebugShape s;
  s.kind = DebugShapeKind::Box;
  s.a = centre;
  s.b = size;
  s.yaw = yaw;
  s.color = color;
  s.order = order;
  Submit(s);
}

void DebugShapes::Circle(Vector3 centre, float radius, Color color, int order) {
  DebugShape s;
  s.kind = DebugShapeKind::Circle;
  s.a = centre;
  s.radius = radius;
  s.color = color;
  s.order = order;
  Submit(s);
}

void DebugShapes::Line(Vector3 from, Vector3 to, Color color, int order) {
  DebugShape s;
  s.kind = DebugShapeKind::Line;
  s.a = from;
  s.b = to;
  s.color = color;
  s.order = order;
  Submit(s);
}

const std::vector<DebugShape>& DebugShapes::shown() { return Lists().shown; }

void DebugShapes::EndFrame() {
  ShapeLists& l = Lists();
  // Swapping keeps both buffers' memory in use. The clear then drops the shapes shown until now;
  // without it they would come back a frame later.
  l.shown.swap(l.pending);
  l.pending.clear();
}

void DebugShapes::Clear() {
  Lists().pending.clear();
  Lists().shown.clear();
}

}  // namespace engine
