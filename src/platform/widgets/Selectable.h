// Base of the widgets a pointer works (buttons, toggles, sliders): whether it
// is interactable (itself and every canvas group above), and the colour tint
// of its target graphic for the normal, highlighted, pressed and disabled
// states, faded to over the colour block's fade duration on unscaled time
// (taken at once on enabling) and refreshed every frame.
#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/Graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  // Seconds (unscaled) the tint takes to reach a new state's colour; 0 is at once.
  float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable and not switched off by a canvas group above.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  Graphic* targetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* g) { target_ = g; }

  State currentState() const;
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  // Aims the tint at the current state's colour (at once when `instant`).
  void ApplyState(bool instant = false);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> target_;
  bool inside_ = false;
  bool down_ = false;
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeElapsed_ = 0;
  bool fading_ = false;
};

}  // namespace engine
