// A value between a minimum and a maximum (optionally whole numbers), shown by
// a fill rectangle and a handle, set by pressing or dragging along the
// slider's own rectangle from left to right.
#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  // Clamped into [min, max] (rounded when whole numbers); raises
  // onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  // The fill stretches from the left to the value; the handle sits on it.
  RectTransform* fillRect() const { return fill_.Get(); }
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetFillRect(RectTransform* r);
  void SetHandleRect(RectTransform* r);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FromPointer(const PointerEventData& data);

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  UIEvent<float> onValueChanged_;
};

}  // namespace engine
