/*
 * Moves the content's anchored position from three sources: drags, the wheel and a per-frame step
 * that springs or coasts. Each measures the content in the viewport's space and asks
 * CalculateOffset how far a planned move would leave an edge uncovered. Dragging places the
 * content directly while LateUpdate estimates the velocity; once the drag ends, LateUpdate carries
 * on from that velocity. Listeners hear of moves through Notify, called after the new position is
 * set.
 */
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RectTransformUtility.h"
#include "platform/widgets/ScrollMath.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetComponent<RectTransform>();
}

// Both rectangles are in the viewport's own space, so their edges compare directly. The content's
// world corners are brought into that space and boxed, which also covers scaled or turned content.
// Without a viewport or content, the content bounds stay empty.
void ScrollRect::Bounds(Rect* view, Rect* contentBounds) const {
  RectTransform* vp = viewport();
  RectTransform* c = content_.Get();
  *view = vp ? vp->rect() : Rect{};
  *contentBounds = Rect{};
  if (!vp || !c) return;
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 lo{1e30f, 1e30f};
  Vector2 hi{-1e30f, -1e30f};
  for (auto& w : corners) {
    Vector3 p = vp->transform()->InverseTransformPoint(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  *contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The delta is only tried out on the bounds; nothing moves. Passing zero asks about the present
// position. A switched-off axis, or unrestricted movement, reports no offset.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  RectTransform* content = content_.Get();
  if (movement_ == MovementType::Unrestricted || !content) return {};
  Rect view, c;
  Bounds(&view, &c);
  Vector2 pivot = content->pivot();
  Vector2 offset;
  if (horizontal_)
    offset.x = ScrollMath::Offset(c.xMin() + delta.x, c.xMax() + delta.x, view.xMin(), view.xMax(), pivot.x);
  if (vertical_)
    offset.y = ScrollMath::Offset(c.yMin() + delta.y, c.yMax() + delta.y, view.yMin(), view.yMax(), pivot.y);
  return offset;
}

// The common path for drag, wheel and coasting. A switched-off axis keeps its present value here,
// so callers may compute both axes freely, and listeners are called only on a real change.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) {
    c->SetAnchoredPosition(p);
    Notify();
  }
}

void ScrollRect::Notify() { onValueChanged_.Invoke(normalizedPosition()); }

// Uses the viewport's space rather than the content's, because the content moves under the pointer
// during a drag.
bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2* local) const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), data.position,
                                                                  canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  // Stops any coasting or spring motion before a drag has begun.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  // If the pointer can't be projected, dragging_ stays false and the following OnDrag calls do
  // nothing.
  if (!LocalCursor(data, &pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!LocalCursor(data, &local)) return;
  // Measured from the drag's start, not from the last event, so edge corrections don't add up and
  // the content follows the pointer again when it turns back.
  Vector2 position = contentStart_ + (local - pointerStart_);
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  // Puts the content fully back at the edge; the elastic case then gives part of the pull back.
  // Pulled 100 units too far in a 200 unit view, the offset is -100, and removing a rubber delta
  // of about -43 leaves the content 43 units past the edge.
  position += offset;
  if (movement_ == MovementType::Elastic) {
    Rect view, c;
    Bounds(&view, &c);
    if (offset.x != 0) position.x -= ScrollMath::RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= ScrollMath::RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, so LateUpdate can coast with it.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content_) return;
  Vector2 delta = data.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above
  // With one axis in use, the stronger wheel direction drives it, so a plain vertical wheel also
  // scrolls a horizontal list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * sensitivity_;
  // Only clamped movement is corrected at once; an elastic content may pass the edge here, and
  // LateUpdate springs it back.
  if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Skipped when the content rests inside the view, so an idle list costs no move and raises no
  // event.
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_ == MovementType::Elastic && AxisOf(offset, axis) != 0) {
        float speed = AxisOf(velocity_, axis);
        float at = AxisOf(position, axis);
        // The offset is the remaining way to the edge, so the target is the edge itself. The
        // spring starts from the coasting speed, and runs even with inertia off.
        Axis(position, axis) = ScrollMath::SmoothDamp(at, at + AxisOf(offset, axis), &speed, elasticity_, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Axis(velocity_, axis) = speed;
      } else if (inertia_) {
        Axis(velocity_, axis) = ScrollMath::Decelerate(AxisOf(velocity_, axis), deceleration_, dt);
        Axis(position, axis) += AxisOf(velocity_, axis) * dt;
      } else {
        Axis(velocity_, axis) = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      // Checks the planned position before it is applied. An axis that hits the edge loses its
      // velocity, or it would keep pushing against it.
      Vector2 back = CalculateOffset(position - c->anchoredPosition());
      position += back;
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    SetContentAnchoredPosition(position);
  }
  // During a drag, the velocity is a smoothed estimate from the content's movement per frame. At
  // 0.02 seconds a frame, the newest sample weighs 0.2, so one jerky frame doesn't decide the
  // flick. hasPrev_ skips the first frame, which has no earlier position to compare.
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  prevPosition_ = c->anchoredPosition();
  hasPrev_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
  // Keeps a move made while disabled from being read as a huge velocity later.
  hasPrev_ = false;
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

float ScrollRect::horizontalNormalizedPosition() {
  Rect view, c;
  Bounds(&view, &c);
  // Content no larger than the view has no scroll range to divide by, so the answer is just 0 or
  // 1. Otherwise the value is not clamped, and an over-dragged content reads below 0 or above 1.
  if (c.width <= view.width || c.width - view.width < 1e-4f) return view.xMin() > c.xMin() ? 1.0f : 0.0f;
  return (view.xMin() - c.xMin()) / (c.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() {
  Rect view, c;
  Bounds(&view, &c);
  if (c.height <= view.height || c.height - view.height < 1e-4f) return view.yMin() > c.yMin() ? 1.0f : 0.0f;
  return (view.yMin() - c.yMin()) / (c.height - view.height);
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* c = content_.Get();
  if (!c || std::isnan(value)) return;
  Rect view, bounds;
  Bounds(&view, &bounds);
  float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
  float viewMin = axis == 0 ? view.xMin() : view.yMin();
  float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
  // With a view of 0..100 and 300 units of content, 200 are hidden; value 1 puts the content's
  // lower edge at -200 and its upper edge at 100, in line with the view's.
  float targetMin = viewMin - value * hidden;
  Vector2 p = c->anchoredPosition();
  float move = targetMin - contentMin;
  // Tiny moves end here without an event and without stopping the motion.
  if (std::fabs(move) < 0.01f) return;
  Axis(p, axis) += move;
  // Set directly rather than through SetContentAnchoredPosition, so code can also position an axis
  // that is switched off for the user.
  c->SetAnchoredPosition(p);
  velocity_ = {};
  Notify();
}

// The axes are set one after the other, so listeners may be called twice, the first time with only
// x updated.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

namespace {
// Runs during static initialisation; the constant exists only to trigger the registration. Fields
// go through the getters and setters.
const bool kScrollRectRegistered = [] {
  using S = ScrollRect;
  ComponentTypes::Register<S>("ScrollRect")
      .Field("content", &S::content, &S::SetContent)
      .Field("viewport", &S::viewport, &S::SetViewport)
      .Field("horizontal", &S::horizontal, &S::SetHorizontal)
      .Field("vertical", &S::vertical, &S::SetVertical)
      .Field("movementType", &S::movementType, &S::SetMovementType)
      .Field("elasticity", &S::elasticity, &S::SetElasticity)
      .Field("inertia", &S::inertia, &S::SetInertia)
      .Field("decelerationRate", &S::decelerationRate, &S::SetDecelerationRate)
      .Field("scrollSensitivity", &S::scrollSensitivity, &S::SetScrollSensitivity);
  return true;
}();
}  // namespace

}  // namespace engine
