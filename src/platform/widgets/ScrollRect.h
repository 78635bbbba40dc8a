// A scroll view: a content rectangle moved inside a viewport by dragging and
// the mouse wheel, held inside (clamped), pulled back by a spring (elastic) or
// free (unrestricted), coasting on with inertia after a flick. Runs on
// unscaled time, so it scrolls while the game is paused. The drag and scroll
// handlers are virtual so that paging and carousel views can build on them.
#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible area; the scroll view's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  // Seconds the spring takes to bring an over-dragged content back.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Fraction of the velocity kept after one second of coasting.
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float d) { deceleration_ = d; }
  float scrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float s) { sensitivity_ = s; }

  // Canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }

  // 0 = left/bottom edge shown, 1 = right/top edge shown.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { velocity_ = {}; }

  // Raised with the normalised position whenever the content moves.
  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // Content and view edges in the viewport's space.
  void Bounds(Rect* view, Rect* content) const;
  // What would bring the content back inside after moving it by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  bool LocalCursor(const PointerEventData& data, Vector2* local) const;

 private:
  void SetNormalized(int axis, float value);
  void Notify();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 1.0f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
  UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
