// TiledImage: a repeating texture sized by its rectangle.
#include "ui/widgets/TiledImage.h"

#include "platform/render/SpriteAsset.h"
#include "platform/res/AssetFieldCodec.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace Zek::UI {

// Derives the texture rectangle from the image's size and draws the image as one quad with it.
// Start and each LateUpdate call Fit, which does its work when the size differs from the one in
// fitted_; OnPopulateMesh then reads uvRect for the corners. While there is no usable texture,
// fitted_ stays untouched, so a later frame can still fit.
void TiledImage::Fit() {
  engine::RectTransform* rect = rectTransform();
  if (rect == nullptr || !texture || texture->rect.width <= 0 || texture->rect.height <= 0) return;
  const engine::Vector2 size = rect->size();
  if (size == fitted_) return;
  fitted_ = size;
  const float scale = canvas() != nullptr ? canvas()->scaleFactor() : 1.0f;
  uvRect = {0, 0, size.x / texture->rect.width * scale, size.y / texture->rect.height * scale};
}

void TiledImage::OnPopulateMesh(engine::VertexHelper& mesh) {
  engine::RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  const engine::Rect r = rect->rect();
  // Without a texture the index is 0 and the quad is still added in the draw colour.
  const int tex =
      texture && texture->texture ? mesh.AddTexture({engine::UITexture::Kind::Sprite, texture->texture->file, 0}) : 0;
  const engine::Color c = drawColor();
  // The corners run bottom left, top left, top right, bottom right; position and texture
  // coordinate must keep the same order.
  const engine::UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {uvRect.xMin(), uvRect.yMin()}, tex},
                                    {{r.xMin(), r.yMax(), 0}, c, {uvRect.xMin(), uvRect.yMax()}, tex},
                                    {{r.xMax(), r.yMax(), 0}, c, {uvRect.xMax(), uvRect.yMax()}, tex},
                                    {{r.xMax(), r.yMin(), 0}, c, {uvRect.xMax(), uvRect.yMin()}, tex}};
  mesh.AddQuad(quad);
}

namespace {
const bool kTiledImageRegistered = [] {
  engine::ComponentTypes::Register<TiledImage>("TiledImage")
      .Field("texture", &TiledImage::texture)
      .Field("color", &TiledImage::color, &TiledImage::SetColor);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
