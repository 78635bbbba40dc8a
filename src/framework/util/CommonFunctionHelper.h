// In-place list shuffle on the global generator: every position swaps with a
// position drawn from the whole list.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/links/GameLogic.h"

namespace CommonFunc {

class CommonFunctionHelper {
 public:
  template <class T>
  static void RandomIndex(std::vector<T>& list) {
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count; ++i) {
      const int32_t j = Zek::link::GameLogic::Random(0, count);
      if (j != i) std::swap(list[i], list[j]);
    }
  }
};

}  // namespace CommonFunc
