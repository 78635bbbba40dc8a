// How a C++ value crosses into the scripts and back. Reading is strict: a
// number is never taken from a string, a boolean only from a boolean, an
// integer only from a whole number in range, an object only from a live
// object of its exact class. A failed read says why ("number expected, got
// string") for the caller's error text.
#pragma once

#include <luajit-2.1/lua.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/script/LuaObjects.h"
#include "platform/script/LuaRef.h"

namespace engine {

template <typename T, typename = void>
struct LuaValue;  // a type without a specialisation cannot cross

namespace detail {

inline std::string Expected(lua_State* L, int index, const char* what) {
  return std::string(what) + " expected, got " + LuaObjects::TypeName(L, index);
}

}  // namespace detail

template <>
struct LuaValue<bool> {
  static void Push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
  static bool Read(lua_State* L, int index, bool& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TBOOLEAN) {
      problem = detail::Expected(L, index, "boolean");
      return false;
    }
    out = lua_toboolean(L, index) != 0;
    return true;
  }
};

template <typename T>
struct LuaValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static bool Read(lua_State* L, int index, T& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TNUMBER) {
      problem = detail::Expected(L, index, "number");
      return false;
    }
    double d = lua_tonumber(L, index);
    // The upper bound is max + 1, which a double holds exactly for every size.
    const double upper =
        static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;  // NOLINT(bugprone-integer-division)
    if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d >= upper) {
      problem = "number has no integer representation";
      return false;
    }
    out = static_cast<T>(d);
    return true;
  }
};

template <typename T>
struct LuaValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
  static bool Read(lua_State* L, int index, T& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TNUMBER) {
      problem = detail::Expected(L, index, "number");
      return false;
    }
    out = static_cast<T>(lua_tonumber(L, index));
    return true;
  }
};

// Enumerations cross as their number.
template <typename T>
struct LuaValue<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void Push(lua_State* L, T v) { LuaValue<Underlying>::Push(L, static_cast<Underlying>(v)); }
  static bool Read(lua_State* L, int index, T& out, std::string& problem) {
    Underlying raw{};
    if (!LuaValue<Underlying>::Read(L, index, raw, problem)) return false;
    out = static_cast<T>(raw);
    return true;
  }
};

template <>
struct LuaValue<std::string> {
  static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
  static bool Read(lua_State* L, int index, std::string& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TSTRING) {
      problem = detail::Expected(L, index, "string");
      return false;
    }
    std::size_t len = 0;
    const char* s = lua_tolstring(L, index, &len);
    out.assign(s, len);
    return true;
  }
};

// A view stays valid while the script value is on the stack: for arguments,
// during the call.
template <>
struct LuaValue<std::string_view> {
  static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
  static bool Read(lua_State* L, int index, std::string_view& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TSTRING) {
      problem = detail::Expected(L, index, "string");
      return false;
    }
    std::size_t len = 0;
    const char* s = lua_tolstring(L, index, &len);
    out = std::string_view(s, len);
    return true;
  }
};

template <>
struct LuaValue<const char*> {
  static void Push(lua_State* L, const char* v) {
    if (v)
      lua_pushstring(L, v);
    else
      lua_pushnil(L);
  }
  static bool Read(lua_State* L, int index, const char*& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TSTRING) {
      problem = detail::Expected(L, index, "string");
      return false;
    }
    out = lua_tostring(L, index);
    return true;
  }
};

template <>
struct LuaValue<char*> : LuaValue<const char*> {};

template <>
struct LuaValue<std::nullptr_t> {
  static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

// Any script value, kept by reference (a table, a function, a callback).
template <>
struct LuaValue<LuaRef> {
  static void Push(lua_State* L, const LuaRef& v) { v.Push(L); }
  static bool Read(lua_State* L, int index, LuaRef& out, std::string&) {
    out = LuaRef::FromStack(L, index);
    return true;
  }
};

// Objects of a bound class. Engine objects (game objects, components) always
// go as handles, so a script holding one across frames sees it die; other
// objects go plain and the caller keeps them alive while scripts reach them.
template <typename T>
struct LuaValue<T*, std::enable_if_t<std::is_class_v<T>>> {
  using Plain = std::remove_const_t<T>;
  static void Push(lua_State* L, T* v) {
    const LuaClassInfo* info = LuaObjects::Find(typeid(Plain));
    if constexpr (std::is_base_of_v<Object, Plain>) {
      if (v == nullptr || !v->IsAlive()) {
        lua_pushnil(L);
        return;
      }
      Ref<Plain> ref(const_cast<Plain*>(v));
      LuaObjects::Push(L, info, nullptr, [ref]() -> void* { return ref.Get(); });
    } else {
      LuaObjects::Push(L, info, const_cast<Plain*>(v));
    }
  }
  static bool Read(lua_State* L, int index, T*& out, std::string& problem) {
    const LuaClassInfo* info = LuaObjects::Find(typeid(Plain));
    out = static_cast<T*>(LuaObjects::To(L, index, info, problem));
    return out != nullptr;
  }
};

template <typename T>
struct LuaValue<Ref<T>> {
  static void Push(lua_State* L, const Ref<T>& v) { LuaValue<T*>::Push(L, v.Get()); }
  // nil reads as a null handle; anything else must be a live object.
  static bool Read(lua_State* L, int index, Ref<T>& out, std::string& problem) {
    if (lua_isnil(L, index)) {
      out = nullptr;
      return true;
    }
    T* object = nullptr;
    if (!LuaValue<T*>::Read(L, index, object, problem)) return false;
    out = Ref<T>(object);
    return true;
  }
};

// Types that cross by value (points, lists, maps); a reference to one is read
// into a value, not looked up as a bound object.
template <typename T>
struct LuaByValue : std::false_type {};

// The C++ form an argument of type A is read into before the call.
template <typename A>
struct LuaArgument {
  using Stored = std::remove_cv_t<std::remove_reference_t<A>>;
  static A Pass(Stored& v) { return static_cast<A>(v); }
};

// A reference to a bound class is read as a pointer to a live object.
template <typename A>
requires(std::is_reference_v<A>&& std::is_class_v<std::remove_cvref_t<A>> &&
         !std::is_same_v<std::remove_cvref_t<A>, std::string> &&
         !std::is_same_v<std::remove_cvref_t<A>, std::string_view> && !std::is_same_v<std::remove_cvref_t<A>, LuaRef> &&
         !LuaByValue<std::remove_cvref_t<A>>::value) struct LuaArgument<A> {
  using Stored = std::remove_reference_t<A>*;
  static A Pass(Stored& v) { return *v; }
};

template <typename A>
bool LuaReadArgument(lua_State* L, int index, typename LuaArgument<A>::Stored& out, std::string& problem) {
  return LuaValue<typename LuaArgument<A>::Stored>::Read(L, index, out, problem);
}

// Reads the field `name` of the table at absolute index `at` into `slot` when
// the field is there (nil leaves `slot` as it is); a bad value fails with
// "<what> <name>: <why>".
template <typename T>
bool LuaReadOptionalField(lua_State* L, int at, const char* what, const char* name, T& slot, std::string& problem) {
  lua_getfield(L, at, name);
  bool ok = true;
  if (!lua_isnil(L, -1)) {
    ok = LuaValue<T>::Read(L, -1, slot, problem);
    if (!ok) problem = std::string(what) + " " + name + ": " + problem;
  }
  lua_pop(L, 1);
  return ok;
}

}  // namespace engine
