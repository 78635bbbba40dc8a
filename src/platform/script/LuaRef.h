// A reference that keeps a script value (a function, a table, any value)
// alive across frames. It turns invalid, and harmless, once its state is
// disposed.
#pragma once

#include <memory>

struct lua_State;

namespace engine {

struct LuaStateCore;

class LuaRef {
 public:
  LuaRef() = default;
  ~LuaRef();
  LuaRef(const LuaRef& other);
  LuaRef& operator=(const LuaRef& other);
  LuaRef(LuaRef&& other) noexcept;
  LuaRef& operator=(LuaRef&& other) noexcept;

  // Refers to the value at `index` of the state's stack (nil makes an empty
  // reference that still knows its state).
  static LuaRef FromStack(lua_State* L, int index);

  // True while the state lives and the value is not nil.
  bool valid() const;
  // LUA_TNIL, LUA_TFUNCTION, LUA_TTABLE...; LUA_TNONE once the state is gone.
  int type() const;
  bool isFunction() const;
  bool isTable() const;
  // Pushes the value (nil when invalid) on `L`, which must be its own state.
  void Push(lua_State* L) const;
  void Reset();

 private:
  std::weak_ptr<LuaStateCore> core_;
  int ref_ = -2;  // LUA_NOREF
};

}  // namespace engine
