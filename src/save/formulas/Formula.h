// Two game formulas: the share of damage a defence value absorbs, and the
// diamond price of an amount of gold bought in the shop, piecewise linear
// through the three gold packs and their diamond prices.
#pragma once

#include <array>
#include <cstdint>

namespace Zek::Util {

class Formula {
 public:
  // defence / (defence + standard + 100), the integer sum taken first; 0
  // when the denominator is not positive.
  static float GetDefence(int64_t defence, int64_t standardDefence);
  // golds a < b < c of the three packs, diamonds d, e, f. A degenerate
  // segment (a pack of 0 gold, or two packs of the same gold, as while the
  // harvest card is locked) gives that segment's end price instead of a
  // division by zero.
  static int32_t GetNeedDiamond(int64_t gold, const std::array<int64_t, 3>& packGold,
                                const std::array<int32_t, 3>& packDiamond);
  // The same with the shop's packs: gold from the harvest rate, prices from
  // shop rows 101 to 103.
  static int32_t GetNeedDiamond(int64_t gold);
};

}  // namespace Zek::Util
