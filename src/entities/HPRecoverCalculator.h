// HPRecoverCalculator: scales a healing attribute string ("HPRecover + X")
// by a factor; malformed input is logged and gives no string.
#pragma once

#include <string>
#include <string_view>

class HPRecoverCalculator {
 public:
  static std::string CalculateHPRecover(std::string_view input, float factor);
};
