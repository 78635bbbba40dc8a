// The cache of assets served from bundles: maps a short resource path to the
// registry's full asset path, keys each loaded asset by the CRC-32 of that
// path, counts references per asset and gives the bundle references back
// when an asset is no longer referenced. Also the script-facing load
// requests (ResouceObj). A single instance; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/bundles/AssetBundleManager.h"
#include "framework/compression/Crc32.h"
#include "framework/resources/ResouceItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/res/Asset.h"

// A load request made by the scripts.
class ResouceObj {
 public:
  std::uint32_t m_Crc = 0;  // 0: the key comes from the path
  ResouceItemPtr m_ResItem;
  engine::Ref<engine::GameObject> m_CloneObj;
  bool m_bClear = true;
  std::int64_t m_Guid = 0;
  bool m_Already = false;
  bool m_SetSceneParent = false;
  std::function<void(const std::string&, ResouceObj*)> m_DealFinish;
  void Reset() { *this = ResouceObj(); }
};

class ResourceManager {
 public:
  static ResourceManager& Instance();

  using LogMessage = std::function<void(std::int32_t code, const std::string& json)>;
  LogMessage logMsgActionCB;
  std::map<std::uint32_t, ResouceItemPtr>& AssetDic() { return AssetDic_; }

  // The bundle side of ResourceManager1::Load: the cached or freshly loaded
  // asset of type T, or null.
  template <class T>
  engine::AssetRef<T> LoadResource(std::string_view path) {
    return engine::AssetCast<T>(LoadResource(path, std::string_view(T::kAssetType)));
  }
  engine::AssetRef<engine::Asset> LoadResource(std::string_view path, std::string_view type);
  ResouceObj* LoadResource(std::string_view path, ResouceObj* request);
  void PreloadRes(std::string_view path, bool isSprite);

  ResouceItemPtr GetCacheResouceItem(std::uint32_t crc, std::int32_t add);
  void CacheResource(const std::string& path, ResouceItemPtr& item, std::uint32_t crc,
                     const engine::AssetRef<engine::Asset>& obj, std::int32_t add);

  bool ReleaseResouce(const engine::AssetRef<engine::Asset>& obj, bool destroy = false);
  bool ReleaseResouce(ResouceObj* request, bool destroy = false);
  bool ReleaseResouce(std::string_view path, bool destroy = false);
  void DestoryResouceItme(const ResouceItemPtr& item, bool destroyCache = false);
  void ClearCache();

  std::int32_t IncreaseResouceRef(std::uint32_t crc, std::int32_t count = 1);
  std::int32_t IncreaseResouceRef(const ResouceObj* request, std::int32_t count = 1);
  std::int32_t DecreaseResoucerRef(std::uint32_t crc, std::int32_t count = 1);
  std::int32_t DecreaseResoucerRef(const ResouceObj* request, std::int32_t count = 1);

  std::int64_t CreatGuid() { return m_Guid++; }
  void Init(engine::Component* startMono) { m_Startmono = startMono; }
  // Reads "Assets/ResConfig/Res_Config1.json" (relative to the working
  // folder) into resDict1; false when missing or not a JSON object.
  bool LoadResConfig();
  // The sprite c of the atlas a/b/b.spriteatlas for the path a/b/c.
  // The sprite lookup inside a loaded atlas belongs to the sprite layer,
  // which sets SpriteFromAtlas; without it the answer is null.
  engine::AssetRef<engine::Asset> LoadSpriteBySpriteAtlas(std::string_view path);
  std::function<engine::AssetRef<engine::Asset>(const engine::AssetRef<engine::Asset>& atlas,
                                                const std::string& sprite)>
      SpriteFromAtlas;

  static const std::vector<std::string>& resList() { return resList_; }
  std::map<std::string, std::string> resDict1;

  // Forgets the cache (tests).
  void Reset();

 private:
  void Report(const std::string& step);
  static float Now() { return engine::Time::realtimeSinceStartup(); }

  std::int64_t m_Guid = 0;
  std::map<std::uint32_t, ResouceItemPtr> AssetDic_;
  engine::Component* m_Startmono = nullptr;
  static inline std::vector<std::string> resList_;
  static inline std::unordered_set<std::string> resSet_;
};
