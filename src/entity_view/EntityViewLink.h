// The entity view's narrow link to the subsystems it calls that land beside
// it: the bullets (the challenge's bombs), the room map, the body textures
// and the report of faults. Each hook has a safe default; the subsystems
// fill them when they install. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/MathTypes.h"

class MapCreator;
namespace engine {
struct Texture;
class AnimatorController;
}  // namespace engine

class EntityViewLink {
 public:
  struct Hooks {
    // Fires a bullet of the weapon-table id with no shooter at the point,
    // heading in degrees, no target, search size 1 and the given attack.
    // False when none was made; by default none is.
    std::function<bool(int32_t weaponId, engine::Vector3 pos, float heading, int64_t attack)> CreateBullet;
    // The running room's map builder; by default the one the maps' link
    // names.
    std::function<MapCreator*()> Map;
    // A body texture by resource path ("Game/ModelsTexture/x"); by default
    // the sprite resource of that path through the loading front end. None
    // when missing.
    std::function<std::shared_ptr<const engine::Texture>(std::string_view path)> LoadTexture;
    // An animator controller by resource path; by default the resource of
    // that path. None when missing.
    std::function<std::shared_ptr<const engine::AnimatorController>(std::string_view path)> LoadAnimatorController;
    // An error report (tag, message); by default the platform services'
    // report.
    std::function<void(std::string_view tag, std::string_view message)> Report;
  };
  static Hooks& Get();
  static void Reset();
};
