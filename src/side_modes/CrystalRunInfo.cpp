/*
 * Turns the plan's texts and durations into the run's total time, its elite marks and its drop
 * pairs. The functions keep no state: waves and the elite test come in as callbacks, and number
 * texts pass through the same strict parser.
 */
#include <charconv>

#include "side_modes/CrystalDungeonRules.h"

namespace {
// Empty fields are kept: "a,,b" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

bool ParseInt(const std::string& text, int32_t& value) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return false;
  // The end check refuses trailing characters such as "12a"; a value too large for 32 bits fails
  // through the error code.
  const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
  return ec == std::errc() && end == text.data() + e;
}
}  // namespace

int32_t CrystalRunInfo::TotalTime(const std::function<const TableTool::WaveDataInfo*(int32_t)>& wave,
                                  int32_t totalWave) {
  int32_t sum = 0;
  for (int32_t w = 1; w <= totalWave; ++w)
    if (const TableTool::WaveDataInfo* info = wave(w)) sum += info->Duration;
  return sum;
}

std::string CrystalRunInfo::GetEliteInfo(const std::function<const TableTool::WaveDataInfo*(int32_t)>& wave,
                                         int32_t totalWave, const std::function<bool(int32_t)>& isElite) {
  std::vector<int32_t> times;
  int32_t offset = 0;
  for (int32_t w = 1; w <= totalWave; ++w) {
    const TableTool::WaveDataInfo* info = wave(w);
    if (info == nullptr) continue;
    for (const std::string& event : info->SpecialEvents) {
      const std::vector<std::string> fields = Split(event, '|');
      int32_t second = 0;
      // A malformed event (too few fields, a time that is no number) marks nothing.
      if (fields.size() < 4 || !ParseInt(fields[0], second)) continue;
      for (const std::string& idText : Split(fields[3], ',')) {
        int32_t id = 0;
        if (ParseInt(idText, id) && isElite(id)) {
          // Event times count from their wave's start, so the seconds of the earlier waves are
          // added.
          times.push_back(second + offset);
          break;
        }
      }
    }
    offset += info->Duration;
  }
  std::string out;
  for (size_t i = 0; i < times.size(); ++i) {
    if (i > 0) out += ",";
    // After the loop offset holds the whole run's seconds. With waves of 60 and 90 seconds, an
    // elite 30 seconds into the second gives (30 + 60) * 100 / 150 = 60. The division drops
    // fractions, and a run of no length gives 0 instead of dividing by zero.
    out += std::to_string(offset == 0 ? 0 : times[i] * 100 / offset);
  }
  return out;
}

std::vector<int32_t> CrystalRunInfo::ParseDropPairs(const std::string& text) {
  std::vector<int32_t> out;
  if (text.empty()) return out;
  for (const std::string& part : Split(text, ',')) {
    int32_t v = 0;
    // A trailing comma also ends here, since it leaves an empty last part.
    if (!ParseInt(part, v)) return {};
    out.push_back(v);
  }
  return out;
}

std::vector<int32_t> CrystalRunInfo::GetCurrentBossDropList(const std::vector<int32_t>& list, int32_t k) {
  const int32_t n = static_cast<int32_t>(list.size());
  if (n == 0 || n % 2 != 0 || k < 1) return {};
  // k counts from 1. With four values, k = 1 starts at 0 and k = 2 at 2; k = 3 would start at 4,
  // past the end, so it falls back to 2, the last pair.
  int32_t i = 2 * k - 2;
  if (i > n - 1) i = n - 2;
  return {list[static_cast<size_t>(i)], list[static_cast<size_t>(i) + 1]};
}
