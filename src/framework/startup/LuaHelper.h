// Script stack traces for diagnostics.
#pragma once

#include <string>

#include "platform/script/LuaState.h"

class LuaHelper {
 public:
  // The text of debug.traceback on `state`; the stack is left as it was.
  static std::string GetLuaStackTrace(const engine::LuaState& state);
  // Logs "Lua Stack Trace: " + that text.
  static void PrintLuaStackTrace(const engine::LuaState& state);
};
