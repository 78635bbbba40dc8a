/*
 * Registers a .png loader for the sprite tag; the inherited FromPng builds the sprite from the
 * source bytes and the loader wraps it in this class.
 */
#include "framework/sprites/SpriteAsset.h"

#include <utility>

#include "platform/res/AssetLoaders.h"

SpriteAsset::SpriteAsset(std::string name, std::shared_ptr<const engine::Sprite> sprite)
    : engine::SpriteAsset(std::move(name), std::move(sprite)) {}

void SpriteAsset::RegisterLoader() {
  engine::AssetLoaders::Register(kAssetType, {".png"},
                                 [](engine::AssetSource& source, std::string* error) -> std::shared_ptr<engine::Asset> {
                                   auto sprite = FromPng(source.name, source.origin, source.bytes, error);
                                   // A failed decode ends the load here, so the loader never
                                   // returns an asset that holds no sprite.
                                   if (!sprite) return nullptr;
                                   return std::make_shared<SpriteAsset>(source.name, std::move(sprite));
                                 });
}
