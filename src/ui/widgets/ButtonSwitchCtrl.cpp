// The two-faced switch button.
#include "ui/widgets/ButtonSwitchCtrl.h"

#include "framework/data/LanguageManager.h"
#include "platform/render/SpriteAsset.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

// Sets both parts from one flag, and each part may be absent. The flag is not kept, so the caller
// holds the state and calls again when it changes. The text is looked up at the time of the call.
void ButtonSwitchCtrl::SetSwitch(bool value) {
  if (Image_Icon != nullptr) Image_Icon->SetSprite(value ? Sprite_Open : Sprite_Close);
  if (Text_Value != nullptr)
    Text_Value->SetText(LanguageManager::Instance().GetLanguageByTID(value ? LanguageTID_Open : LanguageTID_Close));
}

namespace {
// The constant exists for its initializer, which registers the class during static initialization.
// mType, Button_ClickSound and bDepondNet are inherited members, listed here beside the class's
// own.
const bool kButtonSwitchCtrlRegistered = [] {
  engine::ComponentTypes::Register<ButtonSwitchCtrl>("ButtonSwitchCtrl")
      .Field("mType", &ButtonSwitchCtrl::mType)
      .Field("Button_ClickSound", &ButtonSwitchCtrl::Button_ClickSound)
      .Field("bDepondNet", &ButtonSwitchCtrl::bDepondNet)
      .Field("Image_Icon", &ButtonSwitchCtrl::Image_Icon)
      .Field("Text_Value", &ButtonSwitchCtrl::Text_Value)
      .Field("Sprite_Open", &ButtonSwitchCtrl::Sprite_Open)
      .Field("Sprite_Close", &ButtonSwitchCtrl::Sprite_Close)
      .Field("LanguageTID_Open", &ButtonSwitchCtrl::LanguageTID_Open)
      .Field("LanguageTID_Close", &ButtonSwitchCtrl::LanguageTID_Close);
  return true;
}();
}  // namespace
