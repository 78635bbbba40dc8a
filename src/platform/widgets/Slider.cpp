/*
 * Keeps a number inside a range that may run either way and turns presses and drags into that
 * number. Pointer input becomes a fraction of the slider's width, then a value, and ends in Set,
 * which the bound and whole-number setters also go through. Set clamps, rounds, moves the fill and
 * handle, and raises the event last, so a listener sees the new value already in place.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RectTransformUtility.h"
#include "platform/widgets/WidgetFields.h"

namespace engine {

// The held value is put through Set again because the new bound may push it; if it moves,
// listeners are told.
void Slider::SetMinValue(float v) {
  if (!std::isfinite(v)) return;
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (!std::isfinite(v)) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

// NaN is dropped, while an infinity lands on a bound. Bounds given in reverse are sorted here,
// since std::clamp needs low before high.
void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  float lo = std::min(min_, max_);
  float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  // An unchanged value can still need redrawing: 5 in 0 to 10 sits at 0.5, but at 0.25 once the
  // maximum becomes 20. No event is raised for that.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. Reversed bounds work because both signs flip: 2.5 between
  // 10 and 0 gives -7.5 / -10 = 0.75.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) return;
  SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* f = fill_.Get()) {
    f->SetAnchors({0, 0}, {t, 1});
  }
  if (RectTransform* h = handle_.Get()) {
    h->SetAnchors({t, 0}, {t, 1});
  }
}

void Slider::FromPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  RectTransform* rt = GetComponent<RectTransform>();
  Canvas* c = GetComponentInParent<Canvas>();
  if (!rt) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, c ? c->eventCamera() : nullptr,
                                                                &local))
    return;
  Rect r = rt->rect();
  if (r.width <= 0) return;
  // Measured from the rectangle's left edge: with r.x at -50 and a width of 200, a local x of 0
  // gives 0.25. A pointer past either end holds that end's value.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // This override replaces the base handler, so it must call it for the press to reach the
  // Selectable state.
  Selectable::OnPointerDown(data);
  if (data.button == PointerEventData::InputButton::Left) FromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) FromPointer(data);
}

namespace {
const bool kSliderRegistered = [] {
  auto type = ComponentTypes::Register<Slider>("Slider");
  // The value field uses the setter that raises no event; the bounds and whole-number setters can
  // still raise one if they move the value.
  SelectableFields(type)
      .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Field("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Field("fillRect", &Slider::fillRect, &Slider::SetFillRect)
      .Field("handleRect", &Slider::handleRect, &Slider::SetHandleRect);
  return true;
}();
}  // namespace

}  // namespace engine
