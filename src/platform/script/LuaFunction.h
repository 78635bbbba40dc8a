// A script function held as a callback. It is read only from a function
// (any other value is a checked argument error), called on the state it
// lives in with typed arguments, and known by the function itself: engine
// callbacks made from the same script function are equal, so a script
// removes a subscription by handing the same function again. The reference
// keeps the function alive while it is held; once its state is closed every
// call does nothing and answers an error, so a holder that outlives the
// state holds nothing dangling.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Callback.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaResult.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaStateCore.h"
#include "platform/script/LuaValue.h"

namespace engine {

class LuaFunction {
 public:
  LuaFunction() = default;

  // The function at `index`; empty when the value there is not a function.
  static LuaFunction FromStack(lua_State* L, int index) {
    LuaFunction out;
    if (lua_type(L, index) != LUA_TFUNCTION) return out;
    out.core_ = LuaStateCore::Of(L);
    out.ref_ = LuaRef::FromStack(L, index);
    out.identity_ = lua_topointer(L, index);
    return out;
  }

  // True while the state lives and a function is held.
  bool valid() const { return identity_ != nullptr && ref_.isFunction(); }
  // The function's identity: the same for every hold of one function while
  // any of them is held.
  const void* identity() const { return identity_; }
  const LuaRef& ref() const { return ref_; }
  // The raw state the function lives in; null once that state is closed.
  lua_State* state() const {
    const std::shared_ptr<LuaStateCore> core = core_.lock();
    return core != nullptr ? core->L : nullptr;
  }

  // Calls the function on its state (which reports a script error with its
  // traceback); the first result is read as R.
  template <typename R = void, typename... Args>
  LuaResult<R> Call(const Args&... args) const {
    const std::shared_ptr<LuaStateCore> core = core_.lock();
    LuaState* state = core != nullptr ? LuaState::From(core->L) : nullptr;
    if (state == nullptr || identity_ == nullptr) return LuaResult<R>::Failure("the script state is closed");
    return state->Call<R>(ref_, args...);
  }

  // An engine callback of signature `Sig` running `body` (which usually
  // holds a copy of this function), identified by this function.
  template <typename Sig, typename F>
  Callback<Sig> Wrap(F&& body) const {
    return Callback<Sig>(identity_, kKey, std::forward<F>(body));
  }
  // A notice callback: calls the function with the notice's arguments.
  template <typename... Args>
  Callback<void(Args...)> Notice() const {
    return Wrap<void(Args...)>([fn = *this](Args... args) { fn.Call<void>(args...); });
  }

 private:
  static constexpr std::string_view kKey = "script function";
  std::weak_ptr<LuaStateCore> core_;
  LuaRef ref_;
  const void* identity_ = nullptr;
};

template <>
struct LuaByValue<LuaFunction> : std::true_type {};

template <>
struct LuaValue<LuaFunction> {
  static void Push(lua_State* L, const LuaFunction& f) { f.ref().Push(L); }
  static bool Read(lua_State* L, int index, LuaFunction& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TFUNCTION) {
      problem = detail::Expected(L, index, "function");
      return false;
    }
    out = LuaFunction::FromStack(L, index);
    return true;
  }
};

}  // namespace engine
