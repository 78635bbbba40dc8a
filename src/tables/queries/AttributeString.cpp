/*
 * Accepts a text as an int32 only if all of it parses in range, and leaves *out untouched
 * otherwise.
 */
#include "tables/AttributeString.h"

#include <charconv>

namespace TableTool {

bool AttributeString::IsInt32(std::string_view text, int32_t* out) {
  int32_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars reads a minus sign but no plus.
  if (!text.empty() && text.front() == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (text.empty() || ec != std::errc() || ptr != last) return false;
  if (out) *out = v;
  return true;
}

}  // namespace TableTool
