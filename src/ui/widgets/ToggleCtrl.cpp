// The toggle's animation driver.
#include "ui/widgets/ToggleCtrl.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Toggle.h"

// Passes a toggle's value changes on to an animator's bool parameter. Awake adds the listener;
// both components come from GetComponent and are cached once found.
engine::Toggle* ToggleCtrl::toggle() {
  if (m_Toggle == nullptr) m_Toggle = GetComponent<engine::Toggle>();
  return m_Toggle;
}

engine::Animator* ToggleCtrl::animator() {
  if (m_Animator == nullptr) m_Animator = GetComponent<engine::Animator>();
  return m_Animator;
}

// The choice is stored even without an animator, and the listener reads it at each change, so
// switching needs no new listener.
void ToggleCtrl::SetUseAnimation(bool value) {
  if (engine::Animator* a = animator()) a->SetEnabled(value);
  m_UseAnimation = value;
}

void ToggleCtrl::Awake() {
  // Unscaled time keeps the animation running when the game's time scale is 0.
  if (engine::Animator* a = animator()) a->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  if (engine::Toggle* t = toggle())
    // The toggle may outlive this component: the listener checks it is there.
    t->onValueChanged().AddListener([self = engine::Ref<ToggleCtrl>(this)](bool on) {
      ToggleCtrl* ctrl = self.Get();
      if (ctrl == nullptr || !ctrl->m_UseAnimation) return;
      if (engine::Animator* a = ctrl->animator()) a->SetBool(ISON_TRIGGER, on);
    });
}

namespace {
const bool kToggleCtrlRegistered = [] {
  engine::ComponentTypes::Register<ToggleCtrl>("ToggleCtrl").Field("m_UseAnimation", &ToggleCtrl::m_UseAnimation);
  return true;
}();
}  // namespace
