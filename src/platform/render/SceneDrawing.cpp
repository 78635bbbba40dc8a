/*
 * Rebuilds the draw list from nothing for one camera. Renderers come first, then the camera's
 * command buffers, then the debug shapes, and a final sort settles the drawing order. Projection
 * failures are handled per shape, so one that cannot be mapped to the window drops out without
 * stopping the rest.
 */
#include "platform/render/SceneDrawing.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/ViewMapping.h"

namespace engine {
namespace {

// Debug shapes are outlines, so that what they mark still shows through.
constexpr float kOutlineWidth = 2;
constexpr int kCircleSegments = 32;

void AppendShape(DrawList& list, const DebugShape& s, const CameraProjection& cam, float h) {
  Vector2 a;
  switch (s.kind) {
    case DebugShapeKind::Box: {
      Quaternion turn = Quaternion::Yaw(s.yaw);
      float hx = s.b.x * 0.5f, hz = s.b.z * 0.5f;
      const Vector3 corners[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
      Vector2 px[4];
      // All four corners must project before Begin is called; otherwise a partial outline would be
      // left in the list.
      for (int i = 0; i < 4; ++i)
        if (!ToWindow(cam, s.a + turn * corners[i], h, px[i])) return;
      list.Begin(DrawKind::Polyline, s.layerValue, s.order, s.color, kOutlineWidth);
      for (Vector2 p : px) list.Point(p);
      // Repeats the first corner, since a polyline does not close itself.
      list.Point(px[0]);
      return;
    }
    case DebugShapeKind::Circle: {
      if (!ToWindow(cam, s.a, h, a)) return;
      const float r = PixelsFor(cam, s.a, s.radius);
      list.Begin(DrawKind::Polyline, s.layerValue, s.order, s.color, kOutlineWidth);
      // Runs to 32 inclusive, giving 33 points; the modulo turns the last index back to 0, so the
      // ring ends exactly where it began.
      for (int i = 0; i <= kCircleSegments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i % kCircleSegments) / kCircleSegments;
        list.Point({a.x + r * std::cos(angle), a.y + r * std::sin(angle)});
      }
      return;
    }
    case DebugShapeKind::Line: {
      Vector2 b;
      if (!ToWindow(cam, s.a, h, a) || !ToWindow(cam, s.b, h, b)) return;
      list.Begin(DrawKind::Polyline, s.layerValue, s.order, s.color, 1);
      list.Point(a);
      list.Point(b);
      return;
    }
  }
}

}  // namespace

void GatherScene(DrawList& list, float windowWidth, float windowHeight) {
  GatherScene(list, Camera::main(), windowWidth, windowHeight);
}

void GatherScene(DrawList& list, Camera* camera, float windowWidth, float windowHeight) {
  list.Clear();
  if (!camera) return;
  CameraProjection cam = camera->Projection();
  // Only this local copy of the projection takes the window's size; the camera keeps its own.
  cam.pixelWidth = windowWidth;
  cam.pixelHeight = windowHeight;
  // Set for the OnWillRenderObject calls and the command buffers, and cleared again before the
  // debug shapes are added.
  Camera::current_ = camera;
  static std::vector<Component*> heard;  // reused: no allocation per frame
  RenderSystem::Ensure().renderers().ForEach([&](Renderer* r) {
    if (!r->IsDrawn()) return;
    heard.clear();
    r->gameObject()->GetComponents(heard);
    for (Component* c : heard)
      if (c->IsAlive()) c->OnWillRenderObject();
    // Asked a second time because a component may have disabled the renderer or its object in
    // OnWillRenderObject.
    if (r->IsDrawn()) r->AppendTo(list, cam, windowHeight);
  });
  for (const auto& buffer : camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque)) {
    for (const auto& command : buffer->commands()) {
      Renderer* r = command.renderer.Get();
      if (r == nullptr || !r->IsDrawn()) continue;
      // Remembers where this command's items start, so the override colour leaves earlier ones
      // alone: with 5 items already listed, recolouring starts at index 5.
      const size_t first = list.items().size();
      r->AppendTo(list, cam, windowHeight);
      if (command.material) list.Recolor(first, command.material->GetColor("_Color"));
    }
  }
  Camera::current_ = nullptr;
  for (const DebugShape& s : DebugShapes::shown()) AppendShape(list, s, cam, windowHeight);
  // Must come last, as the passes above append without regard to layer or order.
  list.Sort();
}

}  // namespace engine
