// The tuning panel for input and pickup feel (window 49): five sliders whose
// values are kept as plain texts in the preference store, and the getters
// through which gameplay reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/window/WindowMediator.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

class SettingDebugMediator : public WindowMediator {
 public:
  static constexpr const char* DoubleClickString = "DoubleClick";
  static constexpr const char* AbsorbDelayString = "AbsorbDelay";
  static constexpr const char* JoyScaleBGString = "JoyScaleBG";
  static constexpr const char* JoyScaleTouchString = "JoyScaleTouch";
  static constexpr const char* JoyRadiusString = "JoyRadius";
  static inline std::function<void()> OnValueChange;

  SettingDebugMediator() : WindowMediator("SettingDebugUIPanel") {}

  static float DoubleClick();
  static int32_t AbsorbDelay();
  static int32_t JoyScaleBG();
  static int32_t JoyScaleTouch();
  static int32_t JoyRadius();
  static std::string GetValue(const std::string& key, const std::string& def);
  static void SetValue(const std::string& key, const std::string& value);
  // The stored pickup delay handed to the drops (seconds).
  static void ApplyAbsorbDelay();
  // The text a slider at `position` (0 to 1) stores for a float setting
  // (two decimals, cut) or an integer one (cut toward zero).
  static std::string FloatText(float min, float max, float position);
  static std::string IntText(int32_t min, int32_t max, float position);

  engine::GameObject* ContentParent = nullptr;

 protected:
  void OnRegisterOnce() override;
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnLanguageChange() override {}

 private:
  void Bind(const std::string& key, float min, float max, float def, bool isFloat);
  struct Binding {
    engine::Slider* slider = nullptr;
    int listener = -1;
  };
  std::vector<Binding> bindings_;
};
