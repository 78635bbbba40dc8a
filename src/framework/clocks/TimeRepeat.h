// Named callbacks repeated on the battle clock after a start delay, firing
// at once when the delay ends when asked (AI moves use them). One firing per
// step; a repeat that fell behind fires on each following step until it has
// caught up. TimeRegister files them by index.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Zek::Util {

class TimeRepeat {
 public:
  TimeRepeat(std::string_view name, float interval, std::function<void()> callback, bool firstdo, float delay);
  TimeRepeat(const TimeRepeat&) = delete;
  TimeRepeat& operator=(const TimeRepeat&) = delete;
  // A repeat that goes away leaves the driver with it.
  ~TimeRepeat();

  void Init();
  void Register();
  void UnRegister();
  // The driver's step.
  void Update(float delta);

  float updatetime;  // the interval
  float starttime = 0;
  float delaytime;
  bool firstdo;
  std::function<void()> mCallback;
  std::string name;
};

class TimeRegister {
 public:
  // Returns the index: 1, 2, 3, ... never reset.
  static int32_t Register(std::string_view name, float interval, std::function<void()> callback, bool firstdo,
                          float delay);
  static void UnRegister(int32_t index);

 private:
  static inline int32_t mIndex = 0;
  static inline std::map<int32_t, std::unique_ptr<TimeRepeat>> mList;
};

}  // namespace Zek::Util
