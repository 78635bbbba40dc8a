/*
 * Keeps a script value in a Lua registry slot, beside a weak pointer to its state's core. Uses
 * lock that pointer and check L first, so a reference may outlive its state. Copies take their own
 * slot, moves hand it over, and Reset gives it back.
 */
#include "platform/script/LuaRef.h"

#include <luajit-2.1/lua.hpp>

#include <utility>

#include "platform/script/LuaStateCore.h"

namespace engine {

LuaRef::~LuaRef() { Reset(); }

LuaRef::LuaRef(const LuaRef& other) { *this = other; }

LuaRef& LuaRef::operator=(const LuaRef& other) {
  if (this == &other) return *this;
  Reset();
  auto core = other.core_.lock();
  if (!core || core->L == nullptr) return *this;
  core_ = core;
  // An empty source pushes nil, for which luaL_ref answers LUA_REFNIL without taking a slot.
  other.Push(core->L);
  ref_ = luaL_ref(core->L, LUA_REGISTRYINDEX);
  return *this;
}

LuaRef::LuaRef(LuaRef&& other) noexcept : core_(std::move(other.core_)), ref_(other.ref_) { other.ref_ = LUA_NOREF; }

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept {
  if (this == &other) return *this;
  Reset();
  core_ = std::move(other.core_);
  ref_ = other.ref_;
  // Otherwise both objects would release the same slot.
  other.ref_ = LUA_NOREF;
  return *this;
}

LuaRef LuaRef::FromStack(lua_State* L, int index) {
  LuaRef out;
  out.core_ = LuaStateCore::Of(L);
  lua_pushvalue(L, index);
  out.ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
  return out;
}

void LuaRef::Reset() {
  // Dispose clears L before lua_close, so a reference destroyed by a __gc there skips the unref.
  if (auto core = core_.lock(); core && core->L && ref_ != LUA_NOREF) luaL_unref(core->L, LUA_REGISTRYINDEX, ref_);
  core_.reset();
  ref_ = LUA_NOREF;
}

bool LuaRef::valid() const {
  int t = type();
  return t != LUA_TNONE && t != LUA_TNIL;
}

int LuaRef::type() const {
  auto core = core_.lock();
  if (!core || core->L == nullptr) return LUA_TNONE;
  Push(core->L);
  int t = lua_type(core->L, -1);
  lua_pop(core->L, 1);
  return t;
}

bool LuaRef::isFunction() const { return type() == LUA_TFUNCTION; }
bool LuaRef::isTable() const { return type() == LUA_TTABLE; }

// Both paths push exactly one value, which type() relies on when it pops one.
void LuaRef::Push(lua_State* L) const {
  auto core = core_.lock();
  if (!core || core->L == nullptr || ref_ == LUA_NOREF || ref_ == LUA_REFNIL) {
    lua_pushnil(L);
    return;
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
}

}  // namespace engine
