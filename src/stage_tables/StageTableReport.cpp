// The stage tables' entry reports and number reading.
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

bool StageTableReport::ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool StageTableReport::ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace TableTool
