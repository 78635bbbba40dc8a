#include "platform/widgets/WidgetRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/widgets/TextMetrics.h"

namespace engine {
namespace {

constexpr int kTextCacheFrames = 120;

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int lastUsed = 0;
};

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
    it = cache.sprites.emplace(path, CachedTexture{texture, 0}).first;
  }
  it->second.lastUsed = cache.frame;
  return it->second.texture;
}

SDL_Texture* TextTexture(Cache& cache, const std::string& text, int fontSize) {
  auto key = std::make_pair(text, fontSize);
  auto it = cache.texts.find(key);
  if (it == cache.texts.end()) {
    SDL_Texture* texture = nullptr;
    if (TTF_Font* font = TextMetrics::Font(fontSize); font && !text.empty()) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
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

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void WidgetRenderer::ReleaseTextures() {
  FreeAll(TheCache());
  TheCache().renderer = nullptr;
}

void WidgetRenderer::Draw(SDL_Renderer* renderer, const UIDrawList& list) {
  if (!renderer) return;
  Cache& cache = TheCache();
  if (cache.renderer != renderer) {
    FreeAll(cache);
    cache.renderer = renderer;
  }
  ++cache.frame;
  int outW = 0, outH = 0;
  SDL_RenderGetLogicalSize(renderer, &outW, &outH);
  if (outW == 0 || outH == 0) SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const float height = static_cast<float>(outH);

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> batch;
  for (const UIDrawItem& item : list.items) {
    if (item.clip) {
      SDL_Rect clip{static_cast<int>(std::floor(item.clip->x)),
                    static_cast<int>(std::floor(height - item.clip->yMax())),
                    static_cast<int>(std::ceil(item.clip->width)), static_cast<int>(std::ceil(item.clip->height))};
      if (clip.w <= 0 || clip.h <= 0) continue;  // fully masked
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    const VertexHelper& mesh = item.mesh;
    const auto& indices = mesh.indices();
    size_t t = 0;
    while (t + 2 < indices.size()) {
      // One batch per run of triangles that sample the same texture.
      int textureIndex = mesh.vertex(indices[t]).texture;
      batch.clear();
      for (; t + 2 < indices.size() && mesh.vertex(indices[t]).texture == textureIndex; t += 3) {
        for (size_t k = 0; k < 3; ++k) {
          const UIVertex& v = mesh.vertex(indices[t + k]);
          batch.push_back(
              SDL_Vertex{SDL_FPoint{v.position.x, height - v.position.y},
                         SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                         SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
        }
      }
      SDL_Texture* texture = nullptr;
      if (textureIndex > 0 && textureIndex < static_cast<int>(mesh.textures().size())) {
        const UITexture& tex = mesh.textures()[static_cast<size_t>(textureIndex)];
        texture = tex.kind == UITexture::Kind::Sprite ? SpriteTexture(cache, tex.key)
                                                      : TextTexture(cache, tex.key, tex.fontSize);
        if (!texture && tex.kind == UITexture::Kind::TextRun) continue;  // no font: draw no box for text
      }
      SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);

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
