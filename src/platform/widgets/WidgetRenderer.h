// Draws a UIDrawList with an SDL2 renderer: flat and textured triangles with
// SDL_RenderGeometry, text runs rendered with SDL2_ttf (white, tinted by the
// vertex colours), sprite textures loaded with SDL2_image, mask clips as clip
// rectangles. Textures are cached per renderer; text runs unused for a while
// are dropped. Main thread only.
#pragma once

#include "platform/widgets/UIDrawList.h"

struct SDL_Renderer;

namespace engine {

class WidgetRenderer {
 public:
  static void Draw(SDL_Renderer* renderer, const UIDrawList& list);
  // Frees every cached texture (before the renderer is destroyed).
  static void ReleaseTextures();
};

}  // namespace engine
