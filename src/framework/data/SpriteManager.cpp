/*
 * Turns a request such as a currency type, a skill id or a map style into an atlas name and a
 * sprite name, and resolves the pair through SpriteAtlasCache. The atlas accessors all end in
 * GetSprite, and numeric ids become plain decimal sprite names on the way. LoadSpriteByPath goes
 * round the atlases and loads a SpriteAsset through ResourceManager1 instead. The only data held
 * here is the constant currency table, so the accessors can be called in any order.
 */
#include "framework/data/SpriteManager.h"

#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/SpriteAsset.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"

// Scripts read this table too, through the "PropPath" property of the Lua binding, so a changed
// name or key reaches them as well. A currency type without an entry is drawn with the gold icon
// by GetUICommonCurrency.
const std::map<CurrencyType, std::string> SpriteManager::PropPath = {
    {CurrencyType::Gold, "Currency_Gold"},
    {CurrencyType::Diamond, "Currency_Diamond"},
    {CurrencyType::Key, "Currency_Key"},
    {CurrencyType::Free_Ad, "Currency_AdRemove"},
    {CurrencyType::DiamondBoxNormal, "Currency_DiamondBoxNormal"},
    {CurrencyType::DiamondBoxLarge, "Currency_DiamondBoxLarge"},
    {CurrencyType::Equip_Random_Quality_3, "Currency_Equip_Random_Quality_3"},
    {CurrencyType::Equip_Random_Quality_4, "Currency_Equip_Random_Quality_4"},
    {CurrencyType::Equip_Random_Quality_5, "Currency_Equip_Random_Quality_5"},
    {CurrencyType::Equip_Random_Quality_6, "Currency_Equip_Random_Quality_6"},
    {CurrencyType::Equip_Random_Quality_7, "Currency_Equip_Random_Quality_7"},
    {CurrencyType::EquipExp_Random, "Currency_EquipExp_Random"},
};

using SpritePtr = SpriteManager::SpritePtr;

SpritePtr SpriteManager::GetSprite(std::string_view atlasName, std::string_view name) {
  return SpriteAtlasCache::GetSprite(atlasName, name);
}

SpritePtr SpriteManager::GetUICommon(std::string_view name) { return GetSprite("uicommon", name); }

// The name starts as the gold icon and is replaced only when the table knows the type, so an
// unlisted currency is reported but still asks the atlas for a real icon name.
SpritePtr SpriteManager::GetUICommonCurrency(CurrencyType type) {
  std::string name = "Currency_Gold";
  auto it = PropPath.find(type);
  if (it != PropPath.end()) {
    name = it->second;
  } else {
    Zek::link::SdkManager::Bugly_Report("SpriteManager",
                                        "GetUICommonCurrency[" + CurrencyTypeName(type) + "] is not in PropPath");
  }
  return GetUICommon(name);
}

SpritePtr SpriteManager::GetMain(std::string_view name) { return GetSprite("mainui", name); }
SpritePtr SpriteManager::GetUIRes(std::string_view name) { return GetSprite("uires", name); }
SpritePtr SpriteManager::GetUIShop(std::string_view name) { return GetSprite("uishop", name); }
SpritePtr SpriteManager::GetUIControl(std::string_view name) { return GetSprite("uicontrol", name); }
SpritePtr SpriteManager::GetUIBattle(std::string_view name) { return GetSprite("uibattle", name); }
SpritePtr SpriteManager::GetBattle(std::string_view name) { return GetSprite("battleuis", name); }
SpritePtr SpriteManager::GetUITech(std::string_view name) { return GetSprite("uitech", name); }
// The number is not padded: icon 7 looks up "7", not the "07" that getIDString would give. The
// other numeric accessors build their names the same way.
SpritePtr SpriteManager::GetSkillIcon(int32_t icon) { return GetSprite("skillicon", std::to_string(icon)); }

// Goes from skill id to table row to icon number: a row whose SkillIcon is 12 gives sprite "12" of
// "skillicon", whatever the skill id is. A missing table or row returns null before any atlas is
// asked.
SpritePtr SpriteManager::GetSkillIconByID(int32_t skillId) {
  auto* model = TableTool::LocalModelManager::Instance().Skill_skill();
  const auto* row = model ? model->GetBeanById(skillId) : nullptr;
  if (!row) return nullptr;
  return GetSkillIcon(row->SkillIcon);
}

SpritePtr SpriteManager::GetCard(int32_t number) { return GetSprite("cardui", std::to_string(number)); }
SpritePtr SpriteManager::GetCard(std::string_view name) { return GetSprite("cardui", name); }
SpritePtr SpriteManager::GetCharUI(int32_t number) { return GetSprite("cardui", std::to_string(number)); }
SpritePtr SpriteManager::GetCharUI(std::string_view name) { return GetSprite("charui", name); }
SpritePtr SpriteManager::GetEquip(int32_t equipId) { return GetSprite("equips", std::to_string(equipId)); }
SpritePtr SpriteManager::GetEquip(std::string_view name) { return GetSprite("equips", name); }
SpritePtr SpriteManager::GetHeroIcon(int32_t number) { return GetSprite("heroicon", std::to_string(number)); }
SpritePtr SpriteManager::GetHeroIcon(std::string_view name) { return GetSprite("heroicon", name); }
SpritePtr SpriteManager::GetSuperIcon(int32_t number) { return GetSprite("supericon", std::to_string(number)); }

// The style picks the atlas and the name picks the sprite in it: style "0203" reads "map0203", and
// an empty style reads "map0101".
SpritePtr SpriteManager::GetMap(std::string_view name, std::string_view style) {
  return GetSprite("map" + GetStylePrefix(style), name);
}

// Probes the atlas for the specific shadow first and falls back to the unified name. The unified
// sprite is not probed, so its absence is handled by GetSprite like that of any other name.
SpritePtr SpriteManager::GetMapShadow(std::string_view specific, std::string_view unified, std::string_view style) {
  const std::string atlas = "map" + GetStylePrefix(style);
  return GetSprite(atlas, SpriteAtlasCache::TryFindSprite(atlas, specific) ? specific : unified);
}

// Only pads, never cuts: 9 gives "09", 10 gives "10" and 123 stays "123".
std::string SpriteManager::getIDString(int32_t number) {
  return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

std::string SpriteManager::GetStylePrefix(std::string_view style) {
  return style.empty() ? std::string("0101") : std::string(style);
}

SpritePtr SpriteManager::LoadSpriteByPath(std::string_view path) {
  // Comes before the load because this path does not pass through GetSprite and so cannot count on
  // an earlier atlas lookup.
  SpriteAtlasCache::EnsureLoaders();
  auto asset = ResourceManager1::Load<SpriteAsset>(path);
  if (!asset) {
    engine::Log::Error("Failed to LoadSpriteByPath at path: " + std::string(path));
    return nullptr;
  }
  return asset->sprite();
}

// A null sprite is logged and leaves the image as it was, while a null image is skipped silently.
// The sprite is tested first, so the error is logged even when both are null.
void SpriteManager::ChangeUISpirte(engine::Image* image, const SpritePtr& sprite) {
  if (!sprite) {
    engine::Log::Error("Sprite not found!");
    return;
  }
  if (!image) return;
  // The sprite must be set before the native size, which is taken from the sprite the image then
  // holds.
  image->SetSprite(sprite);
  image->SetNativeSize();
}
