// Images as data: a texture (name, pixel size, the file it comes from), a
// render texture (a camera's target), and a sprite (a rectangle of a texture with its pivot and pixels per unit). The
// SDL2 backend loads the file on first draw; headless nothing is loaded.
#pragma once

#include <memory>
#include <string>

#include "platform/core/MathTypes.h"

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::string file;  // image on disk, empty for a texture made in code
};

enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };

// A texture a camera draws into instead of the screen, with its depth
// buffer bits, filtering and anti-aliasing samples.
struct RenderTexture : Texture {
  int depth = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  int antiAliasing = 1;
};

// Pixels of a sprite's rectangle kept unscaled at each side when an image
// draws it sliced or tiled.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;                  // pixels of the texture
  Vector2 pivot{0.5f, 0.5f};  // normalised within rect
  float pixelsPerUnit = 100;
  SpriteBorder border;
  // World size of the sprite at scale 1.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
