// One finger (or the held left mouse button, as finger 0) as the frame sees it.
// Positions are screen pixels with the origin at the bottom left, y up.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
