/*
 * Stores the count and the time of its last reset in the encrypted player prefs. No timer is
 * involved: reading and incrementing both begin with the reset check, which compares the stored
 * midnight with today's and clears an outdated count. The formatter and parser carry that midnight
 * to and from text.
 */
#include "save/DailyPassTracker.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "framework/prefs/PlayerPrefsEncrypt.h"

namespace {

// Counts days from 1970-01-01 with years that begin in March, so a leap day comes last. For
// 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
// is 0.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool ReadNumber(std::string_view text, size_t pos, size_t width, int& out) {
  if (pos + width > text.size()) return false;
  // from_chars stops at the first character that does not fit, so the end pointer is checked too:
  // "1x" is refused, not read as 1.
  auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + width, out);
  return ec == std::errc() && ptr == text.data() + pos + width;
}

}  // namespace

int64_t DailyPassTracker::TodayUtcMidnight() {
  const auto now = std::chrono::system_clock::now();
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  // The double remainder keeps the time of day non-negative before 1970: for -1 it is 86399, which
  // gives -86400, the midnight before.
  return seconds - ((seconds % 86400) + 86400) % 86400;
}

std::string DailyPassTracker::FormatRoundTrip(int64_t utcSeconds) {
  const std::chrono::sys_seconds tp{std::chrono::seconds(utcSeconds)};
  const auto day = std::chrono::floor<std::chrono::days>(tp);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{tp - day};
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02uT%02d:%02d:%02d.0000000Z", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buffer;
}

std::optional<int64_t> DailyPassTracker::ParseRoundTrip(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The length test comes before the first direct index, so a short text is refused without
  // reading past its end.
  if (!ReadNumber(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !ReadNumber(text, 5, 2, mo) ||
      text[7] != '-' || !ReadNumber(text, 8, 2, d) || text[10] != 'T' || !ReadNumber(text, 11, 2, h) ||
      text[13] != ':' || !ReadNumber(text, 14, 2, mi) || text[16] != ':' || !ReadNumber(text, 17, 2, s)) {
    return std::nullopt;
  }
  // Second 60 is let through for leap seconds; 23:59:60 gives the same value as the next midnight.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  size_t pos = 19;
  // Fraction digits are skipped, not rounded, since the result is in whole seconds.
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  }
  int64_t offset = 0;
  if (pos < text.size()) {
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
      // UTC
    } else if ((text[pos] == '+' || text[pos] == '-') && text.size() == pos + 6 && text[pos + 3] == ':') {
      int oh = 0, om = 0;
      if (!ReadNumber(text, pos + 1, 2, oh) || !ReadNumber(text, pos + 4, 2, om)) return std::nullopt;
      // The offset is subtracted below: 02:00 at +02:00 gives 7200 and so becomes 00:00 UTC.
      offset = (text[pos] == '+' ? 1 : -1) * (oh * 3600 + om * 60);
    } else {
      return std::nullopt;
    }
  }
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s -
         offset;
}

void DailyPassTracker::CheckAndResetDailyCount() {
  const std::string stored = PlayerPrefsEncrypt::GetString(LastResetTimeKey, "");
  const int64_t today = TodayUtcMidnight();
  if (auto last = ParseRoundTrip(stored)) {
    // A mark later than today, as after the clock is set back, also keeps the count.
    if (*last >= today) return;
    PlayerPrefsEncrypt::SetInt(PassCountKey, 0);
  }
  // Without a readable mark the count stays as it is and only the mark is written.
  PlayerPrefsEncrypt::SetString(LastResetTimeKey, FormatRoundTrip(today));
}

int32_t DailyPassTracker::GetDailyPassCount() {
  CheckAndResetDailyCount();
  return PlayerPrefsEncrypt::GetInt(PassCountKey, 0);
}

void DailyPassTracker::IncrementDailyPassCount() {
  CheckAndResetDailyCount();
  // The check above has already cleared yesterday's count, so the first pass of a day stores 1.
  PlayerPrefsEncrypt::SetInt(PassCountKey, PlayerPrefsEncrypt::GetInt(PassCountKey, 0) + 1);
}
