// Resources by path under the content root. A resource path is '/'-separated,
// relative to the root and without extension ("Game/Bullet/Bullet1001"); the
// type tag decides the extensions tried, in order (see AssetLoaders.h), and
// the first existing file is loaded. Loaded assets are cached per type and
// path until unloaded. A missing resource gives null without a message; a
// refused path ("..", absolute, backslash, NUL, or one that leads outside the
// root) gives null with one error line; a file that fails to load is
// reported once per cause and gives null. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/Asset.h"
#include "platform/res/ResourceRequest.h"

namespace engine {

class Resources {
 public:
  // The folder resources are read from (the app's --content, default
  // "content"). Changing it (or setting it again: a content reload) drops
  // every cached asset and every remembered missing file.
  static void SetContentRoot(const std::filesystem::path& root);
  static std::filesystem::path ContentRoot();
  // A second folder searched after the content root for what the root does
  // not hold (setting the content root clears it); every path is resolved
  // inside the folder it is found in. Drops the cache as a new root does.
  static void SetFallbackRoot(const std::filesystem::path& root);

  static AssetRef<Asset> Load(std::string_view path, std::string_view type);
  template <class T>
  static AssetRef<T> Load(std::string_view path) {
    return AssetCast<T>(Load(path, T::kAssetType));
  }

  // Whether the content holds a file of the type at the path (cached, or
  // found under one of the type's extensions), without reading it. A refused
  // path or an unknown type answers false, silently.
  static bool Exists(std::string_view path, std::string_view type);
  template <class T>
  static bool Exists(std::string_view path) {
    return Exists(path, T::kAssetType);
  }

  // Starts a load that completes after the configured number of frames.
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::string_view type);
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    return LoadAsync(path, T::kAssetType);
  }
  static void SetAsyncFrames(int frames);
  static int AsyncFrames();

  // Unloads one asset: it leaves the cache and every handle to it reads null.
  // The next Load reads the file again.
  static void Unload(const AssetRef<Asset>& asset);
  // Unloads every cached asset that nothing outside the cache holds a handle
  // to. Returns how many went.
  static int UnloadUnusedAssets();
  // Unloads everything and forgets pending requests, given reports and
  // remembered missing files.
  static void Clear();
  // Forgets pending requests (they never complete).
  static void DropPending();

  // Completes the asynchronous requests that are due. Called once per frame
  // by the resources engine system in the Update phase; `frame` is the
  // engine's frame count.
  static void Poll(long long frame);
  // The frame count new requests are stamped with; by default the frame last
  // given to Poll. The engine system points it at the engine's clock.
  static void SetFrameSource(std::function<long long()> source);

  static int CachedCount();
  // What was asked for and is not in the content, as "type path" in order;
  // each is told once as an info line when first missed, and forgotten with
  // the content root (a reload) or Clear.
  static std::vector<std::string> Missing();
};

}  // namespace engine
