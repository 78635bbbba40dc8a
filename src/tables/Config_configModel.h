// The configuration table: the game's tuning numbers by numeric id, each held
// as a float and read through GetValue in the type the caller needs.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tables/generated/Config_configModelBase.h"

namespace TableTool {

class Config_configModel final : public Config_configModelBase {
 public:
  Config_configModel();

  // The Value of row `id` as T: a float unchanged; an integer type rounded to
  // the nearest integer, halves to even (2.5 gives 2, 3.5 gives 4). An absent
  // id gives 0. A value beyond T's range is clamped to it, NaN gives 0.
  template <class T>
  T GetValue(int32_t id) const;
};

extern template int16_t Config_configModel::GetValue<int16_t>(int32_t) const;
extern template int32_t Config_configModel::GetValue<int32_t>(int32_t) const;
extern template int64_t Config_configModel::GetValue<int64_t>(int32_t) const;
extern template float Config_configModel::GetValue<float>(int32_t) const;

}  // namespace TableTool
