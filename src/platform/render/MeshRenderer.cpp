/*
 * Reduces a mesh to a flat footprint in window pixels: one filled circle for round shapes, a
 * four-point polygon for the rest. AppendTo projects its points before it opens a draw item, so a
 * mesh with a point that fails to project adds nothing to the list.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RendererFields.h"
#include "platform/render/ViewMapping.h"

namespace engine {

void MeshRenderer::AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const {
  if (!sharedMesh) return;
  const Transform* t = transform();
  Vector3 size = sharedMesh->size;
  if (sharedMesh->shape == MeshShape::Sphere || sharedMesh->shape == MeshShape::Cylinder) {
    Vector3 centre = t->position();
    Vector3 scale = t->lossyScale();
    // size.x is a diameter, hence the half, and the larger horizontal scale wins: size 1 under
    // scale (2, 5, 3) gives radius 1.5. fabs keeps a mirrored object's radius positive.
    float radius = 0.5f * size.x * std::max(std::fabs(scale.x), std::fabs(scale.z));
    Vector2 c;
    if (!ToWindow(camera, centre, windowHeight, c)) return;
    list.Begin(DrawKind::Circle, LayerValue(), sortingOrder(), MaterialColor(), PixelsFor(camera, centre, radius));
    list.Point(c);
    return;
  }
  // A quad lies in its local x-y plane; the others show their x-z footprint.
  bool quad = sharedMesh->shape == MeshShape::Quad;
  float hx = size.x * 0.5f;
  float hz = (quad ? size.y : size.z) * 0.5f;
  // Corners follow the outline round, because the polygon is filled as a fan from its first point.
  const Vector3 corners[4] = {
      quad ? Vector3{-hx, -hz, 0} : Vector3{-hx, 0, -hz}, quad ? Vector3{hx, -hz, 0} : Vector3{hx, 0, -hz},
      quad ? Vector3{hx, hz, 0} : Vector3{hx, 0, hz}, quad ? Vector3{-hx, hz, 0} : Vector3{-hx, 0, hz}};
  Vector2 px[4];
  for (int i = 0; i < 4; ++i)
    if (!ToWindow(camera, t->TransformPoint(corners[i]), windowHeight, px[i])) return;
  list.Begin(DrawKind::Polygon, LayerValue(), sortingOrder(), MaterialColor());
  for (Vector2 p : px) list.Point(p);
}

namespace {
const bool kMeshRendererRegistered = [] {
  auto type = ComponentTypes::Register<MeshRenderer>("MeshRenderer");
  RendererFields(type).Field("mesh", &MeshRenderer::sharedMesh);
  return true;
}();
}  // namespace

}  // namespace engine
