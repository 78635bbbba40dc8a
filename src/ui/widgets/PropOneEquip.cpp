/*
 * Draws the record that PropOneBase stores. OnInit scales the count's font, resets the caption and
 * the enabled flags, then picks DrawEquip or DrawCurrency by the record's type. Both set the slot
 * mark and the gold frame afresh, because one icon may draw an equipment entry first and a
 * currency later.
 */
#include "ui/widgets/PropOneEquip.h"

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipOne.h"

namespace {
using Zek::Util::Utils;

void SetSize(engine::Image* image, engine::Vector2 size) {
  if (image == nullptr) return;
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}
void Show(engine::Image* image, bool show) {
  if (image != nullptr) image->gameObject()->SetActive(show);
}
void PropEquipSetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
}  // namespace

void PropOneEquip::OnAwake() {
  // DrawCurrency resizes the picture to 100 x 100, so DrawEquip needs the size saved here to put
  // it back.
  if (Image_Icon != nullptr)
    if (auto* rect = Image_Icon->gameObject()->GetComponent<engine::RectTransform>()) ImageSize = rect->sizeDelta();
}

engine::Vector3 PropOneEquip::GetMiddlePosition() const {
  return Image_BG != nullptr ? Image_BG->transform()->position() : transform()->position();
}

void PropOneEquip::OnInit() {
  if (!data) {
    Zek::link::SdkManager::Bugly_Report("PropOneEquip", "OnInit data == null.");
    return;
  }
  if (Text_Value != nullptr) {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->rect().width : 0;
    // In proportion to 30 at a width of 150, cut to a whole number: a width of 100 gives 20, with
    // a resize minimum of 10. Without a RectTransform the size is 0.
    const int size = static_cast<int>(width * 30 / 150);
    Text_Value->SetFontSize(size);
    Text_Value->SetResizeTextMinSize(size / 2);
    Text_Value->SetResizeTextMaxSize(size);
  }
  PropEquipSetText(Text_Content, "");
  // The revive currency leaves the picture disabled, so a reused icon has to switch it on again.
  if (Image_Icon != nullptr) Image_Icon->SetEnabled(true);
  if (Image_BG != nullptr) Image_BG->SetEnabled(true);

  if (data->type == TableTool::PropType::eEquip) {
    // get_if gives null when the payload is of another kind, so a mismatch is reported rather than
    // thrown. The caption is already cleared by then, but the previous sprites and count text
    // stay.
    const auto* equip = std::get_if<EquipData>(&data->data);
    if (equip == nullptr) {
      Zek::link::SdkManager::Bugly_Report("PropOneEquip", "OnInit data.data is not a EquipData.");
      return;
    }
    DrawEquip(*equip);
  } else if (data->type == TableTool::PropType::eCurrency) {
    const auto* currency = std::get_if<CurrencyData>(&data->data);
    if (currency == nullptr) {
      Zek::link::SdkManager::Bugly_Report("PropOneEquip", "OnInit data.data is not a CurrencyData.");
      return;
    }
    DrawCurrency(*currency);
  }
}

void PropOneEquip::DrawEquip(const EquipData& equip) {
  // A temporary item holding just the id and count; its methods supply the quality, the sprites
  // and whether the count shows.
  LocalSaveParts::EquipOne item;
  item.EquipID = equip.id;
  item.Count = equip.count;
  // A count of 5 reads "x5" if the item reports Overlying. Otherwise the label is emptied, so that
  // an earlier record's count does not linger.
  PropEquipSetText(Text_Value, equip.count != 0 && item.Overlying() ? Utils::FormatString("x{0}", equip.count) : "");
  if (Image_BG != nullptr)
    Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(item.Quality())));
  if (Image_Icon != nullptr) {
    Image_Icon->SetSprite(item.Icon());
    SetSize(Image_Icon, ImageSize);
  }
  SpriteManager::SpritePtr typeIcon = item.TypeIcon();
  if (Image_Type != nullptr) {
    Image_Type->SetSprite(typeIcon);
    // A null sprite hides the whole object, and a later item with a sprite shows it again.
    Show(Image_Type, typeIcon != nullptr);
  }
  Show(Image_QualityGold, item.ShowQualityGoldImage());
}

void PropOneEquip::DrawCurrency(const CurrencyData& currency) {
  Show(Image_Type, false);
  Show(Image_QualityGold, false);
  gold = currency.count;
  PropEquipSetText(Text_Value, Utils::FormatString("x{0}", currency.count));
  if (Image_BG != nullptr) Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality0"));
  // Off first, because the revive currency returns below with a caption in place of the picture;
  // the other currencies switch it on again.
  if (Image_Icon != nullptr) Image_Icon->SetEnabled(false);
  PropEquipSetText(Text_Content, "");
  if (currency.id == kReviveCurrency) {
    PropEquipSetText(Text_Content, LanguageManager::Instance().GetLanguageByTID("currency_reborn"));
    return;
  }
  if (Image_Icon != nullptr) {
    Image_Icon->SetEnabled(true);
    Image_Icon->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(currency.id)));
    SetSize(Image_Icon, {kCurrencyIconSize, kCurrencyIconSize});
  }
}

namespace {
const bool kPropOneEquipRegistered = [] {
  engine::ComponentTypes::Register<PropOneEquip>("PropOneEquip");
  return true;
}();
}  // namespace
