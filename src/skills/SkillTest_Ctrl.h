// SkillTest_Ctrl: the developer panel that installs a typed skill id on the
// battle's hero (into its stacking list, no uniqueness) on the button "Sure"
// or the Return and keypad Enter keys. It acts only while developer tools
// are switched on by code (SkillTest_Ctrl::SetDeveloperTools): no setting,
// file or preference can turn it on, so a shipped build never installs a
// typed id.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SkillTest_Ctrl : public engine::Component {
 public:
  // Every change of the input text: the text as a whole decimal number, 0
  // when it is not one (id 0 has no row and installs nothing).
  void OnInputChanged(std::string_view text);
  // Installs `skillid` on the hero, clears the input and gives it the focus.
  void InstallSkill();

  // Off by default and after every engine reset.
  static void SetDeveloperTools(bool on);
  static bool DeveloperTools();

  engine::Text* mInput = nullptr;         // the text at the child "InputField"
  engine::Button* Button_Sure = nullptr;  // the button at the child "Button_Sure"
  int32_t skillid = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int clickId_ = 0;
};
