// A sprite drawn in its local x-y plane at its world size, tinted by its
// colour and its material's "_Color"; a flat-lying sprite shows whole from above.
#pragma once

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // World size at scale 1: the sprite's, or one unit square without a sprite.
  Vector2 size() const { return sprite ? sprite->size() : Vector2{1, 1}; }

  void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const override;
  // The sprite's rectangle as texture coordinates (0..1, v up, as sprite
  // rectangles count from the texture's bottom left); the whole texture for
  // no sprite or a texture without a size.
  static Rect UvOf(const Sprite* sprite);
};

}  // namespace engine
