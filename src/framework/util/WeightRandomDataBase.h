// One weighted entry of a weighted-random table: an id and its weight. Table
// rows and skill call data derive from it.
#pragma once

#include <cstdint>

namespace Zek::Util {

class WeightRandomDataBase {
 public:
  WeightRandomDataBase() = default;
  WeightRandomDataBase(int32_t id_, int32_t weight_) : id(id_), weight(weight_) {}
  virtual ~WeightRandomDataBase() = default;

  int32_t id = 0;
  int32_t weight = 0;
};

}  // namespace Zek::Util
