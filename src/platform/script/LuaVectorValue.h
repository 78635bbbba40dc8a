// Containers crossing into the scripts: lists go as tables indexed from 1 and
// come back from tables whose entries 1 to n each read as the element type;
// maps go as tables of their keys and come back from any table whose keys
// and values read; an optional value is nil when empty. Points (Vector3) go
// as {x = , y = , z = } and rotations (Quaternion) as {x = , y = , z = , w = }.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/script/LuaValue.h"

namespace engine {

// Without this trait a `const std::vector<T>&` parameter would match the reference form of
// LuaArgument and be looked up as a bound object. With it the argument is read into a vector held
// for the call, and the parameter refers to that.
template <typename T>
struct LuaByValue<std::vector<T>> : std::true_type {};
template <typename K, typename V>
struct LuaByValue<std::map<K, V>> : std::true_type {};
template <typename T>
struct LuaByValue<std::optional<T>> : std::true_type {};
template <>
struct LuaByValue<Vector3> : std::true_type {};
template <>
struct LuaByValue<Quaternion> : std::true_type {};

template <typename T>
struct LuaValue<std::vector<T>> {
  static void Push(lua_State* L, const std::vector<T>& list) {
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
      LuaValue<T>::Push(L, list[i]);
      // lua_rawseti pops the element just pushed, so the table is back on top for the next round;
      // element 0 lands in slot 1.
      lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
  }
  static bool Read(lua_State* L, int index, std::vector<T>& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "table");
      return false;
    }
    // The pushes below would shift a relative index, so it is made absolute first: -1 with five
    // values on the stack becomes 5. `index` must name a stack slot, not a pseudo-index.
    const int table = index < 0 ? lua_gettop(L) + index + 1 : index;
    // The raw length decides what is read; keys outside 1 to n are ignored. A hole within n reads
    // as nil, which a number element refuses and an optional one takes as empty.
    const size_t n = lua_objlen(L, table);
    std::vector<T> list(n);
    for (size_t i = 0; i < n; ++i) {
      lua_rawgeti(L, table, static_cast<int>(i + 1));
      T value{};
      const bool ok = LuaValue<T>::Read(L, -1, value, problem);
      // Popped before the result is checked, so the failure return leaves the stack as it was
      // found.
      lua_pop(L, 1);
      if (!ok) {
        // Nested lists build up a path, such as "entry 2: entry 3: number expected, got string".
        problem = "entry " + std::to_string(i + 1) + ": " + problem;
        return false;
      }
      list[i] = std::move(value);
    }
    // Assigned only once each entry has been read, so a failed read leaves `out` untouched.
    out = std::move(list);
    return true;
  }
};

template <typename K, typename V>
struct LuaValue<std::map<K, V>> {
  static void Push(lua_State* L, const std::map<K, V>& map) {
    lua_createtable(L, 0, static_cast<int>(map.size()));
    for (const auto& [key, value] : map) {
      LuaValue<K>::Push(L, key);
      LuaValue<V>::Push(L, value);
      // Takes the value and the key off the stack and stores them in the table beneath. A key must
      // not push as nil or NaN, which Lua refuses as table keys.
      lua_rawset(L, -3);
    }
  }
  static bool Read(lua_State* L, int index, std::map<K, V>& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "table");
      return false;
    }
    const int table = index < 0 ? lua_gettop(L) + index + 1 : index;
    std::map<K, V> map;
    // A nil key starts the traversal; lua_next then replaces the key on top with the next key and
    // its value.
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
      K key{};
      V value{};
      // The key must not be converted in place, since that would confuse lua_next. The string
      // readers check the type before lua_tolstring, so a number key fails instead of turning into
      // a string.
      if (!LuaValue<K>::Read(L, -2, key, problem) || !LuaValue<V>::Read(L, -1, value, problem)) {
        lua_pop(L, 2);
        problem = "entry: " + problem;
        return false;
      }
      map[std::move(key)] = std::move(value);
      // Drops only the value; the key stays for lua_next to continue from.
      lua_pop(L, 1);
    }
    out = std::move(map);
    return true;
  }
};

// An empty optional pushes nil, so as a map value it leaves its key out of the table, and in a
// list it leaves a hole.
template <typename T>
struct LuaValue<std::optional<T>> {
  static void Push(lua_State* L, const std::optional<T>& v) {
    if (v)
      LuaValue<T>::Push(L, *v);
    else
      lua_pushnil(L);
  }
  static bool Read(lua_State* L, int index, std::optional<T>& out, std::string& problem) {
    // Also true for an index past the top of the stack, so a trailing argument may be left out
    // altogether.
    if (lua_isnoneornil(L, index)) {
      out.reset();
      return true;
    }
    T value{};
    if (!LuaValue<T>::Read(L, index, value, problem)) return false;
    out = std::move(value);
    return true;
  }
};

namespace detail {

// Reads the number fields `names` of the table at `index` into `parts`.
inline bool ReadNumberFields(lua_State* L, int index, const char* what, const char* const* names, float* const* parts,
                             int count, std::string& problem) {
  if (lua_type(L, index) != LUA_TTABLE) {
    problem = Expected(L, index, what);
    return false;
  }
  const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
  for (int i = 0; i < count; ++i) {
    // A missing field pushes nil and fails the number check, giving for example "point with a
    // number y expected". Fields already read stay written in `parts`, so the target may be half
    // changed after a failure.
    lua_getfield(L, at, names[i]);
    if (lua_type(L, -1) != LUA_TNUMBER) {
      lua_pop(L, 1);
      problem = std::string(what) + " with a number " + names[i] + " expected";
      return false;
    }
    *parts[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  return true;
}

inline void PushNumberFields(lua_State* L, const char* const* names, const float* values, int count) {
  lua_createtable(L, 0, count);
  for (int i = 0; i < count; ++i) {
    lua_pushnumber(L, values[i]);
    lua_setfield(L, -2, names[i]);
  }
}

}  // namespace detail

// Names and values are paired by position, so the order of both arrays must match in Push and in
// Read.
template <>
struct LuaValue<Vector3> {
  static void Push(lua_State* L, const Vector3& v) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    const float values[] = {v.x, v.y, v.z};
    detail::PushNumberFields(L, kNames, values, 3);
  }
  static bool Read(lua_State* L, int index, Vector3& out, std::string& problem) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    float* const parts[] = {&out.x, &out.y, &out.z};
    return detail::ReadNumberFields(L, index, "point", kNames, parts, 3, problem);
  }
};

// The four numbers are taken as they are; nothing here normalises the rotation.
template <>
struct LuaValue<Quaternion> {
  static void Push(lua_State* L, const Quaternion& q) {
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    const float values[] = {q.x, q.y, q.z, q.w};
    detail::PushNumberFields(L, kNames, values, 4);
  }
  static bool Read(lua_State* L, int index, Quaternion& out, std::string& problem) {
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    float* const parts[] = {&out.x, &out.y, &out.z, &out.w};
    return detail::ReadNumberFields(L, index, "rotation", kNames, parts, 4, problem);
  }
};

}  // namespace engine
