/*
 * Runs the settings window and its rows for music, sound, drones, language, picture quality and
 * credits. A row finds its parts in Awake and hooks its button; a click changes the setting where
 * it is kept (SoundManager, PlayerPrefsEncrypt or GameLogic) or opens another window. The rows
 * that show a state read it back in Refresh, so they hold no copy that could drift. SettingUICtrl
 * binds the window in OnInit, sets up the account section in OnOpen, and in OnLanguageChange
 * rewrites the labels and refreshes the rows it holds.
 */
#include "screens/setting/SettingUICtrl.h"

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/HubParts.h"
#include "services/device/PlatformHelper.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ButtonSwitchCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr int32_t kSettingUICtrlOpenSound = 1000013;

std::string SettingTid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}
// Parts missing from the panel come back as null, so the callers can pass them on unchecked.
void SettingSetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
void CloseSetting() { WindowUI::CloseWindow(WindowID::WindowID_Setting); }
}  // namespace

// ---- Rows -------------------------------------------------------------------------------------

void SettingMusicCtrl::Awake() {
  Text_Music = Part<engine::Text>(transform(), "Text_Music");
  Button_Music = Part<ButtonSwitchCtrl>(transform(), "Button_Music");
  if (Button_Music != nullptr)
    Button_Music->onClick = [this] {
      // The switch is flipped inside the log argument: ChangeMusic runs while the message is
      // built, so removing the log line would stop the button from working. Its result is logged
      // as the new state.
      if (SoundManager::Instance != nullptr)
        engine::Log::Info(std::string("SettingMusicCtrl: music ") +
                          (SoundManager::Instance->ChangeMusic() ? "on" : "off"));
      Refresh();
    };
  Refresh();
}

// Also called by SettingUICtrl on a language change, so it sets the label as well as the switch.
// Without a SoundManager the label is still translated and the switch keeps its look.
void SettingMusicCtrl::Refresh() {
  SettingSetText(Text_Music, SettingTid("设置_音乐"));
  if (Button_Music != nullptr && SoundManager::Instance != nullptr)
    Button_Music->SetSwitch(SoundManager::Instance->GetMusic());
}

void SettingSoundCtrl::Awake() {
  Text_Sound = Part<engine::Text>(transform(), "Text_Sound");
  Button_Sound = Part<ButtonSwitchCtrl>(transform(), "Button_Sound");
  if (Button_Sound != nullptr)
    Button_Sound->onClick = [this] {
      // As with the music, ChangeSound in the log argument does the actual switching.
      if (SoundManager::Instance != nullptr)
        engine::Log::Info(std::string("SettingSoundCtrl: sound ") +
                          (SoundManager::Instance->ChangeSound() ? "on" : "off"));
      Refresh();
    };
  Refresh();
}

void SettingSoundCtrl::Refresh() {
  SettingSetText(Text_Sound, SettingTid("设置_音效"));
  if (Button_Sound != nullptr && SoundManager::Instance != nullptr)
    Button_Sound->SetSwitch(SoundManager::Instance->GetSound());
}

// Drones are off until chosen, and a stored value other than 1 also counts as off.
bool SettingDroneCtrl::Get() { return PlayerPrefsEncrypt::GetInt(kPreference, 0) == 1; }

// Returns the new state, not the one it replaced.
bool SettingDroneCtrl::Change() {
  const bool on = !Get();
  PlayerPrefsEncrypt::SetInt(kPreference, on ? 1 : 0);
  return on;
}

void SettingDroneCtrl::Awake() {
  Text_Drone = Part<engine::Text>(transform(), "Text_Drone");
  Button_Drone = Part<ButtonSwitchCtrl>(transform(), "Button_Drone");
  if (Button_Drone != nullptr)
    Button_Drone->onClick = [this] {
      // Change, called while the message is built, is what stores the new state; Refresh must
      // follow it to show that state.
      engine::Log::Info(std::string("SettingDroneCtrl: drones ") + (Change() ? "on" : "off"));
      Refresh();
    };
  Refresh();
}

void SettingDroneCtrl::Refresh() {
  SettingSetText(Text_Drone, SettingTid("设置_无人机"));
  if (Button_Drone != nullptr) Button_Drone->SetSwitch(Get());
}

// Built on the first call, in the order of languagedic, and kept until the program ends, so
// callers may hold the reference. The language window lays out its buttons in this order.
const std::vector<std::string>& SettingLanguageCtrl::GetLanguageList() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> codes;
    for (const auto& [code, name] : LanguageManager::languagedic) codes.push_back(code);
    return codes;
  }();
  return list;
}

void SettingLanguageCtrl::Awake() {
  Text_LanguageContent = Part<engine::Text>(transform(), "Button_Language/Text_LanguageContent");
  Text_Language = Part<engine::Text>(transform(), "Text_Language");
  Button_Language = Part<ButtonCtrl>(transform(), "Button_Language");
  if (Button_Language != nullptr) Button_Language->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Language); };
  Refresh();
}

void SettingLanguageCtrl::Refresh() {
  SettingSetText(Text_Language, SettingTid("设置_语言"));
  const std::string code = LanguageManager::Instance().GetLanguageString();
  // One pass finds both the name of the current language and the English one, which stands in when
  // the current code is not in the table.
  std::string name, english;
  for (const auto& [c, n] : LanguageManager::languagedic) {
    if (c == "EN") english = n;
    if (c == code) name = n;
  }
  SettingSetText(Text_LanguageContent, name.empty() ? english : name);
}

// Both tables start at 1 and have no gaps, and Step counts on that. The map keeps its keys sorted,
// so rbegin is the highest quality offered: 3 on a flagship device, 2 on others. A table must not
// be empty, since Step and Refresh read rbegin unchecked.
const std::map<int32_t, std::string>& SettingQualityCtrl::QualityNames(bool flagship) {
  static const std::map<int32_t, std::string> high{
      {1, "设置_画面质量_低"}, {2, "设置_画面质量_中"}, {3, "设置_画面质量_高"}};
  static const std::map<int32_t, std::string> other{{1, "设置_画面质量_低"}, {2, "设置_画面质量_中"}};
  return flagship ? high : other;
}

int32_t SettingQualityCtrl::Step(int32_t quality, bool flagship) {
  const auto& names = QualityNames(flagship);
  // A saved quality the table does not name (6 until one is chosen) steps
  // as the highest named one, so the row never stores a meaningless value.
  if (names.find(quality) == names.end()) quality = names.rbegin()->first;
  // Goes 1, 2, 3 and back to 1. A saved 6 was taken as 3 above, so it steps to 1.
  if (flagship) return quality == 3 ? 1 : quality + 1;
  // With two qualities this swaps them: 1 gives 2 and 2 gives 1. A saved 6 was taken as 2, so it
  // steps to 1.
  return 3 - quality;
}

void SettingQualityCtrl::Awake() {
  // Must be read before Refresh, which picks the name table by it.
  bFlagship = PlatformHelper::GetFlagShip();
  Button_Quality = Part<ButtonCtrl>(transform(), "Button_Quality");
  Text_QualityContent = Part<engine::Text>(transform(), "Button_Quality/Text_QualityContent");
  Text_Quality = Part<engine::Text>(transform(), "Text_Quality");
  if (Button_Quality != nullptr) Button_Quality->onClick = [this] { OnClick(); };
  Refresh();
}

// The new quality goes to GameLogic first, because Refresh reads it from there.
void SettingQualityCtrl::OnClick() {
  GameLogic::SetQualityID(Step(GameLogic::QualityID(), bFlagship));
  Refresh();
}

// A quality without a name is shown as the highest named one, matching Step: a saved 6 on a
// flagship device reads as 3, and the next click moves to 1. Showing it does not change the saved
// value.
void SettingQualityCtrl::Refresh() {
  SettingSetText(Text_Quality, SettingTid("设置_画面质量"));
  const auto& names = QualityNames(bFlagship);
  auto row = names.find(GameLogic::QualityID());
  SettingSetText(Text_QualityContent, SettingTid(row != names.end() ? row->second : names.rbegin()->second));
}

void SettingProducterCtrl::Awake() {
  Text_Producter = Part<engine::Text>(transform(), "Text_Producter");
  Text_Value = Part<engine::Text>(transform(), "Button_producter/Text_Value");
  Button_producter = Part<ButtonCtrl>(transform(), "Button_producter");
  if (Button_producter != nullptr)
    Button_producter->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Producer); };
  UpdateLanguage();
}

// Both texts are fixed labels with no state behind them, so translating them is all the row needs.
void SettingProducterCtrl::UpdateLanguage() {
  SettingSetText(Text_Producter, SettingTid("设置_制作人员"));
  SettingSetText(Text_Value, SettingTid("设置_查看"));
}

// ---- SettingUICtrl ----------------------------------------------------------------------------

void SettingUICtrl::OnInit() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  loginObj = At(root, "loginObj");
  logoutObj = At(root, "logoutObj");
  Text_Title = Part<engine::Text>(root, "Text_Title");
  Button_Close = Part<ButtonCtrl>(root, "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(root, "Button_Shadow");
  mMusicCtrl = Part<SettingMusicCtrl>(root, "mMusicCtrl");
  mSoundCtrl = Part<SettingSoundCtrl>(root, "mSoundCtrl");
  mLanguageCtrl = Part<SettingLanguageCtrl>(root, "mLanguageCtrl");
  mQualityCtrl = Part<SettingQualityCtrl>(root, "mQualityCtrl");
  // These pointers are copied once, so they are useful only if the rows have already found their
  // texts in Awake. OnLanguageChange also calls Refresh on these rows, which reaches the same
  // labels through the rows' own fields.
  Text_Music = mMusicCtrl != nullptr ? mMusicCtrl->Text_Music : nullptr;
  Text_Sound = mSoundCtrl != nullptr ? mSoundCtrl->Text_Sound : nullptr;
  Text_Language = mLanguageCtrl != nullptr ? mLanguageCtrl->Text_Language : nullptr;
  Text_Quality = mQualityCtrl != nullptr ? mQualityCtrl->Text_Quality : nullptr;
  Text_Producter = Part<engine::Text>(root, "mProducterCtrl/Text_Producter");
  Button_Producter = Part<ButtonCtrl>(root, "mProducterCtrl/Button_producter");
  Text_Login = Part<engine::Text>(root, "logoutObj/Text_Login");
  Text_Logout = Part<engine::Text>(root, "logoutObj/Button_Logout/Text");
  Button_Logout = Part<ButtonCtrl>(root, "logoutObj/Button_Logout");
  Text_ButtonLogin = Part<engine::Text>(root, "loginObj/Button_Login/Text");
  Button_Login = Part<ButtonCtrl>(root, "loginObj/Button_Login");
  Text_Version = Part<engine::Text>(root, "Text_Version");
  Text_UserID = Part<engine::Text>(root, "Text_UserID");
  // The close button and the shadow share one handler, so either closes the window.
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = CloseSetting;
  if (Button_Logout != nullptr)
    Button_Logout->onClick = [] {
      // An invalid login type with empty texts is the state InitUI reads as signed out.
      if (LocalSave::HasInstance()) LocalSave::Instance().SetUserID(LocalSave::LoginType::eInvalid, "", "");
    };
  if (Button_Login != nullptr) Button_Login->onClick = [] {};
}

void SettingUICtrl::OnOpen() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kSettingUICtrlOpenSound);
  InitUI();
}

void SettingUICtrl::InitUI() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  const auto type = save.GetLoginType();
  // Either sign is enough: a valid login type with an empty user ID still counts as signed out.
  const bool signedOut = type == LocalSave::LoginType::eInvalid || save.GetUserID().empty();
  // One of the two objects is turned on here, so the calls that hide both have to stay at the end.
  if (loginObj != nullptr) loginObj->SetActive(signedOut);
  if (logoutObj != nullptr) logoutObj->SetActive(!signedOut);
  if (!signedOut && Text_Login != nullptr) {
    // The provider's name is translated by itself and then filled into the translated signed-in
    // sentence. A login type not listed here leaves Text_Login as it was.
    const char* provider = type == LocalSave::LoginType::eWeiXin       ? "设置_登录微信"
                           : type == LocalSave::LoginType::eGP         ? "设置_登录GP"
                           : type == LocalSave::LoginType::eGameCenter ? "设置_登录GameCenter"
                                                                       : nullptr;
    if (provider != nullptr) Text_Login->SetText(SettingTid("设置_已登录", {SettingTid(provider)}));
  }
  // The account section is not shown in this build; its parts stay filled.
  if (loginObj != nullptr) loginObj->SetActive(false);
  if (logoutObj != nullptr) logoutObj->SetActive(false);
}

void SettingUICtrl::OnLanguageChange() {
  // An ID of 0 stands for no known player and empties the text; an ID of 42 shows the translated
  // label followed by :42.
  const uint64_t id = LocalSave::HasInstance() ? LocalSave::Instance().GetServerUserID() : 0;
  SettingSetText(Text_UserID, id != 0 ? SettingTid("设置_玩家ID") + ":" + std::to_string(id) : std::string());
  SettingSetText(Text_Title, SettingTid("设置_标题"));
  SettingSetText(Text_Music, SettingTid("设置_音乐"));
  SettingSetText(Text_Sound, SettingTid("设置_音效"));
  SettingSetText(Text_Language, SettingTid("设置_语言"));
  SettingSetText(Text_Producter, SettingTid("设置_制作人员"));
  SettingSetText(Text_Logout, SettingTid("设置_退出登录"));
  SettingSetText(Text_ButtonLogin, SettingTid("设置_登录"));
  SettingSetText(Text_Quality, SettingTid("设置_画面质量"));
  SettingSetText(Text_Version, SettingTid("AppVersion") + ":" + PlatformHelper::GetAppVersionName());
  // The rows also hold texts that depend on their state, such as the current language's name and
  // the quality's name. Refreshing them here is what updates those after a choice in the language
  // window.
  if (mMusicCtrl != nullptr) mMusicCtrl->Refresh();
  if (mSoundCtrl != nullptr) mSoundCtrl->Refresh();
  if (mLanguageCtrl != nullptr) mLanguageCtrl->Refresh();
  if (mQualityCtrl != nullptr) mQualityCtrl->Refresh();
}

UI_REGISTER_MEDIATOR(SettingMediator)

namespace {
// The lambda runs during static initialization, and the constant exists to trigger it. The names
// given are the ones the component types are registered under, so renaming a class does not call
// for changing its string.
const bool kSettingUICtrlRegistered = [] {
  engine::ComponentTypes::Register<SettingMusicCtrl>("SettingMusicCtrl");
  engine::ComponentTypes::Register<SettingSoundCtrl>("SettingSoundCtrl");
  engine::ComponentTypes::Register<SettingDroneCtrl>("SettingDroneCtrl");
  engine::ComponentTypes::Register<SettingLanguageCtrl>("SettingLanguageCtrl");
  engine::ComponentTypes::Register<SettingQualityCtrl>("SettingQualityCtrl");
  engine::ComponentTypes::Register<SettingProducterCtrl>("SettingProducterCtrl");
  engine::ComponentTypes::Register<SettingUICtrl>("SettingUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
