// Profiler sample markers; this build records nothing, so both calls are
// empty whatever the switches say.
#pragma once

#include <string_view>

class ProfilerHelper {
 public:
  static inline bool EnableProfilerSample = true;
  static inline bool EnableFormatStringOutput = true;

  template <class... A>
  static void BeginSample(std::string_view /*format*/, const A&... /*args*/) {}
  static void EndSample() {}
};
