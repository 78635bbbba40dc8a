// StickLook: the drawn base and knob of an on-screen stick. It hangs them
// under the stick's object and sets the stick's three drawing hooks, so the
// base rests in the lower left, jumps to a press and the knob follows a drag.
#pragma once

#include "platform/core/MathTypes.h"

class ScrollCircle;

class StickLook {
 public:
  // Where the base rests between presses, in canvas units from the screen
  // centre, for a screen of that logical size.
  static engine::Vector2 RestPosition(float width, float height);

  // Gives the stick its base and knob and sets its hooks (once; a second
  // call on the same stick changes nothing). The stick's area also becomes a
  // target of presses when it is not one yet.
  static void Draw(ScrollCircle& stick);

  static constexpr float kBaseSize = 180;
  static constexpr float kKnobSize = 80;
  static constexpr const char* kLookName = "StickLook";
};
