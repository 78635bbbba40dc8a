// A plain calendar value in 100-nanosecond ticks since 0001-01-01 00:00:00,
// with no time-zone shift: the date-time of the utilities' time helpers.
#pragma once

#include <cstdint>

namespace Zek::Util {

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  int64_t Ticks = kUnixEpochTicks;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  static DateTime FromYmdHms(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  constexpr bool operator==(const DateTime&) const = default;
};

}  // namespace Zek::Util
