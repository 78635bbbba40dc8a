// The one-axis motion rules of a scroll view: how far the content lies past
// the view, the rubber-band pull of an over-dragged content, the critically
// damped spring that brings it back, and inertia decay. Units are canvas
// units and seconds.
#pragma once

namespace engine {

class ScrollMath {
 public:
  // Offset that would bring [contentMin, contentMax] back to cover
  // [viewMin, viewMax]; 0 when it already does. A content smaller than the
  // view counts as grown to the view's size around its pivot (0..1), so a
  // short list with a top pivot rests against the top.
  static float Offset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot);
  // Dragged distance shown for an over-stretch of `overStretch` units past
  // the edge of a view `viewSize` long: less than the drag, never more than
  // the view.
  static float RubberDelta(float overStretch, float viewSize);
  // Spring from `current` to `target` reaching it in about `smoothTime`
  // seconds without overshoot; updates `velocity`.
  static float SmoothDamp(float current, float target, float* velocity, float smoothTime, float dt);
  // Velocity after `dt` seconds of decay at `decelerationRate` per second,
  // zero below 1 unit per second.
  static float Decelerate(float velocity, float decelerationRate, float dt);
};

}  // namespace engine
