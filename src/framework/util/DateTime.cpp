/*
 * Turns tick counts into calendar fields and back. The date getters count whole days from 1970 and
 * let chrono work out the calendar; the clock getters divide what is left within the day. Both go
 * through floor division, so times before 1970 land on the right day.
 */
#include "framework/util/DateTime.h"

#include <chrono>

namespace Zek::Util {
namespace {
constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86400;

// C++ division cuts toward zero, so 1 comes off when a remainder is left and the signs differ: one
// tick before 1970 gives day -1 (1969-12-31), not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::year_month_day Ymd(int64_t ticks) {
  const int64_t unixDays = FloorDiv(ticks - DateTime::kUnixEpochTicks, kTicksPerDay);
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{unixDays}}};
}
int64_t TicksOfDay(int64_t ticks) { return ticks - FloorDiv(ticks, kTicksPerDay) * kTicksPerDay; }
}  // namespace

int DateTime::Year() const { return static_cast<int>(Ymd(Ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Ymd(Ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Ymd(Ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TicksOfDay(Ticks) / (kTicksPerSecond * 3600)); }
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(Ticks) / (kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(Ticks) / kTicksPerSecond % 60); }

// The clock parts are plain offsets, so hour 24 gives the next midnight. Month must be 1 to 12 for
// chrono to define the day.
DateTime DateTime::FromYmdHms(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days d{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                   std::chrono::day{static_cast<unsigned>(day)}};
  const int64_t days = d.time_since_epoch().count();
  return DateTime{kUnixEpochTicks + days * kTicksPerDay +
                  (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * kTicksPerSecond};
}

}  // namespace Zek::Util
