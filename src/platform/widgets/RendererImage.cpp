// Drawing world renderers into a widget's rectangle.
#include "platform/widgets/RendererImage.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

// Rebuilds the mesh from scratch: sets up an orthographic lens around the source, collects the
// shapes of the taken renderers into a draw list, then turns each shape into triangles in the
// widget's space. An early return leaves the mesh empty and takes over no renderers.
void RendererImage::OnPopulateMesh(VertexHelper& mesh) {
  mesh.Clear();
  drawnShapes = 0;
  RectTransform* rt = rectTransform();
  GameObject* root = source ? source.Get() : gameObject();
  if (rt == nullptr || root == nullptr || !root->activeInHierarchy()) return;
  const Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  CameraProjection lens;
  lens.orthographic = true;
  lens.rotation = Quaternion::Euler(viewEuler);
  const Vector3 scale = root->transform()->lossyScale();
  // The orthographic size is half the visible height: viewSize 2 at scale 3 gives 3, so 6 world
  // units fill the rectangle. A zero scale counts as 1 to keep the view from collapsing.
  lens.orthographicSize = viewSize * 0.5f * (scale.y != 0 ? scale.y : 1.0f);
  // Backs off 100 units against the view direction, so with these clip planes geometry up to
  // almost 100 units in front of the source's position and 900 behind it fits.
  lens.position = root->transform()->position() - (lens.rotation * Vector3{0, 0, 1}) * 100.0f;
  lens.nearClipPlane = 0.01f;
  lens.farClipPlane = 1000;
  // The lens takes the rectangle's size as its pixel size, so projected points need only a shift
  // and a y flip to land in the rectangle.
  lens.pixelWidth = r.width;
  lens.pixelHeight = r.height;
  DrawList list;
  // The widget takes over the renderers it finds on (turning them off for
  // the scene's cameras) and draws them while their objects are active;
  // those already off are left alone.
  for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
    // Without this check, a renderer switched on again after being taken would be listed, and
    // drawn, twice.
    const bool known =
        std::any_of(taken_.begin(), taken_.end(), [renderer](const Ref<Renderer>& t) { return t.Get() == renderer; });
    if (!known && renderer->enabled()) {
      renderer->SetEnabled(false);
      taken_.emplace_back(renderer);
    }
  }
  // Must come before the drawing loop, which uses each reference unchecked.
  std::erase_if(taken_, [](const Ref<Renderer>& t) { return !t; });
  for (const Ref<Renderer>& renderer : taken_)
    if (renderer->gameObject()->activeInHierarchy()) renderer->AppendTo(list, lens, r.height);
  // Triangles are added in list order, so the sort decides what covers what.
  list.Sort();
  // Window pixels (y down) to the rectangle's space (y up).
  auto local = [&r](Vector2 p) { return Vector3{r.x + p.x, r.y + (r.height - p.y), 0}; };
  const Color tint = drawColor();
  for (const DrawItem& item : list.items()) {
    const Vector2* p = list.PointsOf(item);
    const Color c = item.color * tint;
    const int base = mesh.currentVertCount();
    if (item.kind == DrawKind::Sprite && item.count == 4) {
      const int texture = item.texture && !item.texture->file.empty()
                              ? mesh.AddTexture({UITexture::Kind::Sprite, item.texture->file, 0})
                              : 0;
      const Rect& uv = item.uv;
      const Vector2 uvs[4] = {
          {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
      // In a 100 by 100 rectangle centred on its pivot, point (0, 0) becomes (-50, 50), the
      // upper-left corner.
      for (int i = 0; i < 4; ++i) mesh.AddVert(local(p[i]), c, uvs[i], texture);
      mesh.AddTriangle(base, base + 1, base + 2);
      mesh.AddTriangle(base, base + 2, base + 3);
    } else if (item.kind == DrawKind::Polygon && item.count >= 3) {
      for (int i = 0; i < item.count; ++i) mesh.AddVert(local(p[i]), c, {0, 0});
      // A fan around the first point: 5 points give (0,1,2), (0,2,3) and (0,3,4). This fills
      // convex outlines correctly.
      for (int i = 1; i + 1 < item.count; ++i) mesh.AddTriangle(base, base + i, base + i + 1);
    } else {
      continue;  // outlines and dots are debugging marks, not part of a model
    }
    ++drawnShapes;
  }
}

namespace {
const bool kRendererImageRegistered = [] {
  auto type = ComponentTypes::Register<RendererImage>("RendererImage");
  GraphicFields(type).Field("viewSize", &RendererImage::viewSize).Field("viewEuler", &RendererImage::viewEuler);
  return true;
}();
}  // namespace

}  // namespace engine
