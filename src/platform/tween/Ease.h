// Easing curves: map a tween's time fraction t in [0, 1] to its value
// fraction (0 at t = 0 and 1 at t = 1; the Back curves overshoot between).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,
  OutBack,
  InOutBack,
};

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
