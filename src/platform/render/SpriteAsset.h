// A whole image as a sprite resource (type tag "sprite", .png): the size is
// read from the PNG header and the pixels are loaded on first draw. Template
// fields of sprite type name one by resource path. Another layer may replace
// the tag's loader with a class of its own derived from this one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/res/Asset.h"
#include "platform/res/AssetFieldCodec.h"

namespace engine {

class SpriteAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "sprite";

  SpriteAsset(std::string name, std::shared_ptr<const Sprite> sprite);
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }

  // Width and height from a PNG header; false when the bytes are not a PNG.
  static bool PngSize(const std::vector<std::uint8_t>& bytes, int* width, int* height);
  // The sprite of a whole PNG file (`file` is where the pixels are read from).
  static std::shared_ptr<Sprite> FromPng(const std::string& name, const std::string& file,
                                         const std::vector<std::uint8_t>& bytes, std::string* error);
  // Installs the engine's loader of the tag (done on start-up; idempotent).
  static void RegisterLoader();

 private:
  std::shared_ptr<const Sprite> sprite_;
};

template <>
struct AssetPayload<Sprite> {
  using AssetType = SpriteAsset;
  static std::shared_ptr<const Sprite> Of(const SpriteAsset& a) { return a.sprite(); }
  static std::string NameOf(const Sprite& s) { return s.name; }
};

}  // namespace engine
