// ToggleCtrl: drives the animation of the engine toggle beside it; each change
// of the toggle sets the animation's "IsOn" flag, on unscaled time.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

class ToggleCtrl : public engine::Component {
 public:
  static constexpr const char* ISON_TRIGGER = "IsOn";

  void Awake() override;

  bool useAnimation() const { return m_UseAnimation; }
  // Enables or disables the animation component too.
  void SetUseAnimation(bool value);
  // The toggle and animation components of this object, looked up once.
  engine::Toggle* toggle();
  engine::Animator* animator();

  bool m_UseAnimation = true;

 private:
  engine::Toggle* m_Toggle = nullptr;
  engine::Animator* m_Animator = nullptr;
};
