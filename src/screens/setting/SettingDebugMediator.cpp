/*
 * Maps five tuning sliders onto texts in PlayerPrefs and turns those texts back into numbers for
 * gameplay. OnRegisterEvery binds the sliders afresh and OnRemoveAfter takes their listeners off
 * again. A slider move goes from position to text to the store, and the label is then read back
 * from the store, so it shows what was saved. The static getters parse the store on each call and
 * need no open panel; the pickup delay is also pushed to GoodsDrop.
 */
#include "screens/setting/SettingDebugMediator.h"

#include <charconv>
#include <cstdlib>

#include "framework/util/Utils.h"
#include "maps/GoodsDrop.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

// to_chars picks the shortest text that parses back to the same float, so 0.3f gives 0.3, whatever
// the locale. It writes no terminating zero, hence the string is built from a pointer range.
std::string FloatToText(float value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// Reads the number at the start and ignores what follows, so 12x gives 12. Text that does not
// start with a number, or holds one out of range, gives 0.
float ParseFloat(const std::string& text) {
  float value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0.0f;
}

int32_t ParseInt(const std::string& text) {
  int32_t value = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0;
}

}  // namespace

std::string SettingDebugMediator::GetValue(const std::string& key, const std::string& def) {
  return engine::PlayerPrefs::GetString(key, def);
}

void SettingDebugMediator::SetValue(const std::string& key, const std::string& value) {
  engine::PlayerPrefs::SetString(key, value);
}

float SettingDebugMediator::DoubleClick() { return ParseFloat(GetValue(DoubleClickString, "0.3")); }
int32_t SettingDebugMediator::AbsorbDelay() { return ParseInt(GetValue(AbsorbDelayString, "0")); }
int32_t SettingDebugMediator::JoyScaleBG() { return ParseInt(GetValue(JoyScaleBGString, "100")); }
int32_t SettingDebugMediator::JoyScaleTouch() { return ParseInt(GetValue(JoyScaleTouchString, "100")); }
int32_t SettingDebugMediator::JoyRadius() { return ParseInt(GetValue(JoyRadiusString, "100")); }

// The setting is kept in milliseconds: a stored 300 becomes 0.3.
void SettingDebugMediator::ApplyAbsorbDelay() { GoodsDrop::AbsorbDelay = static_cast<float>(AbsorbDelay()) / 1000.0f; }

// For the range 0.05 to 0.5, position 0.5 gives 0.275, which is stored as 0.27.
std::string SettingDebugMediator::FloatText(float min, float max, float position) {
  return FloatToText(Zek::Util::Utils::GetFloat2(min + position * (max - min)));
}

// For the range 70 to 130, position 0.51 gives 100.6, which is stored as 100.
std::string SettingDebugMediator::IntText(int32_t min, int32_t max, float position) {
  return std::to_string(static_cast<int32_t>(static_cast<float>(min) + position * static_cast<float>(max - min)));
}

void SettingDebugMediator::OnRegisterOnce() {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return;
  if (auto* close = hubparts::Part<ButtonCtrl>(panel->transform(), "offset/Button_Close"))
    close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_SettingDebug); };
  ContentParent = hubparts::At(panel->transform(), "offset/Scroll View/Viewport/Content");
}

void SettingDebugMediator::OnRegisterEvery() {
  if (ContentParent == nullptr) OnRegisterOnce();
  // Drops the listeners of an earlier registration first, so that no slider ends up with two.
  OnRemoveAfter();
  Bind(DoubleClickString, 0.05f, 0.5f, 0.3f, true);
  Bind(AbsorbDelayString, 0, 1000, 300, false);
  Bind(JoyScaleBGString, 70, 130, 100, false);
  Bind(JoyScaleTouchString, 40, 130, 100, false);
  Bind(JoyRadiusString, 50, 150, 100, false);
}

void SettingDebugMediator::OnRemoveAfter() {
  for (Binding& b : bindings_)
    if (b.slider != nullptr && b.listener >= 0) b.slider->onValueChanged().RemoveListener(b.listener);
  bindings_.clear();
}

// The key is both the preference key and the name of the child under ContentParent. The default is
// shown while nothing is stored, and is not written until the slider moves. max must differ from
// min, as the position is divided by their difference.
void SettingDebugMediator::Bind(const std::string& key, float min, float max, float def, bool isFloat) {
  if (ContentParent == nullptr) return;
  engine::Transform* root = ContentParent->transform();
  auto* slider = hubparts::Part<engine::Slider>(root, (key + "/Slider").c_str());
  auto* text = hubparts::Part<engine::Text>(root, (key + "/Slider/Handle Slide Area/Handle/Text").c_str());
  const std::string defText = isFloat ? FloatToText(def) : std::to_string(static_cast<int32_t>(def));
  const std::string stored = GetValue(key, defText);
  if (text != nullptr) text->SetText(stored);
  if (slider == nullptr) return;
  const float value = isFloat ? ParseFloat(stored) : static_cast<float>(ParseInt(stored));
  // The slider works in 0 to 1: a stored 100 in the range 70 to 130 stands at 0.5. Setting it
  // without notifying keeps opening the panel from counting as a change.
  slider->SetValueWithoutNotify((value - min) / (max - min));
  engine::Ref<engine::Text> label(text);
  // The value must be stored first: the label and ApplyAbsorbDelay both read it back from the
  // store, and OnValueChange may lead its handler to the getters.
  const int id = slider->onValueChanged().AddListener([key, min, max, isFloat, label, defText](float s) {
    SetValue(key, isFloat ? FloatText(min, max, s) : IntText(static_cast<int32_t>(min), static_cast<int32_t>(max), s));
    if (label) label->SetText(GetValue(key, defText));
    if (key == AbsorbDelayString) ApplyAbsorbDelay();
    if (OnValueChange) OnValueChange();
  });
  bindings_.push_back({slider, id});
}

UI_REGISTER_MEDIATOR(SettingDebugMediator)
