// SpriteManager: the catalogue of the game's atlas names with one accessor
// per atlas, the map atlases of the current chapter style, the currency
// icons, and two small image operations. Static; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/sprites/CurrencyType.h"
#include "platform/render/Texture.h"

namespace engine {
class Image;
}

class SpriteManager {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // Currency icons in the "uicommon" atlas.
  static const std::map<CurrencyType, std::string> PropPath;
  static SpritePtr GetSprite(std::string_view atlasName, std::string_view name);
  static SpritePtr GetUICommon(std::string_view name);
  static SpritePtr GetUICommonCurrency(CurrencyType type);
  static SpritePtr GetMain(std::string_view name);
  static SpritePtr GetUIRes(std::string_view name);
  static SpritePtr GetUIShop(std::string_view name);
  static SpritePtr GetUIControl(std::string_view name);
  static SpritePtr GetUIBattle(std::string_view name);
  static SpritePtr GetBattle(std::string_view name);
  static SpritePtr GetUITech(std::string_view name);
  static SpritePtr GetSkillIcon(int32_t icon);
  // None when the skill id has no row.
  static SpritePtr GetSkillIconByID(int32_t skillId);
  static SpritePtr GetCard(int32_t number);
  static SpritePtr GetCard(std::string_view name);
  static SpritePtr GetCharUI(int32_t number);         // "cardui"
  static SpritePtr GetCharUI(std::string_view name);  // "charui"
  static SpritePtr GetEquip(int32_t equipId);
  static SpritePtr GetEquip(std::string_view name);
  static SpritePtr GetHeroIcon(int32_t number);
  static SpritePtr GetHeroIcon(std::string_view name);
  static SpritePtr GetSuperIcon(int32_t number);
  // A map sprite of the room style `style` (the run's current room's, which
  // the battle knows; empty outside a run).
  static SpritePtr GetMap(std::string_view name, std::string_view style);
  // The specific sprite when the map atlas holds it, else the unified one.
  static SpritePtr GetMapShadow(std::string_view specific, std::string_view unified, std::string_view style);

  // Two digits at least: 7 gives "07".
  static std::string getIDString(int32_t number);
  // The style's own text, "0101" for no style.
  static std::string GetStylePrefix(std::string_view style);
  static SpritePtr LoadSpriteByPath(std::string_view path);
  // The image shows the sprite at the sprite's own size.
  static void ChangeUISpirte(engine::Image* image, const SpritePtr& sprite);
};
