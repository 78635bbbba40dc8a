#include "platform/widgets/Selectable.h"

#include "platform/widgets/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (down_) return State::Pressed;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = target_.Get();
  if (!g) return;
  if (transition_ != Transition::ColorTint) {
    g->SetTint(Color::White());
    return;
  }
  Color c = colors_.normalColor;
  switch (currentState()) {
    case State::Normal:
      c = colors_.normalColor;
      break;
    case State::Highlighted:
      c = colors_.highlightedColor;
      break;
    case State::Pressed:
      c = colors_.pressedColor;
      break;
    case State::Disabled:
      c = colors_.disabledColor;
      break;
  }
  float m = colors_.colorMultiplier;
  g->SetTint(Color{c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  inside_ = false;
  down_ = false;
  if (Graphic* g = target_.Get()) g->SetTint(Color::White());
}

void Selectable::LateUpdate() { ApplyState(); }

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  down_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  down_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  inside_ = false;
  ApplyState();
}

}  // namespace engine
