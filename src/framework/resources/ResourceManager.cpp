/*
 * Loads assets out of bundles and shares them through one map, AssetDic_, keyed by the CRC-32 of
 * the full path. A load takes the cached record if there is one; otherwise it asks
 * AssetBundleManager for the record, loads the asset and passes both to CacheResource, which
 * stores the record and adds a reference. ReleaseResouce lowers the count and hands the record to
 * DestoryResouceItme, which drops it once the count is below one. DecreaseResoucerRef just lowers
 * the count and leaves such entries to ClearCache.
 */
#include "framework/resources/ResourceManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/res/Resources.h"

ResourceManager& ResourceManager::Instance() {
  static ResourceManager instance;
  return instance;
}

// Drops the records without calling ReleaseAsset, so bundle references are not given back here.
// The static resList_ and resSet_ keep their paths.
void ResourceManager::Reset() {
  AssetDic_.clear();
  m_Guid = 0;
  logMsgActionCB = nullptr;
  SpriteFromAtlas = nullptr;
  resDict1.clear();
}

void ResourceManager::Report(const std::string& step) {
  if (!logMsgActionCB) return;
  nlohmann::ordered_json j;
  j["eventName"] = "CacheResource";
  j["step"] = step;
  logMsgActionCB(8018, j.dump());
}

// A hit counts as a use: it changes the count by add and renews the last-use time. A miss returns
// null and changes nothing.
ResouceItemPtr ResourceManager::GetCacheResouceItem(std::uint32_t crc, std::int32_t add) {
  auto it = AssetDic_.find(crc);
  if (it == AssetDic_.end()) return nullptr;
  it->second->SetRefCount(it->second->RefCount() + add);
  it->second->m_LastUseTime = Now();
  return it->second;
}

// Stores a loaded asset under the record's own m_Crc; the CRC argument is ignored. A null record
// or asset is reported and leaves the map as it was, so a failed load can be passed in too.
void ResourceManager::CacheResource(const std::string& path, ResouceItemPtr& item, std::uint32_t,
                                    const engine::AssetRef<engine::Asset>& obj, std::int32_t add) {
  if (!item) {
    Report("ResouceItem is null, path: " + path);
    return;
  }
  if (!obj) {
    Report("ResouceLoad Fail, path: " + path);
    return;
  }
  item->m_Obj = obj;
  item->m_Guid = obj->GetInstanceID();
  item->m_LastUseTime = Now();
  item->SetRefCount(item->RefCount() + add);
  AssetDic_[item->m_Crc] = item;
}

engine::AssetRef<engine::Asset> ResourceManager::LoadResource(std::string_view path, std::string_view type) {
  auto full = AssetBundleManager::Instance().GetAssetsPath(path);
  if (!full || full->empty()) return nullptr;
  const std::uint32_t crc = Crc32::GetCrc32(*full);
  if (ResouceItemPtr cached = GetCacheResouceItem(crc, 1))
    return cached->m_Obj && cached->m_Obj->type() == type ? cached->m_Obj : nullptr;
  ResouceItemPtr item = AssetBundleManager::Instance().LoadResouceAssetBundle(crc);
  engine::AssetRef<engine::Asset> obj;
  if (item && item->m_AssetBundle) {
    // The record may already hold its asset, since registry and cache share record objects.
    // Reusing it keeps the instance ID that ReleaseResouce searches for.
    if (item->m_Obj)
      obj = item->m_Obj->type() == type ? item->m_Obj : nullptr;
    else
      obj = item->m_AssetBundle->LoadAsset(item->m_AssetName, type);
  }
  CacheResource(*full, item, crc, obj, 1);
  // A failed load keeps no record, so the bundle references it took are
  // given back at once instead of holding the bundles for good.
  if (item && !obj) AssetBundleManager::Instance().ReleaseAsset(item);
  return obj;
}

ResouceObj* ResourceManager::LoadResource(std::string_view path, ResouceObj* request) {
  if (resSet_.insert(std::string(path)).second) {
    resList_.emplace_back(path);
    AssetBundleManager::SaveResConfig("resConfig2.json", &resList_);
  }
  if (request == nullptr) return nullptr;
  // A path that the registry cannot map, or maps to an empty string, stands for itself, so the
  // built-in resources can still be tried with it.
  std::string full = AssetBundleManager::Instance().GetAssetsPath(path).value_or(std::string(path));
  if (full.empty()) full = std::string(path);
  const std::uint32_t crc = request->m_Crc != 0 ? request->m_Crc : Crc32::GetCrc32(full);
  if (ResouceItemPtr cached = GetCacheResouceItem(crc, 1)) {
    request->m_ResItem = cached;
    return request;
  }
  engine::Log::Info("LoadResourceAssetBundle " + full + " in AssetBundleConfig");
  ResouceItemPtr item = AssetBundleManager::Instance().LoadResouceAssetBundle(crc);
  engine::AssetRef<engine::Asset> obj;
  if (item && item->m_AssetBundle) {
    obj = item->m_Obj;
    if (!obj) {
      // Untyped: the first type whose loader takes the entry.
      for (const char* t : {"template", "text", "sprite", "audioclip", "material", "spriteatlas"})
        if ((obj = item->m_AssetBundle->LoadAsset(item->m_AssetName, t))) break;
    }
  } else {
    // Without a bundle the record is given back and a fresh one takes its place, so an asset from
    // engine::Resources is cached under the same CRC without being written into the registry's
    // record.
    if (item) AssetBundleManager::Instance().ReleaseAsset(item);
    item = std::make_shared<ResouceItem>();
    item->m_Crc = crc;
    obj = engine::Resources::Load(full, "template");
    if (!obj) {
      engine::Log::Info("ResouceObj LoadResource fail " + full + " in AssetBundleConfig");
      for (const char* t : {"text", "sprite", "audioclip", "material", "spriteatlas"})
        if ((obj = engine::Resources::Load(full, t))) break;
    }
  }
  CacheResource(full, item, crc, obj, 1);
  // The request gets its record even when nothing was loaded; m_ResItem->m_Obj is then null, so a
  // non-null return is no proof of success. A cache hit returns earlier and leaves m_Clear
  // unchanged.
  request->m_ResItem = item;
  item->m_Clear = request->m_bClear;
  return request;
}

void ResourceManager::PreloadRes(std::string_view path, bool isSprite) {
  engine::Log::Info("AssetBundle ResourceManager PreloadRes path:" + std::string(path));
  if (path.empty()) return;
  // The path is hashed as given, without GetAssetsPath, so it has to be the full asset path
  // already.
  const std::uint32_t crc = Crc32::GetCrc32(path);
  if (AssetDic_.count(crc)) return;
  ResouceItemPtr item = AssetBundleManager::Instance().LoadResouceAssetBundle(crc);
  if (!item) {
    CacheResource(std::string(path), item, crc, nullptr, 1);
    return;
  }
  engine::AssetRef<engine::Asset> obj;
  if (item->m_AssetBundle) {
    obj = item->m_Obj;
    if (!obj && isSprite) obj = item->m_AssetBundle->LoadAsset(item->m_AssetName, "sprite");
    if (!obj && !isSprite)
      for (const char* t : {"template", "text", "sprite", "audioclip", "material", "spriteatlas"})
        if ((obj = item->m_AssetBundle->LoadAsset(item->m_AssetName, t))) break;
  }
  CacheResource(std::string(path), item, crc, obj, 1);
  if (!obj) {
    AssetBundleManager::Instance().ReleaseAsset(item);
    return;
  }
  item->m_Clear = false;
  ReleaseResouce(obj);
}

bool ResourceManager::ReleaseResouce(const engine::AssetRef<engine::Asset>& obj, bool) {
  if (!obj) return false;
  // The asset carries no key, so every entry is compared by instance ID.
  ResouceItemPtr found;
  for (auto& [crc, item] : AssetDic_)
    if (item->m_Guid == obj->GetInstanceID()) found = item;
  if (!found) {
    engine::Log::Error("AssetDic里不存在改资源：" + obj->name() + "  可能释放了多次");
    return false;
  }
  found->SetRefCount(found->RefCount() - 1);
  DestoryResouceItme(found);
  return true;
}

bool ResourceManager::ReleaseResouce(ResouceObj* request, bool) {
  if (request == nullptr) return false;
  auto it = AssetDic_.find(request->m_Crc);
  if (it == AssetDic_.end()) {
    engine::GameObject* clone = request->m_CloneObj.Get();
    engine::Log::Error("AssetDic里不存在改资源：" + (clone ? clone->name() : std::string()) + "  可能释放了多次");
    if (clone) engine::Destroy(clone);
    return false;
  }
  if (engine::GameObject* clone = request->m_CloneObj.Get()) engine::Destroy(clone);
  // This copy keeps the record alive: DestoryResouceItme takes a reference and erases the map
  // entry, so passing it->second itself would leave that reference dangling.
  ResouceItemPtr item = it->second;
  item->SetRefCount(item->RefCount() - 1);
  DestoryResouceItme(item);
  return true;
}

bool ResourceManager::ReleaseResouce(std::string_view path, bool) {
  auto full = AssetBundleManager::Instance().GetAssetsPath(path);
  if (!full || full->empty()) return false;
  auto it = AssetDic_.find(Crc32::GetCrc32(*full));
  if (it == AssetDic_.end()) {
    engine::Log::Error("AssetDic里不存在改资源：" + *full + "  可能释放了多次");
    return false;
  }
  ResouceItemPtr item = it->second;
  item->SetRefCount(item->RefCount() - 1);
  DestoryResouceItme(item);
  return true;
}

void ResourceManager::DestoryResouceItme(const ResouceItemPtr& item, bool) {
  if (!item || item->RefCount() >= 1) return;
  // The map must still hold this very record. One already removed, or replaced under the same CRC,
  // is left alone, so its bundles are not released twice.
  auto it = AssetDic_.find(item->m_Crc);
  if (it == AssetDic_.end() || it->second != item) return;
  AssetDic_.erase(it);
  AssetBundleManager::Instance().ReleaseAsset(item);
  item->m_Obj = nullptr;
}

void ResourceManager::ClearCache() {
  // Entries are collected first because erasing inside the loop would invalidate the iterator in
  // use. Entries with m_Clear false stay even at zero references.
  std::vector<ResouceItemPtr> drop;
  for (auto& [crc, item] : AssetDic_)
    if (item->m_Clear && item->RefCount() < 1) drop.push_back(item);
  for (const ResouceItemPtr& item : drop) DestoryResouceItme(item);
}

std::int32_t ResourceManager::IncreaseResouceRef(std::uint32_t crc, std::int32_t count) {
  auto it = AssetDic_.find(crc);
  if (it == AssetDic_.end()) return 0;
  it->second->SetRefCount(it->second->RefCount() + count);
  it->second->m_LastUseTime = Now();
  return it->second->RefCount();
}

std::int32_t ResourceManager::IncreaseResouceRef(const ResouceObj* request, std::int32_t count) {
  return request ? IncreaseResouceRef(request->m_Crc, count) : 0;
}

// Lowers the count without dropping the entry at zero; ClearCache or a later ReleaseResouce does
// that. An uncached CRC also answers 0.
std::int32_t ResourceManager::DecreaseResoucerRef(std::uint32_t crc, std::int32_t count) {
  auto it = AssetDic_.find(crc);
  if (it == AssetDic_.end()) return 0;
  it->second->SetRefCount(it->second->RefCount() - count);
  return it->second->RefCount();
}

std::int32_t ResourceManager::DecreaseResoucerRef(const ResouceObj* request, std::int32_t count) {
  return request ? DecreaseResoucerRef(request->m_Crc, count) : 0;
}

bool ResourceManager::LoadResConfig() {
  const std::optional<std::string> text = engine::FileIO::ReadText("Assets/ResConfig/Res_Config1.json");
  if (!text) {
    engine::Log::Error("LoadResConfig: Assets/ResConfig/Res_Config1.json not found");
    return false;
  }
  // With exceptions off, broken JSON gives a discarded value, which is not an object either and
  // ends in the same error.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("LoadResConfig: Res_Config1.json is not a JSON object");
    return false;
  }
  // Values are kept as JSON text, so a string keeps its quotes and a nested object stays unparsed.
  // Existing keys are overwritten, others stay.
  for (auto it = json.begin(); it != json.end(); ++it) resDict1[it.key()] = it.value().dump();
  return true;
}

engine::AssetRef<engine::Asset> ResourceManager::LoadSpriteBySpriteAtlas(std::string_view path) {
  const std::string p(path);
  // For ui/icons/star.png the folder is ui/icons, the sprite star and the last folder icons, which
  // gives the atlas ui/icons/icons.spriteatlas.
  const std::size_t slash = p.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash);
  std::string sprite = slash == std::string::npos ? p : p.substr(slash + 1);
  if (auto dot = sprite.rfind('.'); dot != std::string::npos) sprite.resize(dot);
  const std::string last = folder.substr(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
  const std::string atlasPath = folder + "/" + last + ".spriteatlas";
  auto atlas = LoadResource(atlasPath, "spriteatlas");
  if (!atlas) {
    engine::Log::Error("不存在该图集：" + atlasPath);
    return nullptr;
  }
  return SpriteFromAtlas ? SpriteFromAtlas(atlas, sprite) : nullptr;
}
