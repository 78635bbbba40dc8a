// What a LuaState shares with the references into it: the raw state, null
// once the state is disposed. Internal to the script runtime.
#pragma once

#include <memory>

struct lua_State;

namespace engine {

struct LuaStateCore {
  lua_State* L = nullptr;

  // The core of the LuaState that owns `L`, or nothing.
  static std::shared_ptr<LuaStateCore> Of(lua_State* L);
};

}  // namespace engine
