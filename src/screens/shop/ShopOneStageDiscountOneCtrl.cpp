/*
 * Draws one reward entry from a type number and a count. Init first clears the entry, then writes
 * the count, then picks icon or text by type, so the same entry can be drawn again with another
 * reward.
 */
#include "screens/shop/ShopOneStageDiscountOneCtrl.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"

namespace {

// The currencies, chests, random equipment and material and the free ad.
bool HasIcon(int32_t type) {
  // The ranges include both ends: 3 and 108 have an icon, 4 and 109 have none.
  return (type >= 1 && type <= 3) || type == 21 || type == 22 || (type >= 101 && type <= 108) || type == 201 ||
         type == 301;
}

}  // namespace

void ShopOneStageDiscountOneCtrl::Awake() {
  Text_Count = hubparts::Part<engine::Text>(transform(), "Text_Count");
  Image_Icon = hubparts::Part<engine::Image>(transform(), "Image_Icon");
  Text_Content = hubparts::Part<engine::Text>(transform(), "Text_Content");
}

void ShopOneStageDiscountOneCtrl::Init(int32_t rewardType, int32_t rewardCount) {
  type = rewardType;
  count = rewardCount;
  // Icon and text are cleared first, since an entry that showed an icon before would otherwise
  // keep it beside the revival text.
  if (Image_Icon != nullptr) Image_Icon->gameObject()->SetActive(false);
  if (Text_Content != nullptr) Text_Content->SetText("");
  // Written for every type: a type with neither icon nor text still shows its count, such as "x5".
  if (Text_Count != nullptr) Text_Count->SetText("x" + std::to_string(count));
  if (HasIcon(type)) {
    if (Image_Icon != nullptr) {
      Image_Icon->gameObject()->SetActive(true);
      Image_Icon->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(type)));
    }
  } else if (type == static_cast<int32_t>(CurrencyType::Reborn)) {
    // Looked up on each Init, so OnLanguageUpdate gets the text in the new language.
    if (Text_Content != nullptr) Text_Content->SetText(LanguageManager::Instance().GetLanguageByTID("currency_reborn"));
  }
}

namespace {
const bool kShopOneStageDiscountOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<ShopOneStageDiscountOneCtrl>("ShopOneStageDiscountOneCtrl")
      .Field("type", &ShopOneStageDiscountOneCtrl::type)
      .Field("count", &ShopOneStageDiscountOneCtrl::count);
  return true;
}();
}  // namespace
