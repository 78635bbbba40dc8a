// NumberText: numbers written as the game shows them: the general format of
// a single-precision value with seven significant digits in the "en-US"
// form (a point for decimals, no group separators), trailing zeros dropped,
// and the exponent form "1.234568E+07" from 10^7 up and below 10^-4.
#pragma once

#include <string>

namespace Zek::Util {

class NumberText {
 public:
  static std::string General(float value);
  // The same into a caller's buffer (at least 16 characters); the length.
  static int General(float value, char* out, int size);
};

}  // namespace Zek::Util
