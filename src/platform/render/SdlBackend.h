// Rasterises a DrawList into an SDL renderer: polygons and circles filled,
// polylines as strips of their width, particles as dots and sprites as
// textured quads (their colour when the image cannot be loaded). Textures
// are loaded from their files once and kept until the backend goes.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Draw(const DrawList& list);

 private:
  void FillConvex(const Vector2* pts, int count, Color color);
  void FillCircle(Vector2 centre, float radius, Color color);
  void Polyline(const Vector2* pts, int count, float width, Color color);
  void Dots(const Vector2* pts, int count, float size, Color color);
  void SpriteQuad(const DrawItem& item, const Vector2* pts);
  SDL_Texture* TextureFor(const Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;  // by file; null when it failed to load
};

}  // namespace engine
