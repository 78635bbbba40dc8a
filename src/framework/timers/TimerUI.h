// The timer flavour that fires at any time, on the engine's scaled clock.
#pragma once

#include "framework/timers/TimerBase.h"

namespace Zek::Util {

class TimerUI : public TimerBase<TimerUI> {
 public:
  static constexpr const char* kObjectName = "TimerUI";
  static double Now();
  static bool RunInProgress() { return true; }
  static engine::Transform* ParentNode() { return nullptr; }

 protected:
  bool InGameUpdate() const override { return false; }
};

}  // namespace Zek::Util
