/*
 * Draws a finished DrawList through an SDL renderer, in list order, so later items cover earlier
 * ones. Draw sends each item to the routine for its kind; circles and untextured sprites end up in
 * FillConvex, and wide lines become triangles too. Textures are loaded the first time a sprite
 * needs them and stay cached by file path until the backend is destroyed.
 */
#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
  // Clamped before scaling, because tinting can push a channel outside 0 to 1 and the cast to
  // Uint8 would wrap: 1.2 gives 255, 0.5 gives 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex Vertex(Vector2 p, SDL_Color c, float u = 0, float v = 0) {
  SDL_Vertex out;
  out.position = {p.x, p.y};
  out.color = c;
  out.tex_coord = {u, v};
  return out;
}

}  // namespace

// The SDL renderer must still exist here, since destroying it frees its textures as well. Null
// entries stand for files that failed to load.
SdlBackend::~SdlBackend() {
  for (auto& entry : textures_)
    if (entry.second) SDL_DestroyTexture(entry.second);
}

void SdlBackend::Draw(const DrawList& list) {
  // Without blending, the alpha of fills, lines and dots would be ignored and they would draw
  // opaque.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list.items()) {
    const Vector2* pts = list.PointsOf(item);
    switch (item.kind) {
      case DrawKind::Polygon:
        FillConvex(pts, item.count, item.color);
        break;
      case DrawKind::Circle:
        if (item.count > 0) FillCircle(pts[0], item.size, item.color);
        break;
      case DrawKind::Polyline:
        Polyline(pts, item.count, item.size, item.color);
        break;
      case DrawKind::Dots:
        Dots(pts, item.count, item.size, item.color);
        break;
      case DrawKind::Sprite:
        SpriteQuad(item, pts);
        break;
    }
  }
}

// Splits the outline into triangles that all share point 0, so 4 points give 2 triangles and 6
// vertices. This is right only for a convex outline with its points in order.
void SdlBackend::FillConvex(const Vector2* pts, int count, Color color) {
  if (count < 3) return;
  SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<size_t>(count - 2) * 3);
  for (int i = 1; i + 1 < count; ++i) {
    v.push_back(Vertex(pts[0], c));
    v.push_back(Vertex(pts[i], c));
    v.push_back(Vertex(pts[i + 1], c));
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlBackend::FillCircle(Vector2 centre, float radius, Color color) {
  if (radius <= 0) return;
  // About one segment per pixel of radius, within limits: radius 5 uses 12, radius 40 uses 40,
  // radius 500 uses 64.
  int segments = std::clamp(static_cast<int>(radius), 12, 64);
  std::vector<Vector2> ring;
  ring.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    ring.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  FillConvex(ring.data(), segments, color);
}

void SdlBackend::Polyline(const Vector2* pts, int count, float width, Color color) {
  if (count < 2) return;
  SDL_Color c = ToSdl(color);
  // Thin lines use SDL's own line drawing, which has no width; anything wider is built from quads
  // below.
  if (width <= 1.5f) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    std::vector<SDL_FPoint> line;
    for (int i = 0; i < count; ++i) line.push_back({pts[i].x, pts[i].y});
    SDL_RenderDrawLinesF(renderer_, line.data(), count);
    return;
  }
  std::vector<SDL_Vertex> v;
  for (int i = 0; i + 1 < count; ++i) {
    Vector2 d = (pts[i + 1] - pts[i]).Normalized();
    // The direction turned a quarter and scaled to half the width. For a segment along x with
    // width 2, n is (0, 1), so the quad reaches one pixel to each side.
    Vector2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    Vector2 a = pts[i] + n, b = pts[i] - n, e = pts[i + 1] + n, f = pts[i + 1] - n;
    // Two triangles, a-b-e and b-f-e, sharing the edge from b to e.
    for (Vector2 p : {a, b, e, b, f, e}) v.push_back(Vertex(p, c));
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlBackend::Dots(const Vector2* pts, int count, float size, Color color) {
  if (count <= 0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // Dots are squares centred on their point: size 4 at (10, 10) covers 8 to 12 both ways. The
  // floor of 1 keeps tiny dots visible.
  float s = std::max(size, 1.0f);
  std::vector<SDL_FRect> rects;
  rects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) rects.push_back({pts[i].x - s * 0.5f, pts[i].y - s * 0.5f, s, s});
  SDL_RenderFillRectsF(renderer_, rects.data(), count);
}

void SdlBackend::SpriteQuad(const DrawItem& item, const Vector2* pts) {
  if (item.count < 4) return;
  SDL_Texture* tex = item.texture ? TextureFor(*item.texture) : nullptr;
  // A sprite without a usable texture still shows, as a flat quad in its colour.
  if (!tex) {
    FillConvex(pts, 4, item.color);
    return;
  }
  SDL_Color c = ToSdl(item.color);
  // Corners come bottom-left, bottom-right, top-right, top-left of the image.
  // The sprite's part of the texture, v up; SDL counts from the top.
  const float u0 = item.uv.x, u1 = item.uv.x + item.uv.width;
  // For uv.y 0.25 and height 0.5, bottom is 0.75 and top is 0.25.
  const float bottom = 1 - item.uv.y, top = 1 - (item.uv.y + item.uv.height);
  SDL_Vertex v[4] = {Vertex(pts[0], c, u0, bottom), Vertex(pts[1], c, u1, bottom), Vertex(pts[2], c, u1, top),
                     Vertex(pts[3], c, u0, top)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

SDL_Texture* SdlBackend::TextureFor(const Texture& texture) {
  if (texture.file.empty()) return nullptr;
  auto it = textures_.find(texture.file);
  if (it != textures_.end()) return it->second;
  SDL_Texture* loaded = IMG_LoadTexture(renderer_, texture.file.c_str());
  if (!loaded) Log::Warning("Texture '" + texture.name + "' could not be loaded: " + IMG_GetError());
  // A failed load is stored as null too, so a bad file is tried and reported once rather than on
  // every frame.
  textures_.emplace(texture.file, loaded);
  return loaded;
}

}  // namespace engine
