/*
 * Stateless one-axis helpers; the caller owns the position and velocity and passes them in every
 * frame.
 */
#include "platform/widgets/ScrollMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollMath::Offset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
  float excess = (viewMax - viewMin) - (contentMax - contentMin);
  // With a view of 0..100, content at 70..100 and pivot 1, the content grows to 0..100 and the
  // offset is 0.
  if (excess > 0) {
    contentMin -= excess * pivot;
    contentMax += excess * (1.0f - pivot);
  }
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0;
}

float ScrollMath::RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // A 100 unit over-stretch in a 200 unit view shows about 43; the result nears the view size but
  // stays below it.
  float pulled = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
  return std::copysign(pulled, overStretch);
}

float ScrollMath::SmoothDamp(float current, float target, float* velocity, float smoothTime, float dt) {
  // Written negated so that a NaN step also returns here.
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Polynomial approximation of exp(-x), which stays stable for long frames.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (*velocity + omega * change) * dt;
  *velocity = (*velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never pass the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    *velocity = 0;
  }
  return result;
}

float ScrollMath::Decelerate(float velocity, float decelerationRate, float dt) {
  // At rate 0.135, a velocity of 1000 falls to 135 after one second, however it is split into
  // frames, until the cut-off below.
  velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  return std::fabs(velocity) < 1.0f ? 0.0f : velocity;
}

}  // namespace engine
