// The loaders behind Resources and AssetBundle, one per type tag: which file
// extensions the type is stored under (in search order) and how bytes become
// an asset. The engine registers its defaults on first use; other layers
// replace a tag's loader with their own asset class (a renderer's materials,
// the audio layer's clips).
//
// Default tags and extensions:
//   template            .json                             ObjectTemplate
//   text                .bytes .txt .xml .json .lua       TextAsset
//   audioclip           .wav .ogg                         DataAsset
//   sprite              .png                              DataAsset
//   spriteatlas         .json                             DataAsset
//   material            .json                             DataAsset
//   animatorcontroller  .json                             DataAsset
//
// The engine's own layers replace some of these with their classes as they
// link in: sprite (render's SpriteAsset), material (MaterialAsset),
// animatorcontroller (AnimatorControllerAsset), audioclip (AudioClipAsset).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/Asset.h"

namespace engine {

// What a loader is handed: the bytes of one file or bundle entry.
struct AssetSource {
  std::string name;       // the resource path or bundle entry name
  std::string origin;     // where it came from, for messages (file path, bundle and entry)
  std::string extension;  // with its dot, as matched
  std::vector<std::uint8_t> bytes;
};

class AssetLoaders {
 public:
  // Returns the asset, or null with the cause in `error`. Runs on the main
  // thread.
  using LoadFn = std::function<std::shared_ptr<Asset>(AssetSource& source, std::string* error)>;

  struct Loader {
    std::string type;
    std::vector<std::string> extensions;
    LoadFn load;

    // Runs `load`. When it gives nothing or throws, returns null with the
    // cause in `error` (never empty then).
    std::shared_ptr<Asset> Load(AssetSource& source, std::string* error) const;
  };

  // Adds or replaces the loader of a type tag. Assets already loaded keep
  // their class; Resources::Clear drops them.
  static void Register(std::string type, std::vector<std::string> extensions, LoadFn load);
  // The loader of a tag, or null. The pointer stays valid until the tag is
  // registered again.
  static std::shared_ptr<const Loader> Find(std::string_view type);
  // The tags whose loader accepts this extension (bundles pick by extension).
  static bool Accepts(std::string_view type, std::string_view extension);
};

}  // namespace engine
