// The general seven-digit number text, independent of the process locale.
#include "framework/util/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Zek::Util {

int NumberText::General(float value, char* out, int size) {
  if (size <= 0) return 0;
  if (std::isnan(value)) return std::snprintf(out, static_cast<size_t>(size), "NaN");
  if (std::isinf(value)) return std::snprintf(out, static_cast<size_t>(size), value > 0 ? "Infinity" : "-Infinity");
  if (value == 0) return std::snprintf(out, static_cast<size_t>(size), "0");
  int n = std::snprintf(out, static_cast<size_t>(size), "%.7G", static_cast<double>(value));
  if (n < 0 || n >= size) return 0;
  // The C library writes its locale's decimal mark; the game's texts always
  // use a point.
  for (int i = 0; i < n; ++i) {
    if (out[i] == ',') out[i] = '.';
  }
  return n;
}

std::string NumberText::General(float value) {
  char buf[32];
  const int n = General(value, buf, static_cast<int>(sizeof buf));
  return std::string(buf, static_cast<size_t>(n));
}

}  // namespace Zek::Util
