/*
 * Turns a clamped time fraction into a value fraction with one closed formula per curve. The Out
 * forms mirror the In forms through 1 - t, and the InOut forms join a half-size In curve to a
 * half-size Out curve at t = 0.5. No state is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathTypes.h"

namespace engine {

namespace {
// The usual overshoot of the Back curves (about 10 %).
constexpr float kBack = 1.70158f;
}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    // At t = 0.25 this gives 0.125 and at 0.75 it gives 0.875; both halves meet at 0.5.
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = 1.0f - t;
      return 1.0f - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      float u = 1.0f - t;
      return 1.0f - 16.0f * u * u * u * u * u;
    }
    case Ease::InBack:
      // Dips below zero first: t = 0.5 gives about -0.088.
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
    }
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
      }
      float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
  }
  // Reached only when `ease` holds no listed enumerator; the value then runs linearly.
  return t;
}

}  // namespace engine
