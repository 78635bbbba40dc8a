// Named callbacks repeated every n seconds of the time the per-frame driver
// hands out (skills' auras, orbiting balls, periodic shots). A clock fires at
// most once per step and carries the remainder over; it does not advance on
// throttled or paused frames. Cleared by the run's tear-down.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zek::Util {

class TimeClock {
 public:
  class TimeClockOne {
   public:
    float time = 0;       // seconds gathered since the last firing
    float delaytime = 0;  // the interval
    std::function<void()> action;
    std::string name;
    // The driver's step with the scaled delta.
    void Update(float delta);
  };

  // Returns the id: 1, 2, 3, ... in registration order since the last clear.
  static int64_t Register(std::string_view name, float interval, std::function<void()> callback);
  static void Unregister(int64_t id);
  static void Clear();
  static size_t Count() { return mList.size(); }

 private:
  static inline int64_t mClockIndex = 0;
  static inline std::map<int64_t, std::unique_ptr<TimeClockOne>> mList;
};

}  // namespace Zek::Util
