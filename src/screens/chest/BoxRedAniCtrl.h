// BoxRedAniCtrl: the chest button that opens the chest opening window (40).
// It shakes (its animator) and shows its red mark while a rolled chest
// waits for it; a click stops the shaking and opens the window.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {
class Animator;
}
class ButtonCtrl;

class BoxRedAniCtrl : public engine::Component {
 public:
  // Finds "Button_Box/fg/Image_RedNode", its own animator and "Button_Box".
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Without an animator nothing; else the animator runs while `play`, and
  // when stopped the button's rotation and scale go back to rest.
  void BoxAniPlay(bool play);
  void UpdateCanOpen(int32_t /*count*/) {}
  void UpdateBox() {}
  void OnClickBox();
  // Every live chest button shows whether a chest waits.
  static void ShowWaiting(bool waiting);

  engine::GameObject* Obj_RedNode = nullptr;
  engine::Animator* BoxAni = nullptr;
  ButtonCtrl* Button_Box = nullptr;

 private:
  void Show(bool waiting);
};
