// ProgressCtrl: a fill bar. The fill rectangle ("Slider/Fill" unless set)
// grows from its pivot along x to `Value` (0..1) of the bar's full width.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class RectTransform;
}  // namespace engine

class ProgressCtrl : public engine::Component {
 public:
  void Awake() override;

  float Value() const { return value_; }
  // Clamped to 0..1; redraws.
  void SetValue(float value);

  engine::RectTransform* fill = nullptr;
  engine::RectTransform* tran = nullptr;
  // The fill's full size: the fill's own when it was found, else its parent's.
  float width = 0, height = 0;

 protected:
  // Runs after the bar has woken.
  virtual void OnAwake() {}
  void Redraw();
  float value_ = 0;

 private:
  void FindFill();
};
