// MainUIScrollRectInsideCtrl: sits on a scroll view inside a page of the
// hub's pager, so that one drag moves either that view or the pager: the
// first step of a drag decides by its direction, and the view whose axis
// matches takes the whole drag.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/EventHandlers.h"

namespace engine {
class ScrollRect;
}  // namespace engine
class ScrollRectBase;

class MainUIScrollRectInsideCtrl : public engine::Component,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler,
                                   public engine::IPointerClickHandler {
 public:
  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  // The angle in degrees between a drag's movement and the screen's up.
  static float AngleToUp(const engine::Vector2& delta);
  // A drag at this angle is sideways.
  static bool Sideways(float angle) { return angle > 45 && angle < 135; }

  // The outer pager; without it only the click does anything.
  ScrollRectBase* anotherScrollRect = nullptr;
  // The inner view scrolls up and down.
  bool thisIsUpAndDown = true;
  std::function<void()> Event_OnClick;
  // The scroll view on this object.
  engine::ScrollRect* thisScrollRect = nullptr;
  bool bFirstDrag = true;

 private:
  bool InnerOn() const;
  void SetInner(bool on);
  void SetOuter(bool on);
};
