// Storage of the on-screen stick's static events.
#include "ui/ScrollCircle.h"

namespace {
engine::Event<JoyData> touchStart, touching, touchEnd;
engine::Event<> dashPress;
}  // namespace

engine::Event<JoyData>& ScrollCircle::On_JoyTouchStart() { return touchStart; }
engine::Event<JoyData>& ScrollCircle::On_JoyTouching() { return touching; }
engine::Event<JoyData>& ScrollCircle::On_JoyTouchEnd() { return touchEnd; }
engine::Event<>& ScrollCircle::On_DashPress() { return dashPress; }

void ScrollCircle::ClearEvents() {
  touchStart = {};
  touching = {};
  touchEnd = {};
  dashPress = {};
}
