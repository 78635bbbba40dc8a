#include "tables/AttributeString.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "tables/TableReport.h"

namespace TableTool {

GoodData AttributeString::Parse(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t blank = text.find(' ', start);
    parts.push_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  if (parts.size() != 3)
    TableReport::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + std::string(text) + "] is invalid", "");
  GoodData data;
  if (text.empty()) return data;
  data.goodType = std::string(parts[0]);
  data.percent = data.goodType.find('%') != std::string::npos;
  int sign = 0;
  if (parts.size() > 1) sign = parts[1] == "+" ? 1 : (parts[1] == "-" ? -1 : 0);
  float number = 0;
  if (parts.size() > 2) {
    const std::string digits(parts[2]);
    char* end = nullptr;
    number = std::strtof(digits.c_str(), &end);
    if (end == digits.c_str()) number = 0;  // not a number: 0 after the report
  }
  if (data.percent) number *= 100.0f;
  data.value = sign * static_cast<int64_t>(number);
  return data;
}

bool AttributeString::IsInt32(std::string_view text, int32_t* out) {
  int32_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!text.empty() && text.front() == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (text.empty() || ec != std::errc() || ptr != last) return false;
  if (out) *out = v;
  return true;
}

}  // namespace TableTool
