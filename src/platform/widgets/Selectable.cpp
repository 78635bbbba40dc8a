/*
 * Tints a target graphic according to the pointer and interactable state. Pointer handlers only
 * record flags and call ApplyState, which derives the state afresh and picks a goal colour;
 * LateUpdate advances the fade towards it.
 */
#include "platform/widgets/Selectable.h"

#include "platform/core/Time.h"
#include "platform/widgets/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
  // A target assigned beforehand wins over the object's own graphic.
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

// The order is the priority: disabled beats pressed, and pressed beats highlighted, so a held
// control stays pressed when the pointer leaves it.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (down_) return State::Pressed;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState(bool instant) {
  Graphic* g = target_.Get();
  if (!g) return;
  if (transition_ != Transition::ColorTint) {
    fading_ = false;
    fadeTo_ = Color::White();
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
  // The multiplier scales alpha as well.
  Color goal{c.r * m, c.g * m, c.b * m, c.a * m};
  if (instant || !(colors_.fadeDuration > 0)) {
    fading_ = false;
    fadeTo_ = goal;
    g->SetTint(goal);
    return;
  }
  // Only a new goal starts a fade; otherwise the call in every frame would restart it forever.
  // Starting from the present tint keeps an interrupted fade from jumping.
  if (!(goal == fadeTo_)) {
    fadeFrom_ = g->tint();
    fadeTo_ = goal;
    fadeElapsed_ = 0;
    fading_ = true;
  }
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // Cleared so that the control doesn't come back highlighted or pressed when enabled again.
  inside_ = false;
  down_ = false;
  if (Graphic* g = target_.Get()) g->SetTint(Color::White());
}

void Selectable::LateUpdate() {
  // Polled each frame, because a canvas group or the colours can change without any pointer event.
  ApplyState();
  Graphic* g = target_.Get();
  if (!fading_ || !g) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  // With a duration of 0.1, 0.025 seconds give t = 0.25, so a channel going from 1 to 0.6 stands
  // at 0.9.
  float t = fadeElapsed_ >= colors_.fadeDuration ? 1.0f : fadeElapsed_ / colors_.fadeDuration;
  g->SetTint(Color{fadeFrom_.r + (fadeTo_.r - fadeFrom_.r) * t, fadeFrom_.g + (fadeTo_.g - fadeFrom_.g) * t,
                   fadeFrom_.b + (fadeTo_.b - fadeFrom_.b) * t, fadeFrom_.a + (fadeTo_.a - fadeFrom_.a) * t});
  if (t >= 1) fading_ = false;
}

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
