// Layout and tileset files: a loader of their own type (Tiled's extensions
// beside the plain data ones) so the content keeps the editor's file names.
#include "maps/MapResources.h"

#include <memory>

#include "framework/resources/ResourceManager1.h"
#include "platform/res/AssetLoaders.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"

namespace {

void RegisterOnce() {
  static const bool registered = [] {
    engine::AssetLoaders::Register(MapResources::kAssetType, {".tmx", ".tsx", ".xml", ".bytes", ".txt"},
                                   [](engine::AssetSource& s, std::string*) -> std::shared_ptr<engine::Asset> {
                                     return std::make_shared<engine::TextAsset>(s.name, std::move(s.bytes));
                                   });
    return true;
  }();
  (void)registered;
}

}  // namespace

std::optional<std::string> MapResources::LoadText(std::string_view path) {
  RegisterOnce();
  auto asset = engine::Resources::Load(path, kAssetType);
  auto* text = dynamic_cast<engine::TextAsset*>(asset.Get());
  if (text == nullptr) return std::nullopt;
  return text->text();
}

std::optional<std::string> MapResources::LoadOverride(std::string_view path) {
  std::optional<CommonTextAsset> copy;
  if (!ResourceManager1::TryLoaclServerLoad(path, copy) || !copy) return std::nullopt;
  return copy->text;
}
