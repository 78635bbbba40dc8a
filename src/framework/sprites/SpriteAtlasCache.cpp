/*
 * Answers sprite requests from a list of atlases keyed by resource path. GetSprite and
 * TryFindSprite build the key with AtlasPath, GetAtlas finds or loads the entry and stamps its
 * time, and the atlas then looks up the sprite. Install hooks Init into the resource manager, and
 * Init creates the object whose component calls Sweep to drop stale entries. The list, the path
 * buffer, the sweep object and the loader flag are shared without a lock.
 */
#include "framework/sprites/SpriteAtlasCache.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/SpriteAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Shared path builder; main thread only.
std::string strTemp;
engine::Ref<engine::GameObject> sweepObject;
bool loadersInstalled = false;
}  // namespace

// GetAtlas calls this before anything else, so the atlas loader is registered before its first
// load.
void SpriteAtlasCache::EnsureLoaders() {
  if (loadersInstalled) return;
  loadersInstalled = true;
  Zek::ZekSpriteAtlas::RegisterLoader();
  SpriteAsset::RegisterLoader();
}

std::string SpriteAtlasCache::AtlasPath(std::string_view atlasName) {
  std::string lower(atlasName);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The result is a copy of the buffer, so a caller's key survives later calls. "Battle" gives
  // "Atlas/battle".
  strTemp = fmt::format("{0}/{1}", "Atlas", lower);
  return strTemp;
}

// The pointer leads into the vector and holds only until an entry is added or erased.
SpriteAtlasCache::ResourceData* SpriteAtlasCache::Find(const std::string& key) {
  for (auto& [k, data] : mAtlasList)
    if (k == key) return &data;
  return nullptr;
}

engine::AssetRef<Zek::ZekSpriteAtlas> SpriteAtlasCache::GetAtlas(const std::string& key) {
  EnsureLoaders();
  const float now = engine::Time::realtimeSinceStartup();
  if (ResourceData* data = Find(key)) {
    // An entry whose earlier load failed is tried again in place, so repeated failures add no
    // second entry for the key.
    if (!data->atlas) data->atlas = ResourceManager1::Load<Zek::ZekSpriteAtlas>(key);
    data->time = now;
    return data->atlas;
  }
  mAtlasList.emplace_back(key, ResourceData{ResourceManager1::Load<Zek::ZekSpriteAtlas>(key), now});
  return mAtlasList.back().second.atlas;
}

std::shared_ptr<const engine::Sprite> SpriteAtlasCache::GetSprite(std::string_view atlasName,
                                                                  std::string_view spriteName) {
  const std::string key = AtlasPath(atlasName);
  auto atlas = GetAtlas(key);
  if (!atlas)
    Zek::link::SdkManager::Bugly_Report("ResourceManager.GetSprite", fmt::format("GetAtlas[{0}] is not found!", key));
  if (atlas) return atlas->GetSprite(spriteName);
  Zek::link::SdkManager::Bugly_Report("ResourceManager.GetSprite",
                                      fmt::format("GetAtlas[{0}] try sprite:{1} is not found!", key, spriteName));
  if (spriteName != "element1201")
    Zek::link::SdkManager::Bugly_Report("ResourceManager.GetSprite",
                                        fmt::format("GetAtlas[{0}] sprite:{1} is not found!", key, spriteName));
  return nullptr;
}

// A probe loads the atlas and renews its time just as GetSprite does, but sends no report when
// nothing is found.
bool SpriteAtlasCache::TryFindSprite(std::string_view atlasName, std::string_view spriteName) {
  auto atlas = GetAtlas(AtlasPath(atlasName));
  return atlas && atlas->GetSprite(spriteName) != nullptr;
}

void SpriteAtlasCache::Init() {
  // The handle turns null once the object is destroyed, so a later Init can create a new sweep
  // while a live one is never doubled.
  if (sweepObject) return;
  sweepObject = engine::GameObject::Create("AtlasReleaseSweep");
  sweepObject->AddComponent<AtlasReleaseSweep>();
}

void SpriteAtlasCache::Sweep() {
  const float now = engine::Time::realtimeSinceStartup();
  for (auto it = mAtlasList.begin(); it != mAtlasList.end(); ++it) {
    // Entries without an atlas are passed over. One last used at 100 s stays at exactly 400 s and
    // can go at the first tick after that. Erasing invalidates the iterator, hence the return
    // right behind it.
    if (now - it->second.time > kUnusedSeconds && it->second.atlas) {
      // The asset itself is left to the unloading of unreferenced assets.
      mAtlasList.erase(it);
      return;
    }
  }
}

// The loader flag and the OnInit hook are left as they are, so a later Init starts a sweep again
// without another Install.
void SpriteAtlasCache::Reset() {
  mAtlasList.clear();
  if (engine::GameObject* obj = sweepObject.Get()) engine::DestroyImmediate(obj);
  sweepObject = nullptr;
}

void SpriteAtlasCache::Install() {
  // Clearing the flag makes EnsureLoaders register again even when an earlier request has already
  // done so.
  loadersInstalled = false;
  EnsureLoaders();
  ResourceManager1::OnInit = [] { Init(); };
}

void AtlasReleaseSweep::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  // The remainder is carried over, so ticks do not drift. With 70 s gathered, the sweep runs twice
  // and 4 s stay for the next frame.
  while (elapsed_ >= SpriteAtlasCache::kSweepInterval) {
    elapsed_ -= SpriteAtlasCache::kSweepInterval;
    SpriteAtlasCache::Sweep();
  }
}
