/*
 * Forwards to the machine's own traceback and writes it out as an info line.
 */
#include "framework/startup/LuaHelper.h"

#include "platform/core/Log.h"

std::string LuaHelper::GetLuaStackTrace(const engine::LuaState& state) { return state.Traceback(); }

void LuaHelper::PrintLuaStackTrace(const engine::LuaState& state) {
  engine::Log::Info("Lua Stack Trace: " + GetLuaStackTrace(state));
}
