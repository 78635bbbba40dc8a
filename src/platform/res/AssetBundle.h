// An asset bundle: a zip file of resources, each entry one asset named by its
// path inside the zip ("game/bullet/bullet1001.json"). Loaded from a file,
// optionally from a byte offset (bundles shipped behind a prefix), or from
// bytes in memory. Assets are asked for by name and type: the name matches
// an entry's path ignoring case, with or without its extension, and the
// entry's extension must be one the type's loader takes. Any failure gives
// null with an error line. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/Asset.h"

namespace engine {

class AssetBundle {
 public:
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::uint64_t offset = 0);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The file name, or "memory".
  const std::string& name() const { return name_; }
  bool isLoaded() const { return archive_ != nullptr; }
  bool Contains(std::string_view assetName) const;
  // The entry paths, in the zip's order (folders left out).
  const std::vector<std::string>& GetAllAssetNames() const { return entries_; }

  // The same asset object for the same entry and type until unloaded.
  AssetRef<Asset> LoadAsset(std::string_view assetName, std::string_view type);
  template <class T>
  AssetRef<T> LoadAsset(std::string_view assetName) {
    return AssetCast<T>(LoadAsset(assetName, T::kAssetType));
  }

  // Closes the bundle. With `unloadAllLoadedObjects` every asset loaded from
  // it is unloaded too (handles read null); without, they stay usable.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle() = default;
  static std::shared_ptr<AssetBundle> Open(void* source, std::string name, std::string origin);
  // The entry index for a name, or -1.
  long long FindEntry(std::string_view assetName) const;

  std::string name_;
  std::string origin_;
  void* archive_ = nullptr;  // zip_t
  std::vector<std::uint8_t> memory_;
  std::vector<std::string> entries_;
  std::vector<long long> entryIndex_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
};

}  // namespace engine
