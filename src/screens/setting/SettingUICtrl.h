// The settings pop-up (window 6): music and sound switches, the language,
// the render quality, the credits, the player's id and the app's version,
// and an account section. Each setting row wires its own button and
// refreshes itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonCtrl;
class ButtonSwitchCtrl;

class SettingMediator : public MediatorBase {
 public:
  SettingMediator() : MediatorBase("SettingUIPanel") {}
};

// The music switch.
class SettingMusicCtrl : public engine::Component {
 public:
  void Awake() override;
  void Refresh();
  void UpdateLanguage() {}
  engine::Text* Text_Music = nullptr;
  ButtonSwitchCtrl* Button_Music = nullptr;
};

// The sound-effect switch.
class SettingSoundCtrl : public engine::Component {
 public:
  void Awake() override;
  void Refresh();
  void UpdateLanguage() {}
  engine::Text* Text_Sound = nullptr;
  ButtonSwitchCtrl* Button_Sound = nullptr;
};

// The drone switch: whether the drone skills a run learns call their drones
// (the setting every run reads at its start).
class SettingDroneCtrl : public engine::Component {
 public:
  static constexpr const char* kPreference = "ExtBabyAutoAttack";
  void Awake() override;
  void Refresh();
  void UpdateLanguage() {}
  // Turns the setting over and answers the new value.
  static bool Change();
  static bool Get();
  engine::Text* Text_Drone = nullptr;
  ButtonSwitchCtrl* Button_Drone = nullptr;
};

// The current language's own name; its button opens the language choice.
class SettingLanguageCtrl : public engine::Component {
 public:
  static const std::vector<std::string>& GetLanguageList();
  void Awake() override;
  void Refresh();
  void UpdateLanguage() { Refresh(); }
  engine::Text* Text_LanguageContent = nullptr;
  engine::Text* Text_Language = nullptr;
  ButtonCtrl* Button_Language = nullptr;
};

// The render quality; each click steps the saved quality.
class SettingQualityCtrl : public engine::Component {
 public:
  static const std::map<int32_t, std::string>& QualityNames(bool flagship);
  // The quality after `quality` on a flagship device or another one.
  static int32_t Step(int32_t quality, bool flagship);
  void Awake() override;
  void Refresh();
  void UpdateLanguage() {}
  void OnClick();
  bool bFlagship = false;
  ButtonCtrl* Button_Quality = nullptr;
  engine::Text* Text_QualityContent = nullptr;
  engine::Text* Text_Quality = nullptr;
};

// The credits row.
class SettingProducterCtrl : public engine::Component {
 public:
  void Awake() override;
  void UpdateLanguage();
  engine::Text* Text_Producter = nullptr;
  engine::Text* Text_Value = nullptr;
  ButtonCtrl* Button_producter = nullptr;
};

class SettingUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void InitUI();

  engine::GameObject* loginObj = nullptr;
  engine::GameObject* logoutObj = nullptr;
  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  engine::Text* Text_Music = nullptr;
  engine::Text* Text_Sound = nullptr;
  engine::Text* Text_Language = nullptr;
  engine::Text* Text_Producter = nullptr;
  engine::Text* Text_Login = nullptr;
  engine::Text* Text_ButtonLogin = nullptr;
  engine::Text* Text_Logout = nullptr;
  engine::Text* Text_Quality = nullptr;
  ButtonCtrl* Button_Producter = nullptr;
  ButtonCtrl* Button_Logout = nullptr;
  ButtonCtrl* Button_Login = nullptr;
  SettingMusicCtrl* mMusicCtrl = nullptr;
  SettingSoundCtrl* mSoundCtrl = nullptr;
  SettingLanguageCtrl* mLanguageCtrl = nullptr;
  SettingQualityCtrl* mQualityCtrl = nullptr;
  engine::Text* Text_Version = nullptr;
  engine::Text* Text_UserID = nullptr;

 private:
  bool bound_ = false;
};
