// Lists cross into the scripts as tables indexed from 1 and come back from
// tables whose entries 1 to n each read as the element type.
#pragma once

#include <string>
#include <vector>

#include "platform/script/LuaValue.h"

namespace engine {

template <typename T>
struct LuaValue<std::vector<T>> {
  static void Push(lua_State* L, const std::vector<T>& list) {
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
      LuaValue<T>::Push(L, list[i]);
      lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
  }
  static bool Read(lua_State* L, int index, std::vector<T>& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "table");
      return false;
    }
    const int table = index < 0 ? lua_gettop(L) + index + 1 : index;
    const size_t n = lua_objlen(L, table);
    std::vector<T> list(n);
    for (size_t i = 0; i < n; ++i) {
      lua_rawgeti(L, table, static_cast<int>(i + 1));
      const bool ok = LuaValue<T>::Read(L, -1, list[i], problem);
      lua_pop(L, 1);
      if (!ok) {
        problem = "entry " + std::to_string(i + 1) + ": " + problem;
        return false;
      }
    }
    out = std::move(list);
    return true;
  }
};

}  // namespace engine
