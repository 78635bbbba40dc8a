// The stage tables' entry reports, splitting and number reading.
#include "stage_tables/StageTableReport.h"

#include <charconv>
#include <cmath>

#include "framework/links/SdkManager.h"

namespace TableTool {

void StageTableReport::Malformed(const std::string& file, int32_t row, std::string_view column,
                                 const std::string& what) {
  std::string message = file;
  message.append(" row ").append(std::to_string(row)).append(" column ").append(column).append(": ").append(what);
  Zek::link::SdkManager::Bugly_Report(file + "Model", message);
}

// The parts are views into the caller's characters, so that storage must outlive them.
std::vector<std::string_view> StageTableReport::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    // With a separator at the end, start equals the size, which substr allows: "3,7," gives "3",
    // "7" and "". Empty text gives one empty part.
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool StageTableReport::ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Parsing stops at the first unusable character, so "12x" fails the end check with 12 already in
  // out; read out only on true. An overflowing number leaves it unchanged.
  return error == std::errc() && end == text.data() + text.size();
}

bool StageTableReport::ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also accepts "inf" and "nan", which only isfinite rejects, after out is
  // overwritten.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace TableTool
