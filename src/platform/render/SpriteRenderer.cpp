/*
 * Draws a sprite as one textured quad. AppendTo lays out the corners around the pivot in local
 * space, moves them through the transform and the camera into window pixels, then adds a single
 * item carrying the texture, the tint and the UvOf rectangle.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RendererFields.h"
#include "platform/render/SpriteAsset.h"
#include "platform/render/ViewMapping.h"

namespace engine {

Rect SpriteRenderer::UvOf(const Sprite* sprite) {
  // Guards the divisions below against a zero texture size.
  if (sprite == nullptr || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0 ||
      sprite->rect.width <= 0 || sprite->rect.height <= 0)
    return {0, 0, 1, 1};
  const float w = static_cast<float>(sprite->texture->width), h = static_cast<float>(sprite->texture->height);
  // A 64x64 rectangle at (64, 32) in a 256x128 texture gives {0.25, 0.25, 0.25, 0.5}.
  return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
}

void SpriteRenderer::AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const {
  const Transform* t = transform();
  Vector2 s = size();
  Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
  // The pivot lands on the local origin: width 4 with pivot.x 0.25 spans -1 to 3.
  float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
  float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
  // Swapping the ends mirrors the image within the same area, even when the pivot is off centre.
  if (flipX) std::swap(x0, x1);
  if (flipY) std::swap(y0, y1);
  // Bottom-left, bottom-right, top-right, top-left of the image.
  const Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  Vector2 px[4];
  // All corners are mapped before Begin, so a sprite with one corner in front of the near plane's
  // limit leaves no partial item.
  for (int i = 0; i < 4; ++i)
    if (!ToWindow(camera, t->TransformPoint(corners[i]), windowHeight, px[i])) return;
  DrawItem& item = list.Begin(DrawKind::Sprite, LayerValue(), sortingOrder(), color * MaterialColor());
  item.texture = sprite ? sprite->texture : nullptr;
  item.uv = UvOf(sprite.get());
  for (Vector2 p : px) list.Point(p);
}

namespace {
const bool kSpriteRendererRegistered = [] {
  auto type = ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  RendererFields(type)
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  return true;
}();
}  // namespace

}  // namespace engine
