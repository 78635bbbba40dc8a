#include "framework/sprites/SpriteAsset.h"

#include <filesystem>
#include <utility>

#include "platform/res/AssetLoaders.h"

SpriteAsset::SpriteAsset(std::string name, std::shared_ptr<const engine::Sprite> sprite)
    : engine::Asset(kAssetType, std::move(name)), sprite_(std::move(sprite)) {}

bool SpriteAsset::PngSize(const std::vector<std::uint8_t>& b, int* width, int* height) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (b[static_cast<size_t>(i)] != kSignature[i]) return false;
  auto be = [&](size_t at) {
    return static_cast<int>((static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
                            (static_cast<uint32_t>(b[at + 2]) << 8) | b[at + 3]);
  };
  *width = be(16);
  *height = be(20);
  return *width > 0 && *height > 0;
}

void SpriteAsset::RegisterLoader() {
  engine::AssetLoaders::Register(kAssetType, {".png"},
                                 [](engine::AssetSource& source, std::string* error) -> std::shared_ptr<engine::Asset> {
                                   int w = 0, h = 0;
                                   if (!PngSize(source.bytes, &w, &h)) {
                                     if (error) *error = "not a PNG image: " + source.origin;
                                     return nullptr;
                                   }
                                   auto texture = std::make_shared<engine::Texture>();
                                   texture->name = source.name;
                                   texture->width = w;
                                   texture->height = h;
                                   texture->file = source.origin;
                                   auto sprite = std::make_shared<engine::Sprite>();
                                   sprite->name = std::filesystem::path(source.name).filename().string();
                                   sprite->texture = texture;
                                   sprite->rect = engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
                                   return std::make_shared<SpriteAsset>(source.name, std::move(sprite));
                                 });
}
