// AITimeEvent: an interval trigger its owner feeds from its own tick; it runs
// its callback each time the gathered time reaches the interval.
#pragma once

#include <functional>

class AITimeEvent {
 public:
  AITimeEvent(float interval, std::function<void()> onTrigger) : Interval(interval), OnTrigger(std::move(onTrigger)) {}

  // Adds delta; true (after the callback) when the interval was reached.
  bool CheckAndTrigger(float delta) {
    Timer += delta;
    if (Timer < Interval) return false;
    if (OnTrigger) OnTrigger();
    Timer = 0;
    return true;
  }

  float Interval = 0;
  float Timer = 0;
  std::function<void()> OnTrigger;
};
