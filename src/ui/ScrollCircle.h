// The on-screen stick's static events: touch start, drag and release, each
// passing a copy of the stick record, and the dash press. The move controller
// of the player's hero subscribes to them.
#pragma once

#include "entity_view/JoyData.h"
#include "platform/core/Event.h"

class ScrollCircle {
 public:
  static engine::Event<JoyData>& On_JoyTouchStart();
  static engine::Event<JoyData>& On_JoyTouching();
  static engine::Event<JoyData>& On_JoyTouchEnd();
  static engine::Event<>& On_DashPress();
  // Drops every subscriber (tests, run tear-down).
  static void ClearEvents();
};
