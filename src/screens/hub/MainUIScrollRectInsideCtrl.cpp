#include "screens/hub/MainUIScrollRectInsideCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/ScrollRect.h"
#include "ui/widgets/ScrollRectBase.h"

// The scroll view on this object takes the engine's drag events itself
// while it is enabled (this component comes first on the object, so its
// choice is made before the view sees the step); the pager gets its events
// from here.

void MainUIScrollRectInsideCtrl::Awake() { thisScrollRect = gameObject()->GetComponent<engine::ScrollRect>(); }

float MainUIScrollRectInsideCtrl::AngleToUp(const engine::Vector2& delta) {
  const float lengths = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (lengths < 1e-15f) return 0;
  const float cosine = std::clamp(delta.y / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 180.0f / 3.14159265358979f;
}

bool MainUIScrollRectInsideCtrl::InnerOn() const { return thisScrollRect != nullptr && thisScrollRect->enabled(); }

void MainUIScrollRectInsideCtrl::SetInner(bool on) {
  if (thisScrollRect != nullptr && thisScrollRect->enabled() != on) thisScrollRect->SetEnabled(on);
}

void MainUIScrollRectInsideCtrl::SetOuter(bool on) {
  if (anotherScrollRect != nullptr && anotherScrollRect->enabled() != on) anotherScrollRect->SetEnabled(on);
}

void MainUIScrollRectInsideCtrl::OnBeginDrag(engine::PointerEventData&) {
  if (anotherScrollRect == nullptr) return;
  // The view may have come onto the object after this component woke.
  if (thisScrollRect == nullptr) thisScrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  // Until the direction is known.
  SetOuter(false);
}

void MainUIScrollRectInsideCtrl::OnDrag(engine::PointerEventData& data) {
  if (anotherScrollRect == nullptr) return;
  if (bFirstDrag) {
    const bool sideways = Sideways(AngleToUp(data.delta));
    // The drag goes to the view whose axis it follows.
    const bool inner = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
    SetInner(inner);
    SetOuter(!inner);
    bFirstDrag = false;
    // The inner view has had the drag's start from the engine.
    if (!inner) anotherScrollRect->OnBeginDragInternal(data);
  }
  if (!InnerOn()) anotherScrollRect->OnDragInternal(data);
}

void MainUIScrollRectInsideCtrl::OnEndDrag(engine::PointerEventData& data) {
  if (anotherScrollRect == nullptr) return;
  if (!InnerOn() && anotherScrollRect->enabled()) anotherScrollRect->OnEndDragInternal(data);
  SetInner(true);
  SetOuter(true);
  bFirstDrag = true;
}

void MainUIScrollRectInsideCtrl::OnPointerClick(engine::PointerEventData&) {
  if (Event_OnClick) Event_OnClick();
}

namespace {
const bool kMainUIScrollRectInsideCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUIScrollRectInsideCtrl>("MainUIScrollRectInsideCtrl")
      .Field("thisIsUpAndDown", &MainUIScrollRectInsideCtrl::thisIsUpAndDown);
  return true;
}();
}  // namespace
