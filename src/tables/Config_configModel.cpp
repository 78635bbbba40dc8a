/*
 * Reads a config row's float value as the requested number type, rounding and clamping it for
 * integers.
 */
#include "tables/Config_configModel.h"

#include <cmath>
#include <limits>

namespace TableTool {

Config_configModel::Config_configModel() { Initialise(); }

template <class T>
T Config_configModel::GetValue(int32_t id) const {
  const Config_config* row = GetBeanById(id);
  // A missing row reads as 0, just like a stored zero.
  if (!row) return T{};
  const float value = row->Value;
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(value);
  } else {
    if (std::isnan(value)) return T{};
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined.
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
  }
}

// The template body lives in this source file, so another type needs its own instantiation here to
// link.
template int16_t Config_configModel::GetValue<int16_t>(int32_t) const;
template int32_t Config_configModel::GetValue<int32_t>(int32_t) const;
template int64_t Config_configModel::GetValue<int64_t>(int32_t) const;
template float Config_configModel::GetValue<float>(int32_t) const;

}  // namespace TableTool
