// ENGINE_ASSERT(condition, message): a programmer's mistake. In debug builds a
// false condition is logged as an assert line (with the place in the source)
// and the program goes on; release builds do not evaluate the condition.
#pragma once

#include <string>

#include "platform/core/Log.h"

#ifndef NDEBUG
#define ENGINE_ASSERT(condition, message)                                                            \
  do {                                                                                               \
    if (!(condition)) {                                                                              \
      ::engine::Log::Assert(std::string("Assertion failed: ") + #condition + " (" + __FILE__ + ":" + \
                            std::to_string(__LINE__) + ") " + std::string(message));                 \
    }                                                                                                \
  } while (false)
#else
#define ENGINE_ASSERT(condition, message) \
  do {                                    \
  } while (false)
#endif
