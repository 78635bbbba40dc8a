// The in-game timer flavour: counts the battle clock, fires only while a run
// is in progress (due timers wait and fire late when the run goes on), and
// lives under the battle node.
#pragma once

#include "framework/timers/TimerBase.h"

namespace Zek::Util {

class Timer : public TimerBase<Timer> {
 public:
  static constexpr const char* kObjectName = "Timer";
  static double Now();
  static bool RunInProgress();
  static engine::Transform* ParentNode();

 protected:
  bool InGameUpdate() const override { return true; }
};

}  // namespace Zek::Util
