/*
 * Writes an amount, sets the currency icon beside it and resizes the object to fit both. The
 * methods here that change the label call init first, so they work before Awake has run. SetPrice
 * alone stores the amount in gold, the field both red rules compare with the player's gold; the
 * other amounts change what is shown. UpdateTextRed acts only after UseTextRed has switched it on,
 * while SetButtonEnable acts whenever it is called, and the later call decides the colour.
 */
#include "ui/widgets/GoldTextCtrl.h"

#include <charconv>

#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"

namespace {

// Without a loaded user record there is no gold to compare with, so a price keeps its own colour.
bool HasWallet() { return LocalSave::HasInstance() && LocalSave::Instance().GetUserInfo() != nullptr; }

// Places a rectangle so that its left edge stands at `left`.
void PlaceLeft(engine::RectTransform* rect, float left) {
  if (rect == nullptr) return;
  engine::Vector2 p = rect->anchoredPosition();
  // The anchored position belongs to the pivot, so the pivot's share of the width is added: left
  // -50, width 40 and pivot 0.5 give x = -30.
  p.x = left + rect->pivot().x * rect->rect().width;
  rect->SetAnchoredPosition(p);
}

}  // namespace

void GoldTextCtrl::Awake() { init(); }

void GoldTextCtrl::init() {
  // Runs once only. Reading the colour again after SetTextRed(true) would take the red for the
  // label's own colour.
  if (bInit) return;
  bInit = true;
  if (engine::Transform* t = transform()->Find("Text_Value")) text = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = transform()->Find("Image_Currency")) {
    image = t->gameObject()->GetComponent<engine::Image>();
    imageRect = t->gameObject()->GetComponent<engine::RectTransform>();
  }
  if (text != nullptr) textColor = text->color();
}

void GoldTextCtrl::SetCurrencyType(int32_t value) {
  init();
  type = value;
  std::string sprite;
  switch (static_cast<CurrencyType>(value)) {
    case CurrencyType::Key:
      sprite = "Currency_Key";
      break;
    case CurrencyType::Diamond:
      sprite = "Currency_Diamond";
      break;
    case CurrencyType::Gold:
      sprite = "Currency_Gold";
      break;
    default:
      Zek::link::SdkManager::Bugly_Report(
          "GoldTextCtrl",
          "CurrencyType[" + CurrencyTypeName(static_cast<CurrencyType>(value)) + "] is dont achieve!!!");
      break;
  }
  if (image != nullptr) image->SetSprite(SpriteManager::GetUICommon(sprite));
}

void GoldTextCtrl::UseTextRed() { UseTextRed(true); }

void GoldTextCtrl::UseTextRed(bool use) {
  init();
  useTextRed = use;
  if (!use) {
    SetTextRed(false);
    return;
  }
  // Applies the rule to the type and price already stored, so it may be switched on before or
  // after the price is set.
  UpdateTextRed();
}

void GoldTextCtrl::SetPrice(int64_t amount) {
  init();
  // Must be stored before UpdateTextRed, which compares against it.
  gold = amount;
  Show("x", std::to_string(amount));
  UpdateTextRed();
}

void GoldTextCtrl::SetValue(float amount) {
  init();
  char buffer[32];
  // to_chars writes the shortest text that reads back as the same float, such as "12.9" or "55".
  // It adds no terminating zero, so the string is built from the range.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, amount).ptr;
  Show("", std::string(buffer, end));
  UpdateTextRed();
}

void GoldTextCtrl::SetValue(const std::string& shown) {
  init();
  Show("", shown);
  UpdateTextRed();
}

// Leaves the stored price and the colour as they are, and so does SetReduce.
void GoldTextCtrl::SetAdd(int32_t amount) {
  init();
  Show("+", std::to_string(amount));
}

void GoldTextCtrl::SetReduce(int32_t amount) {
  init();
  Show("-", std::to_string(amount));
}

void GoldTextCtrl::Show(const std::string& prefix, const std::string& value) {
  if (text == nullptr) return;
  text->SetText(prefix + value);
  auto* textRect = text->gameObject()->GetComponent<engine::RectTransform>();
  const float textWidth = text->preferredWidth();
  const float iconWidth = imageRect != nullptr ? imageRect->rect().width : 0;
  const float iconHeight = imageRect != nullptr ? imageRect->rect().height : 0;
  // With an icon of 40, a text of 60 and an interval of 5, w is 105. The icon in front starts at
  // -52.5 and the text at -7.5, ending at 52.5.
  const float w = iconWidth + textWidth + _interval;
  allwidth = w;
  // The text's rectangle takes the text's own width, so that its left edge
  // is where the text begins whatever its alignment.
  if (textRect != nullptr) textRect->SetSizeDelta({textWidth, textRect->sizeDelta().y});
  // The text's rectangle is resized before this because PlaceLeft reads its width. A change of
  // _iconfront or _interval moves nothing until the next amount is shown.
  if (_iconfront) {
    PlaceLeft(imageRect, -w / 2);
    PlaceLeft(textRect, -w / 2 + iconWidth + _interval);
  } else {
    PlaceLeft(textRect, -w / 2);
    PlaceLeft(imageRect, -w / 2 + textWidth + _interval);
  }
  if (auto* own = gameObject()->GetComponent<engine::RectTransform>()) own->SetSizeDelta({w, iconHeight});
}

void GoldTextCtrl::UpdateTextRed() {
  if (!useTextRed) return;
  switch (static_cast<CurrencyType>(type)) {
    case CurrencyType::Diamond:
      SetTextRed(false);
      break;
    case CurrencyType::Gold:
      // Strictly below: at a price of 100, 99 gold turns it red and 100 does not.
      SetTextRed(HasWallet() && LocalSave::Instance().GetGold() < gold);
      break;
    default:
      break;
  }
}

void GoldTextCtrl::SetButtonEnable(bool enabled) {
  init();
  // HasWallet stands before GetGold so that the save is read only when a user record exists.
  SetTextRed(enabled && HasWallet() && LocalSave::Instance().GetGold() < gold);
}

void GoldTextCtrl::SetTextRed(bool red) {
  init();
  if (text != nullptr) text->SetColor(red ? redColor : textColor);
}

namespace {
const bool kGoldTextCtrlRegistered = [] {
  engine::ComponentTypes::Register<GoldTextCtrl>("GoldTextCtrl")
      .Field("bIconFront", &GoldTextCtrl::_iconfront)
      .Field("Interval", &GoldTextCtrl::_interval);
  return true;
}();
}  // namespace
