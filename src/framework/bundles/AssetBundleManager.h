// The bundle registry: where bundle files are looked for (hot-update
// folders first, then the shipped "ab" folder under the content root), the
// configuration that maps every asset's full path and CRC-32 to its bundle,
// the short resource paths, and the reference-counted loading and unloading
// of bundles with their dependencies. Bundles from the hot-update folders are
// used only when their detached signature verifies (HotUpdateSignature);
// others are refused and reported, and the next location is tried. Main
// thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/ResouceItem.h"
#include "platform/res/AssetBundle.h"

struct AssetBundleItem {
  std::shared_ptr<engine::AssetBundle> assetBundle;
  std::int32_t RefCount = 0;
  void Rest() {
    assetBundle.reset();
    RefCount = 0;
  }
};

class AssetBundleManager {
 public:
  static AssetBundleManager& Instance();

  // The app version text used in the hot-update folder names (a setting).
  static inline std::string AppVersion = "1.0.0";

  static inline const std::string m_ABConfigABName = "assetbundleconfig.bundle";
  static inline const std::string mPrePath1 = "Assets/GameData/";
  static inline const std::string mPrePath2 = "Assets/";

  std::string ABLoadPath() const;
  std::string updateABLoadPath() const;
  std::string dlcABLoadPath() const;

  bool LoadLocalABConfig();
  bool LoadAssetBundleConfig(const std::optional<std::vector<std::string>>& filter = std::nullopt);
  std::optional<std::string> GetAssetsPath(std::string_view path) const;
  ResouceItemPtr LoadResouceAssetBundle(std::uint32_t crc);
  std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& name);
  void ReleaseAsset(const ResouceItemPtr& item);
  void UnLoadAssetBundle(const std::string& name);
  ResouceItemPtr FindResourceItme(std::uint32_t crc) const;
  // The hot-update copy of a bundle whose signature verifies, or "".
  std::string GetUpdateFilePath(const std::string& name) const;

  static void SaveResConfig(std::string_view, const void*) {}
  // A bundle file enciphered whole in the AES file format (not used by the
  // loader, which reads the prefixed form).
  static std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::filesystem::path& path);

  // Read access for tools and tests.
  const std::map<std::uint32_t, ResouceItemPtr>& ResouceItems() const { return m_ResouceItemDic; }
  const std::map<std::string, std::string>& PathDict() const { return pathDict; }
  const AssetBundleItem* FindBundleItem(const std::string& name) const;

  // Forgets everything (tests, and the end of the application).
  void Reset();

 private:
  std::shared_ptr<engine::AssetBundle> OpenBundle(const std::string& name) const;

  std::map<std::uint32_t, ResouceItemPtr> m_ResouceItemDic;
  std::map<std::uint32_t, AssetBundleItem> m_AssetBundleItemDic;
  std::map<std::string, std::string> pathDict;
};
