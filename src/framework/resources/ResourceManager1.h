// The one front end through which the game loads its assets by resource
// path: the bundles first (through the asset cache), then the resources
// under the content root. Beside it the local override folder that data
// files are read from before any packaged copy, the development override
// package download (off unless DevDownloadEnabled is set; never blocks a
// frame), and a few file operations for the scripts, all confined to the
// data folder. Static members only; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/crypto/Bytes.h"
#include "framework/resources/CommonTextAsset.h"
#include "framework/resources/ResourceManager.h"
#include "platform/res/Resources.h"

#include <map>

class ResourceManager1 {
 public:
  // Settings of the development package download.
  static inline bool DevDownloadEnabled = false;
  static inline std::string DevServerAddress;

  template <class T>
  static engine::AssetRef<T> Load(std::string_view path) {
    Remember(path);
    if (UsingAssetBundle_) {
      auto fromBundle = ResourceManager::Instance().LoadResource<T>(path);
      if (fromBundle) return fromBundle;
    }
    engine::AssetRef<T> other;
    if (TryADBLoad<T>(path, other)) return other;
    engine::AssetRef<T> loaded = engine::Resources::Load<T>(path);
    if (!loaded) ReportMissing(path, T::kAssetType);
    return loaded;
  }
  // Whether Load would find the path (in a bundle in use, or under the
  // content root), without reporting a miss; from the content only without
  // reading the file.
  template <class T>
  static bool Exists(std::string_view path) {
    if (UsingAssetBundle_ && ResourceManager::Instance().LoadResource<T>(path)) return true;
    return engine::Resources::Exists<T>(path);
  }
  template <class T>
  static bool TryLoad(std::string_view path, engine::AssetRef<T>& out) {
    out = engine::Resources::Load<T>(path);
    return static_cast<bool>(out);
  }
  static bool TryLoad(std::string_view path);

  // The override file of a path (".xml" before ".bytes").
  static bool TryLoaclServerLoad(std::string_view path, std::optional<CommonTextAsset>& out);
  // A data file in the documented order: override ".xml", override
  // ".bytes", bundles, built-in resources. The table registry's source.
  static std::optional<crypto::Bytes> LoadDataFile(const std::string& path);

  static void UnloadUnused();
  static void ClearPool();
  static void Release(const engine::AssetRef<engine::Asset>& asset);
  static void UnloadBundleAsset(const engine::AssetRef<engine::Asset>&) {}
  static void SetUsingAssetBundle(bool on) { UsingAssetBundle_ = on; }
  static bool GetUsingAssetBundle() { return UsingAssetBundle_; }
  // Starts the periodic atlas release; the sprite layer sets OnInit.
  static void Init();
  static inline std::function<void()> OnInit;
  static bool LoadResConfig();

  // Starts the development package download (when enabled); the transfer
  // runs with the frame loop and unpacks into the override folder when done.
  // False when disabled or already running.
  static bool DownloadLocalZipFile(std::string_view userName);
  static bool DownloadRunning();

  static std::optional<crypto::Bytes> readBytesFromFile(std::string_view path);
  static std::string RemoveNullCharacters(std::string_view text);
  static void LoadAnsyc(std::string_view path);

  static std::string LocalServerLoadPath();
  static std::string TempDownloadPath();

  static const std::vector<std::string>& resList() { return resList_; }
  static inline std::map<std::string, std::string> resDict1;

  // Forgets the remembered paths and settings (tests).
  static void Reset();

 private:
  template <class T>
  static bool TryADBLoad(std::string_view, engine::AssetRef<T>&) {
    return false;
  }
  static void Remember(std::string_view path);
  // One warning per path that the game asked for and the content
  // does not hold, however often it is asked for.
  static void ReportMissing(std::string_view path, std::string_view type);

  // Set members looked up by a view of the path, without a copy.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  static inline bool UsingAssetBundle_ = true;
  static inline std::vector<std::string> resList_;
  static inline std::unordered_set<std::string, PathHash, std::equal_to<>> resSet_;
  static inline std::unordered_set<std::string, PathHash, std::equal_to<>> reportedMissing_;
};
