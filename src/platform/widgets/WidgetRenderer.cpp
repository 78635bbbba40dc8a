/*
 * Turns a draw list into SDL calls. Draw walks the items in order: one without a shape goes
 * straight to the current target through DrawWidgetItem, while neighbours sharing a shape go
 * through DrawMasked, which composes them offscreen. Both paths end in DrawMesh, which flips y to
 * SDL's downward axis, batches triangles and fetches textures. The textures live in one static
 * cache that belongs to one renderer at a time.
 */
#include "platform/widgets/WidgetRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"
#include "platform/widgets/TextMetrics.h"

namespace engine {
namespace {

// Counted in Draw calls, not in time: a text last used in draw 10 is freed at the end of draw 131,
// since 131 - 10 = 121 is the first difference above 120.
constexpr int kTextCacheFrames = 120;

// A null texture is a valid entry: it records that there is nothing to draw for the key.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int lastUsed = 0;
};

// Sprites are keyed by path and stay until FreeAll; texts are keyed by content and font size, and
// also age out in Draw.
struct Cache {
  SDL_Renderer* renderer = nullptr;
  int frame = 0;
  std::map<std::string, CachedTexture> sprites;
  std::map<std::pair<std::string, int>, CachedTexture> texts;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

void FreeAll(Cache& cache) {
  for (auto& [key, t] : cache.sprites)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : cache.texts)
    if (t.texture) SDL_DestroyTexture(t.texture);
  cache.sprites.clear();
  cache.texts.clear();
}

SDL_Texture* SpriteTexture(Cache& cache, const std::string& path) {
  auto it = cache.sprites.find(path);
  if (it == cache.sprites.end()) {
    SDL_Texture* texture = IMG_LoadTexture(cache.renderer, path.c_str());
    if (!texture)
      Log::Warning("WidgetRenderer: cannot load sprite texture \"" + path + "\": " + IMG_GetError());
    else
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failed load is stored as null too, so a bad path is tried and warned about once, not at
    // each draw.
    it = cache.sprites.emplace(path, CachedTexture{texture, 0}).first;
  }
  it->second.lastUsed = cache.frame;
  return it->second.texture;
}

// The text in white: one run in one font as it is, runs in several fonts
// side by side on the UI font's baseline, each as wide as TextMetrics
// measures it.
SDL_Surface* RenderRuns(const std::string& text, int fontSize, TTF_Font* uiFont) {
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  const std::vector<FontRun> runs = TextMetrics::FontRuns(text, fontSize);
  if (runs.size() <= 1) return TTF_RenderUTF8_Blended(runs.empty() ? uiFont : runs.front().font, text.c_str(), kWhite);
  std::vector<SDL_Surface*> parts;
  int width = 0;
  for (const FontRun& run : runs) {
    const std::string piece = text.substr(run.begin, run.end - run.begin);
    SDL_Surface* part = run.font ? TTF_RenderUTF8_Blended(run.font, piece.c_str(), kWhite) : nullptr;
    parts.push_back(part);
    if (part != nullptr) width += part->w;
  }
  // Never smaller than 1 x 1, even when no run could be rendered.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(TTF_FontHeight(uiFont), 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  // Transparent white rather than black, so scaling does not mix dark colour into the glyph edges.
  if (out != nullptr) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  int x = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    SDL_Surface* part = parts[i];
    if (part == nullptr) continue;
    if (out != nullptr) {
      // Copies the part's alpha as it is; blending would mix it with the transparent background.
      SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
      // Lines up the baselines: with an ascent of 20 for the UI font and 17 for the run's font,
      // the part starts 3 pixels down.
      SDL_Rect at{x, TTF_FontAscent(uiFont) - TTF_FontAscent(runs[i].font), part->w, part->h};
      SDL_BlitSurface(part, nullptr, out, &at);
    }
    // Reached without an output surface as well, so each rendered part is freed.
    x += part->w;
    SDL_FreeSurface(part);
  }
  return out;
}

SDL_Texture* TextTexture(Cache& cache, const std::string& text, int fontSize) {
  auto key = std::make_pair(text, fontSize);
  auto it = cache.texts.find(key);
  if (it == cache.texts.end()) {
    SDL_Texture* texture = nullptr;
    if (TTF_Font* font = TextMetrics::Font(fontSize); font && !text.empty()) {
      SDL_Surface* surface = RenderRuns(text, fontSize, font);
      if (surface) {
        texture = SDL_CreateTextureFromSurface(cache.renderer, surface);
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = cache.texts.emplace(key, CachedTexture{texture, 0}).first;
  }
  it->second.lastUsed = cache.frame;
  return it->second.texture;
}

// Clamped first, since a value outside 0..1 would not fit a byte; 0.5 becomes 127.5 and rounds to
// 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A text quad (two triangles, six corners) that stands upright, unmirrored,
// in one colour, drawn as a copy of its texture with its top left on a whole
// pixel: texel for pixel at its own size it stays sharp, and no seam can
// open along the triangles' shared edge. False, drawing nothing, for any
// other quad.
bool CopyTextQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners) {
  // The bounding box of the six corners; the loop below then demands that each corner sits exactly
  // on a corner of that box.
  float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
  for (int i = 1; i < 6; ++i) {
    left = std::min(left, corners[i].position.x);
    right = std::max(right, corners[i].position.x);
    top = std::min(top, corners[i].position.y);
    bottom = std::max(bottom, corners[i].position.y);
  }
  const SDL_Color colour = corners[0].color;
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = corners[i];
    const bool atRight = v.position.x == right, atBottom = v.position.y == bottom;
    if ((!atRight && v.position.x != left) || (!atBottom && v.position.y != top)) return false;
    // DrawMesh has already flipped v, so the bottom edge carries 1 and the top edge 0. A quad
    // showing part of the texture or a mirrored one fails here.
    if (v.tex_coord.x != (atRight ? 1.0f : 0.0f) || v.tex_coord.y != (atBottom ? 1.0f : 0.0f)) return false;
    if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b || v.color.a != colour.a) return false;
  }
  if (right <= left || bottom <= top) return false;
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  // Only the position is rounded, not the size: edges at 10.4 and 60.4 give x = 10 and a width of
  // 50, so the text is not stretched.
  const SDL_FRect to{std::round(left), std::round(top), right - left, bottom - top};
  SDL_RenderCopyF(renderer, texture, nullptr, &to);
  // The tint is state of the cached texture, which other items with the same text share, so it is
  // put back to white.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// The triangles of one mesh, one SDL call per run of the same texture.
void DrawMesh(SDL_Renderer* renderer, Cache& cache, const VertexHelper& mesh, float height, int dx, int dy,
              std::vector<SDL_Vertex>& batch) {
  const auto& indices = mesh.indices();
  size_t t = 0;
  // One or two indices left over at the end form no triangle and are skipped.
  while (t + 2 < indices.size()) {
    int textureIndex = mesh.vertex(indices[t]).texture;
    batch.clear();
    // A triangle's first corner decides its texture. Batches follow the mesh's order, so triangles
    // with textures 0, 0, 1, 0 make three batches, not two, and overlaps stay as they were laid.
    for (; t + 2 < indices.size() && mesh.vertex(indices[t]).texture == textureIndex; t += 3) {
      for (size_t k = 0; k < 3; ++k) {
        const UIVertex& v = mesh.vertex(indices[t + k]);
        // With a height of 600 and no offset, y = 100 becomes 500. v is flipped as well, since SDL
        // counts it from the top of the texture.
        batch.push_back(SDL_Vertex{
            SDL_FPoint{v.position.x - static_cast<float>(dx), height - v.position.y - static_cast<float>(dy)},
            SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
            SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
      }
    }
    SDL_Texture* texture = nullptr;
    if (textureIndex > 0 && textureIndex < static_cast<int>(mesh.textures().size())) {
      const UITexture& tex = mesh.textures()[static_cast<size_t>(textureIndex)];
      texture = tex.kind == UITexture::Kind::Sprite ? SpriteTexture(cache, tex.key)
                                                    : TextTexture(cache, tex.key, tex.fontSize);
      // The batch loop has already moved t past these triangles, so continue goes on with the next
      // batch.
      if (!texture && tex.kind == UITexture::Kind::TextRun) continue;  // no font: draw no box for text
      if (tex.kind == UITexture::Kind::TextRun) {
        // Six vertices are the two triangles AddQuad makes. A group that is incomplete or was
        // skewed, recoloured per corner or otherwise changed by an effect is drawn as plain
        // geometry.
        for (size_t q = 0; q < batch.size(); q += 6) {
          const int count = static_cast<int>(std::min<size_t>(6, batch.size() - q));
          if (count < 6 || !CopyTextQuad(renderer, texture, &batch[q]))
            SDL_RenderGeometry(renderer, texture, &batch[q], count, nullptr, 0);
        }
        continue;
      }
    }
    // Takes flat colour, where the texture is null, and sprites. A sprite whose file could not be
    // loaded also arrives with null and shows as a flat shape in its vertex colours.
    SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
  }
}

// One item, its vertices moved by (-dx, -dy) pixels of the SDL target (the
// top-left origin of an offscreen target inside the screen).
void DrawWidgetItem(SDL_Renderer* renderer, Cache& cache, const UIDrawItem& item, float height, int dx, int dy,
                    std::vector<SDL_Vertex>& batch) {
  if (item.clip) {
    // SDL wants the top edge: in a height of 600, a clip from y = 100 to yMax = 150 starts at 600
    // - 150 = 450.
    SDL_Rect clip{static_cast<int>(std::floor(item.clip->x)) - dx,
                  static_cast<int>(std::floor(height - item.clip->yMax())) - dy,
                  static_cast<int>(std::ceil(item.clip->width)), static_cast<int>(std::ceil(item.clip->height))};
    if (clip.w <= 0 || clip.h <= 0) return;  // fully masked
    SDL_RenderSetClipRect(renderer, &clip);
  } else {
    // The clip rectangle is renderer state, so the previous item's would otherwise still apply.
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  DrawMesh(renderer, cache, item.mesh, height, dx, dy, batch);
}

// Draws items [from, to), which share one shaped mask, through an offscreen
// target: the items are drawn into it, then every pixel's alpha is
// multiplied by the mask mesh's alpha there, and the result is laid over the
// screen. Read back on the CPU, which every SDL renderer supports.
void DrawMasked(SDL_Renderer* renderer, Cache& cache, const std::vector<UIDrawItem>& items, size_t from, size_t to,
                int outW, int outH, std::vector<SDL_Vertex>& batch) {
  const VertexHelper& shape = *items[from].shape;
  const float height = static_cast<float>(outH);
  // The mask's bounds with y already counted downwards; the inverted start values let the first
  // vertex set all four.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const UIVertex& v : shape.vertices()) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, height - v.position.y);
    y1 = std::max(y1, height - v.position.y);
  }
  // Cut to the screen so the offscreen textures are no larger than what can be seen: a mask from x
  // = -20.5 to 100.2 on a screen 800 wide gives x = 0 and w = 101.
  SDL_Rect area{std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))), 0, 0};
  area.w = std::min(outW, static_cast<int>(std::ceil(x1))) - area.x;
  area.h = std::min(outH, static_cast<int>(std::ceil(y1))) - area.y;
  if (area.w <= 0 || area.h <= 0) return;

  // Kept so that the result lands in whatever target was set when Draw was called.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  SDL_Texture* result = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
  if (!target || !result || SDL_SetRenderTarget(renderer, target) != 0) {
    static bool reported = false;
    if (!reported) Log::Warning(std::string("WidgetRenderer: no offscreen target for shaped masks: ") + SDL_GetError());
    reported = true;
    if (target) SDL_DestroyTexture(target);
    if (result) SDL_DestroyTexture(result);
    // Without a target the items are drawn clipped to the mask's rectangle only.
    for (size_t i = from; i < to; ++i) DrawWidgetItem(renderer, cache, items[i], height, 0, 0, batch);
    return;
  }
  std::vector<Uint32> content(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
  std::vector<Uint32> alpha(content.size());
  const int pitch = area.w * 4;
  // Transparent black leaves alpha 0 wherever nothing is drawn, both for the items and for the
  // mask.
  auto clear = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  };
  clear();
  for (size_t i = from; i < to; ++i) DrawWidgetItem(renderer, cache, items[i], height, area.x, area.y, batch);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, content.data(), pitch);
  // One target serves both passes, so the items' pixels have to be read out before it is cleared
  // for the mask.
  clear();
  SDL_RenderSetClipRect(renderer, nullptr);
  DrawMesh(renderer, cache, shape, height, area.x, area.y, batch);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, alpha.data(), pitch);
  // Reading pixels works on the current target, so the switch back waits until both reads are
  // done.
  SDL_SetRenderTarget(renderer, previous);

  // Drawn over transparent black, the colours came out multiplied by their
  // alpha: undo that, then take the mask's alpha in.
  for (size_t p = 0; p < content.size(); ++p) {
    // RGBA32 is byte order in memory on every platform, so bytes 0 to 2 are the colour and byte 3
    // is alpha.
    Uint8* c = reinterpret_cast<Uint8*>(&content[p]);
    const Uint8* m = reinterpret_cast<const Uint8*>(&alpha[p]);
    int a = c[3];
    // White at alpha 128 was stored as 128, and 128 * 255 / 128 brings back 255. Alpha 0 would
    // divide by zero and 255 needs no change; min catches a channel that rounding left above its
    // alpha.
    if (a > 0 && a < 255)
      for (int k = 0; k < 3; ++k) c[k] = static_cast<Uint8>(std::min(255, c[k] * 255 / a));
    // Content alpha 200 under mask alpha 128 gives 200 * 128 / 255 = 100.
    c[3] = static_cast<Uint8>(a * m[3] / 255);
  }
  SDL_UpdateTexture(result, nullptr, content.data(), pitch);
  SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, result, nullptr, &area);
  SDL_DestroyTexture(result);
  SDL_DestroyTexture(target);
}

}  // namespace

// Destroying an SDL renderer frees its textures, which would leave dangling pointers here if this
// ran later. Forgetting the renderer makes the next Draw start afresh, even if a new one has the
// same address.
void WidgetRenderer::ReleaseTextures() {
  FreeAll(TheCache());
  TheCache().renderer = nullptr;
}

void WidgetRenderer::Draw(SDL_Renderer* renderer, const UIDrawList& list) {
  if (!renderer) return;
  Cache& cache = TheCache();
  // A texture can only be drawn by the renderer that made it, so a change of renderer empties the
  // cache.
  if (cache.renderer != renderer) {
    FreeAll(cache);
    cache.renderer = renderer;
  }
  // Raised before drawing, so each lookup stamps its texture with the current draw.
  ++cache.frame;
  int outW = 0, outH = 0;
  // The logical size is 0 x 0 when none is set; the real output size then serves for the y flip.
  SDL_RenderGetLogicalSize(renderer, &outW, &outH);
  if (outW == 0 || outH == 0) SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const float height = static_cast<float>(outH);

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> batch;
  const auto& items = list.items;
  for (size_t i = 0; i < items.size();) {
    if (!items[i].shape) {
      DrawWidgetItem(renderer, cache, items[i], height, 0, 0, batch);
      ++i;
      continue;
    }
    // Shapes are compared by pointer, so equal meshes of two masks stay apart. Grouping neighbours
    // costs one offscreen pass and readback for the whole run instead of one per item.
    size_t end = i + 1;
    while (end < items.size() && items[end].shape == items[i].shape) ++end;
    DrawMasked(renderer, cache, items, i, end, outW, outH, batch);
    i = end;
  }
  // Leaves no clip behind for whatever is drawn next with this renderer.
  SDL_RenderSetClipRect(renderer, nullptr);

  // Runs after the items are drawn, when texts in use have an age of 0 and cannot be dropped.
  for (auto it = cache.texts.begin(); it != cache.texts.end();) {
    if (cache.frame - it->second.lastUsed > kTextCacheFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = cache.texts.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
