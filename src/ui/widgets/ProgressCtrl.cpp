/*
 * Turns a clamped fraction into the fill's width. SetValue and subclasses that write value_
 * themselves both end in Redraw, which repeats the lookup until a fill is found.
 */
#include "ui/widgets/ProgressCtrl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"

void ProgressCtrl::Awake() {
  tran = gameObject()->GetComponent<engine::RectTransform>();
  FindFill();
  OnAwake();
}

void ProgressCtrl::FindFill() {
  if (fill != nullptr) return;
  engine::Transform* t = transform()->Find("Slider/Fill");
  if (t == nullptr) return;
  fill = t->gameObject()->GetComponent<engine::RectTransform>();
  // A nonzero width set beforehand is kept, and the height is then not read either.
  if (fill != nullptr && width == 0) {
    width = fill->sizeDelta().x;
    height = fill->sizeDelta().y;
  }
}

void ProgressCtrl::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  Redraw();
}

void ProgressCtrl::Redraw() {
  FindFill();
  if (fill == nullptr) return;
  // Still 0 when fill was assigned from outside, since FindFill then returns early. With a parent
  // 200 wide, a value of 0.25 makes the fill 50 wide.
  if (width == 0)
    if (engine::RectTransform* parent = fill->parentRectTransform()) {
      const engine::Rect r = parent->rect();
      width = r.width;
      height = r.height;
    }
  fill->SetSizeDelta({value_ * width, height});
}

namespace {
const bool kProgressCtrlRegistered = [] {
  engine::ComponentTypes::Register<ProgressCtrl>("ProgressCtrl");
  return true;
}();
}  // namespace
