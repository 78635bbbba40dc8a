/*
 * Builds a widget's mesh in a fixed order: the shape from the virtual OnPopulateMesh, then the
 * enabled mesh effects, then the optional grey conversion. The shape is laid out in the rectangle
 * that Awake makes sure the object has.
 */
#include "platform/widgets/Graphic.h"

#include "platform/render/Material.h"
#include "platform/widgets/BaseMeshEffect.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// A disabled canvas is passed over and the search goes on upwards.
Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = drawColor();
  // Corners run bottom left, top left, top right, bottom right, with texture coordinates to match.
  UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}, 0},
                      {{r.xMin(), r.yMax(), 0}, c, {0, 1}, 0},
                      {{r.xMax(), r.yMax(), 0}, c, {1, 1}, 0},
                      {{r.xMax(), r.yMin(), 0}, c, {1, 0}, 0}};
  mesh.AddQuad(quad);
}

void Graphic::FillMesh(VertexHelper& mesh) {
  mesh.Clear();
  OnPopulateMesh(mesh);
  for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>())
    if (effect->enabled()) effect->ModifyMesh(mesh);
  // Runs last so that colours written by the effects turn grey too. The weights add up to 1, so
  // white stays white, while pure red becomes 0.299; alpha is kept.
  if (material_ && material_->HasProperty("_Grayscale") && material_->GetFloat("_Grayscale") > 0) {
    for (UIVertex& v : mesh.vertices()) {
      const float grey = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
      v.color = {grey, grey, grey, v.color.a};
    }
  }
}

}  // namespace engine
