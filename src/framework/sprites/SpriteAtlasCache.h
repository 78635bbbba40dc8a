// SpriteAtlasCache: the resource front end's cache of loaded sprite atlases,
// answering a sprite by atlas name and sprite name, reporting missing ones to
// the crash-report hub, and releasing one atlas unused for five minutes at
// each tick of a 33 s real-time sweep. Static; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sprites/ZekSpriteAtlas.h"
#include "platform/core/Component.h"
#include "platform/render/Texture.h"

class SpriteAtlasCache {
 public:
  static constexpr float kSweepInterval = 33.0f;
  static constexpr float kUnusedSeconds = 300.0f;

  struct ResourceData {
    engine::AssetRef<Zek::ZekSpriteAtlas> atlas;
    float time = 0;  // real seconds since start-up at the last use
  };
  // Entries in the order they were first requested.
  static inline std::vector<std::pair<std::string, ResourceData>> mAtlasList;

  // key: the atlas resource path. A missing atlas stays cached as none and is
  // loaded again on the next request.
  static engine::AssetRef<Zek::ZekSpriteAtlas> GetAtlas(const std::string& key);
  static std::shared_ptr<const engine::Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
  static bool TryFindSprite(std::string_view atlasName, std::string_view spriteName);
  // "Atlas/" + the lower-cased atlas name.
  static std::string AtlasPath(std::string_view atlasName);

  // Starts the release sweep (ResourceManager1::Init calls it once set up).
  static void Init();
  // One sweep tick: drops the first live entry unused for over five minutes.
  static void Sweep();
  static void Reset();
  // Installs the atlas and sprite loaders (again) and hooks Init into
  // ResourceManager1::Init. The first atlas request installs the loaders too.
  static void Install();
  // Installs the atlas and sprite loaders once.
  static void EnsureLoaders();

 private:
  static ResourceData* Find(const std::string& key);
};

// Runs the sweep on real time, whatever the time scale and pause.
class AtlasReleaseSweep : public engine::Component {
 public:
  void Update() override;

 private:
  float elapsed_ = 0;
};
