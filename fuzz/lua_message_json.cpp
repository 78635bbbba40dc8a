// Fuzz target: the scripts' message path end to end. Outside text becomes a
// message through LuaMessage's builders (a UI animation event carries its
// name and parameter as JSON values written in as they stand), goes through
// the engine's Lua bridge into the shipped "luaFuncLoader" of
// Tool/utils.lua, which decodes it with cjson and hands it to a handler;
// the handler walks the decoded value and answers a function, which comes
// back as a LuaRef and is called once, as the stick's touch replies are.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/startup/LuaMessage.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Log.h"
#include "platform/script/LuaState.h"

namespace {

struct Machine {
  engine::LuaState* state = nullptr;
  engine::LuaRef loader;
};

engine::LuaState& State() {
  // A static object, so that the state is closed (and cjson's buffers freed)
  // at exit, after the machine's references.
  static engine::LuaState state = [] {
    engine::Log::SetConsole(false);
    ScriptBindings::RegisterAll();  // before the machine opens, as the client does
    return engine::LuaState();
  }();
  return state;
}

Machine& Get() {
  static Machine machine = [] {
    engine::LuaState* state = &State();
    state->SetContentRoot(ROOMFALL_FUZZ_CONTENT_DIR);
    (void)state->DoFile("Tool/utils.lua");
    (void)state->DoString(R"(
      local function walk(value, depth)
        if depth > 32 or type(value) ~= "table" then return 1 end
        local n = 1
        for _, v in pairs(value) do n = n + walk(v, depth + 1) end
        return n
      end
      local function reply(message)
        local size = walk(message, 0)
        return function(x) return size + (tonumber(x) or 0) end
      end
      MessageHandlers[998] = reply
      MessageHandlers[6] = reply
      MessageHandlers[1] = reply)",
                          "@fuzz");
    return Machine{state, state->GetFunction("luaFuncLoader")};
  }();
  return machine;
}

void Deliver(Machine& m, const std::string& text) {
  engine::LuaResult<engine::LuaRef> result = m.state->Call<engine::LuaRef>(m.loader, text);
  if (result.value && result.value->isFunction()) (void)m.state->Call<double>(*result.value, 1.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Machine& m = Get();
  if (!m.loader.isFunction()) __builtin_trap();  // the shipped entry must be there
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The whole input as a message text, as a peer could send it.
  Deliver(m, std::string(text));
  // Name and parameter of an animation event, split at the first zero byte.
  const size_t cut = text.find('\0');
  const std::string_view name = text.substr(0, cut);
  const std::string_view param = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  Deliver(m, LuaMessage::UIAniEvent(name, param));
  // The first four bytes as the boss bar's fraction.
  if (size >= 4) {
    float fraction = 0;
    std::memcpy(&fraction, data, sizeof fraction);
    Deliver(m, LuaMessage::BossHP(fraction));
  }
  return 0;
}
