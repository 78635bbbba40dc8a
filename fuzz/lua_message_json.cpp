// Fuzz target: a JSON message text as the scripts receive it, decoded by the
// "cjson.safe" module inside the Lua runtime and walked by a script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/script/LuaState.h"

namespace {

engine::LuaState& State() {
  // A static object, so that the state is closed (and cjson's buffers freed)
  // at exit.
  static engine::LuaState state;
  static bool ready = [] {
    engine::Log::SetConsole(false);
    (void)state.DoString(R"(
      local json = require "cjson.safe"
      function Decode(text)
        local value = json.decode(text)
        if type(value) == "table" then
          local n = 0
          for k, v in pairs(value) do n = n + 1 end
          return n
        end
        return 0
      end)");
    return true;
  }();
  (void)ready;
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  (void)State().Call<int>("Decode", text);
  return 0;
}
