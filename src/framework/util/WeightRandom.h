// Weighted draws over ids: entries are walked in the order added and the
// first whose weight exceeds what is left of a uniform draw in [0, total)
// wins. An entry of weight 0 is never drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/WeightRandomDataBase.h"

namespace Zek::Util {

class WeightRandom {
 public:
  static constexpr const char* kError = "WeightRandom.GetRandom Weight Random Error!!!";
  // Answer of a draw that finds no entry (empty table, all weights 0).
  static constexpr int32_t kNoId = -1;

  void Add(int32_t id, int32_t weight);
  // The drawn id; an empty table or one whose weights are all 0 reports
  // kError and gives kNoId.
  int32_t GetRandom();
  // "{0}:{1} " per entry (id, weight).
  std::string ToString() const;

  int32_t GetAllWeight() const { return allweight; }
  size_t Count() const { return list.size(); }

 private:
  std::vector<WeightRandomDataBase> list;
  int32_t allweight = 0;
  int32_t ran = 0;
};

}  // namespace Zek::Util
