/*
 * Turns the bytes of a PNG file into a sprite covering the whole image, without decoding any
 * pixels. The loader registered here passes a source to FromPng, which takes the size from PngSize
 * and builds the texture and sprite, and wraps the result in a SpriteAsset. A failure travels back
 * as null with the reason in *error.
 */
#include "platform/render/SpriteAsset.h"

#include <filesystem>
#include <utility>

#include "platform/res/AssetLoaders.h"

namespace engine {

SpriteAsset::SpriteAsset(std::string name, std::shared_ptr<const Sprite> sprite)
    : Asset(kAssetType, std::move(name)), sprite_(std::move(sprite)) {}

bool SpriteAsset::PngSize(const std::vector<std::uint8_t>& b, int* width, int* height) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width and height at 4 each make
  // 24.
  if (b.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (b[static_cast<size_t>(i)] != kSignature[i]) return false;
  // PNG stores integers big-endian: 00 00 01 2C reads as 300.
  auto be = [&](size_t at) {
    return static_cast<int>((static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
                            (static_cast<uint32_t>(b[at + 2]) << 8) | b[at + 3]);
  };
  *width = be(16);
  *height = be(20);
  // A size with its top bit set turns negative as an int and is rejected here along with zero.
  return *width > 0 && *height > 0;
}

std::shared_ptr<Sprite> SpriteAsset::FromPng(const std::string& name, const std::string& file,
                                             const std::vector<std::uint8_t>& bytes, std::string* error) {
  int w = 0, h = 0;
  if (!PngSize(bytes, &w, &h)) {
    if (error) *error = "not a PNG image: " + file;
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = w;
  texture->height = h;
  texture->file = file;
  auto sprite = std::make_shared<Sprite>();
  // The sprite takes the last path component, "star" for "ui/star"; the texture keeps the full
  // name.
  sprite->name = std::filesystem::path(name).filename().string();
  sprite->texture = std::move(texture);
  sprite->rect = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  return sprite;
}

void SpriteAsset::RegisterLoader() {
  AssetLoaders::Register(kAssetType, {".png"}, [](AssetSource& source, std::string* error) -> std::shared_ptr<Asset> {
    auto sprite = FromPng(source.name, source.origin, source.bytes, error);
    if (!sprite) return nullptr;
    return std::make_shared<SpriteAsset>(source.name, std::move(sprite));
  });
}

namespace {
const bool kSpriteAssetRegistered = (SpriteAsset::RegisterLoader(), true);
}  // namespace

}  // namespace engine
