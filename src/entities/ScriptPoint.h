// ScriptPoint: a point as the scripts write it, a table {x = , y = , z = },
// read and pushed by the entities' script faces.
#pragma once

#include <string>

#include "platform/core/MathTypes.h"
#include "platform/script/LuaValue.h"

struct ScriptPoint {
  engine::Vector3 v;
};

namespace engine {

template <>
struct LuaValue<ScriptPoint> {
  // Leaves exactly one new value, the table, on top of the stack; each lua_setfield pops the
  // number pushed before it.
  static void Push(lua_State* L, const ScriptPoint& p) {
    lua_createtable(L, 0, 3);
    lua_pushnumber(L, p.v.x);
    lua_setfield(L, -2, "x");
    lua_pushnumber(L, p.v.y);
    lua_setfield(L, -2, "y");
    lua_pushnumber(L, p.v.z);
    lua_setfield(L, -2, "z");
  }
  // Leaves the stack as it found it on success and failure alike. On failure out may be half
  // written: x is already set when y is missing.
  static bool Read(lua_State* L, int index, ScriptPoint& out, std::string& problem) {
    if (!lua_istable(L, index)) {
      problem = "point expected, got " + LuaObjects::TypeName(L, index);
      return false;
    }
    // Turns a relative index into an absolute one, so pushes do not shift it: -1 with five values
    // becomes 5.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    float* parts[] = {&out.v.x, &out.v.y, &out.v.z};
    const char* names[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
      lua_getfield(L, at, names[i]);
      // Lua also accepts a string that converts to a number here.
      if (!lua_isnumber(L, -1)) {
        lua_pop(L, 1);
        problem = std::string("point with a number ") + names[i] + " expected";
        return false;
      }
      *parts[i] = static_cast<float>(lua_tonumber(L, -1));
      lua_pop(L, 1);
    }
    return true;
  }
};

}  // namespace engine
