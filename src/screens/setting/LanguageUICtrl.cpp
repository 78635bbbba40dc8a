/*
 * Builds one button per language code and lets a press switch the game to that language. OnInit
 * takes the codes from SettingLanguageCtrl::GetLanguageList, instantiates a template for each and
 * hooks its click to Choose. Choose closes the window and hands the code to LanguageManager, which
 * holds the current language. OnLanguageChange rewrites the title alone, because the button names
 * do not depend on the current language.
 */
#include "screens/setting/LanguageUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "screens/setting/SettingUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr int32_t kLanguageOpenSound = 1000013;
void CloseLanguage() { WindowUI::CloseWindow(WindowID::WindowID_Language); }

// Falls back to the code itself when the table has no entry for it.
std::string OwnName(const std::string& code) {
  for (const auto& [c, name] : LanguageManager::languagedic)
    if (c == code) return name;
  return code;
}
}  // namespace

void LanguageUICtrl::OnInit() {
  // A second pass would append another set of buttons to Content and mButtons.
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Button_Close = Part<ButtonCtrl>(root, "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(root, "Button_Shadow");
  Content = At(root, "Content");
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = CloseLanguage;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kOne);
  if (!source || Content == nullptr) return;
  const std::vector<std::string>& codes = SettingLanguageCtrl::GetLanguageList();
  // Two columns, filled left to right: i = 0 and 1 land at (-140, 180) and (140, 180), and i = 2
  // starts the next row at (-140, 110). The position comes from i, so a copy that fails to
  // instantiate leaves a gap and does not shift the others.
  for (size_t i = 0; i < codes.size(); ++i) {
    engine::Ref<engine::GameObject> one = engine::Instantiate(source, Content->transform());
    if (!one) continue;
    one->SetName("Button_" + codes[i]);
    if (auto* rect = one->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({i % 2 == 0 ? -140.0f : 140.0f, 180.0f - 70.0f * static_cast<float>(i / 2)});
    if (auto* text = Part<engine::Text>(one->transform(), "Text")) text->SetText(OwnName(codes[i]));
    if (auto* button = one->GetComponent<ButtonCtrl>()) {
      const std::string code = codes[i];
      button->onClick = [this, code] { Choose(code); };
    }
    mButtons.push_back(one);
  }
}

void LanguageUICtrl::OnOpen() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kLanguageOpenSound);
}

void LanguageUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(LanguageManager::Instance().GetLanguageByTID("设置_语言"));
}

// Picking the language already in use only closes the window; the comparison spares a needless
// ChangeLanguage.
void LanguageUICtrl::Choose(const std::string& code) {
  CloseLanguage();
  if (code != LanguageManager::Instance().GetLanguageString()) LanguageManager::Instance().ChangeLanguage(code);
}

UI_REGISTER_MEDIATOR(LanguageMediator)

namespace {
const bool kLanguageUICtrlRegistered = [] {
  engine::ComponentTypes::Register<LanguageUICtrl>("LanguageUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
