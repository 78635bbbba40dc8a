// DailyPassTracker: a counter that starts again from 0 each UTC day. The
// last reset is stored as the UTC midnight in the ISO 8601 round-trip form
// ("2024-05-01T00:00:00.0000000Z") and compared in UTC, so the count resets
// once per day in every time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DailyPassTracker {
 public:
  static constexpr const char* PassCountKey = "DailyPassCount";
  static constexpr const char* LastResetTimeKey = "LastResetTime";

  static int32_t GetDailyPassCount();
  static void IncrementDailyPassCount();
  static void CheckAndResetDailyCount();

  // Seconds since 1970 of the current UTC day's midnight.
  static int64_t TodayUtcMidnight();
  static std::string FormatRoundTrip(int64_t utcSeconds);
  // Seconds since 1970 (UTC) of a round-trip text; a text without a zone
  // mark is read as UTC. Nothing when the text is not a date and time.
  static std::optional<int64_t> ParseRoundTrip(std::string_view text);
};
