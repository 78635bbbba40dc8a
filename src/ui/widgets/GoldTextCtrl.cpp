#include "ui/widgets/GoldTextCtrl.h"

#include "framework/data/SpriteManager.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"

void GoldTextCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("Image_Currency"))
    Image_Currency = t->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* t = transform()->Find("Text_Value"))
    Text_Value = t->gameObject()->GetComponent<engine::Text>();
  if (Text_Value != nullptr) textColor_ = Text_Value->color();
}

void GoldTextCtrl::SetCurrencyType(int32_t type) {
  currencyType = type;
  if (Image_Currency != nullptr)
    Image_Currency->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(type)));
  Draw();
}

void GoldTextCtrl::UseTextRed(bool use) {
  bUseRed = use;
  Draw();
}

void GoldTextCtrl::SetValue(int64_t amount) {
  value = amount;
  hasShown_ = false;
  Draw();
}

void GoldTextCtrl::SetValueText(const std::string& shown) {
  shown_ = shown;
  hasShown_ = true;
  Draw();
}

bool GoldTextCtrl::CanPay(int64_t amount) const {
  LocalSave& save = LocalSave::Instance();
  if (save.GetUserInfo() == nullptr) return true;
  switch (static_cast<CurrencyType>(currencyType)) {
    case CurrencyType::Gold:
      return save.GetGold() >= amount;
    case CurrencyType::Diamond:
      return save.GetDiamond() >= amount;
    case CurrencyType::Key:
      return save.GetKey() >= amount;
    default:
      return true;
  }
}

void GoldTextCtrl::SetButtonEnable(bool enabled) {
  if (Text_Value == nullptr) return;
  const bool red = enabled && LocalSave::HasInstance() && LocalSave::Instance().GetUserInfo() != nullptr &&
                   LocalSave::Instance().GetGold() < value;
  Text_Value->SetColor(red ? kRed : textColor_);
}

void GoldTextCtrl::Draw() {
  if (Text_Value == nullptr) return;
  Text_Value->SetText(hasShown_ ? shown_ : "x" + std::to_string(value));
  Text_Value->SetColor(bUseRed && !CanPay(value) ? kRed : textColor_);
}

namespace {
const bool registered = [] {
  engine::ComponentTypes::Register<GoldTextCtrl>("GoldTextCtrl");
  return true;
}();
}  // namespace
