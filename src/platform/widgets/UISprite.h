// A picture an Image draws: a rectangle (pixels) of a texture file. Sprites
// are made by whoever loads atlases; the drawer loads the texture file.
#pragma once

#include <string>

#include "platform/core/MathTypes.h"

namespace engine {

struct UISprite {
  std::string name;
  std::string texturePath;
  Rect rect;              // pixels within the texture, origin bottom left
  Vector2 textureSize;    // pixels of the whole texture
  float pixelsPerUnit = 100;

  // Texture coordinates of `rect` (0..1, v up).
  Rect uvRect() const {
    if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
  }
};

}  // namespace engine
