// The language choice (window 50), opened from the settings' language row:
// one button per language of the settings' list, each by the language's own
// name; a choice changes the game's language and closes the window.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonCtrl;

class LanguageMediator : public MediatorBase {
 public:
  LanguageMediator() : MediatorBase("LanguageUIPanel") {}
};

class LanguageUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kOne = "UIPanel/SettingUI/LanguageOne";

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // Chooses the language of `code` and closes the window.
  void Choose(const std::string& code);

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  engine::GameObject* Content = nullptr;
  // One button per language code, in the list's order.
  std::vector<engine::Ref<engine::GameObject>> mButtons;

 private:
  bool bound_ = false;
};
