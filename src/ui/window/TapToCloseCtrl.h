// TapToCloseCtrl: the tap-anywhere-to-close element of reward windows: a
// button covering the screen that calls OnClose, and a hint text that
// blinks on unscaled time while the element is shown.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TapToCloseCtrl : public engine::Component {
 public:
  static constexpr float kBlinkSeconds = 1.0f;

  // Finds "child", "child/Button_Close" (or "Button_Close") and
  // "child/Text_Content", binds the button and starts the hint.
  void Awake() override;
  void OnDestroy() override;

  // Shows the element and starts its hint again, or hides it.
  void Show(bool show);
  // Starts the hint: the text fades in from alpha 0 and back, for ever.
  void Play();

  engine::GameObject* child = nullptr;
  engine::Button* Button_Close = nullptr;
  engine::Text* Text_Content = nullptr;
  std::function<void()> OnClose;
};
