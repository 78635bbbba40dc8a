// ButtonSwitchCtrl: a window button with an on and an off face, each an icon
// sprite and a language-table text (the settings' sound and music switches).
#pragma once

#include <memory>
#include <string>

#include "ui/widgets/ButtonCtrl.h"

namespace engine {
struct Sprite;
}

class ButtonSwitchCtrl : public ButtonCtrl {
 public:
  // The open face for true, the closed face for false.
  void SetSwitch(bool value);

  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Value = nullptr;
  std::shared_ptr<const engine::Sprite> Sprite_Open, Sprite_Close;
  std::string LanguageTID_Open, LanguageTID_Close;
};
