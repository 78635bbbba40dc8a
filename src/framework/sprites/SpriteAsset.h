// SpriteAsset: a whole image as a sprite resource (type tag "sprite", .png);
// the size is read from the PNG header, the pixels are loaded on first draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SpriteAsset.h"
#include "platform/render/Texture.h"

// The engine's sprite asset, so template fields of sprite type take these too.
class SpriteAsset : public engine::SpriteAsset {
 public:
  static constexpr const char* kAssetType = "sprite";

  SpriteAsset(std::string name, std::shared_ptr<const engine::Sprite> sprite);

  // Installs the loader of the tag (idempotent).
  static void RegisterLoader();
  // Width and height from a PNG header; false when the bytes are not a PNG.
  static bool PngSize(const std::vector<std::uint8_t>& bytes, int* width, int* height) {
    return engine::SpriteAsset::PngSize(bytes, width, height);
  }
};
