// An asynchronous load started by Resources::LoadAsync. It completes a fixed
// number of frames after the frame it was asked in (Resources::SetAsyncFrames,
// default 1), during that frame's Update phase; then isDone() is true, asset()
// holds the result (null when the load failed) and the completion callbacks
// run once, in the order they were added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/res/Asset.h"

namespace engine {

class ResourceRequest {
 public:
  using Callback = std::function<void(ResourceRequest&)>;

  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  const AssetRef<Asset>& asset() const { return asset_; }
  template <class T>
  AssetRef<T> assetAs() const {
    return AssetCast<T>(asset_);
  }
  const std::string& path() const { return path_; }
  const std::string& type() const { return type_; }

  // Adds a callback for completion; added after completion it runs at once.
  void OnCompleted(Callback callback);

 private:
  friend class Resources;
  std::string path_;
  std::string type_;
  long long dueFrame_ = 0;
  bool done_ = false;
  AssetRef<Asset> asset_;
  std::vector<Callback> callbacks_;
};

}  // namespace engine
