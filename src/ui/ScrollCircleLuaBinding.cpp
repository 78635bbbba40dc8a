// The scripts' face of the on-screen stick, class "ScrollCircle": the stick
// of a kind found in the scene (ScrollCircle.Find(0) for the move stick),
// its settings (JoyType, mRadius, mRadiusSmall, ClickDelayTime) and its
// three drawing hooks. A script sets a hook to a function (or nil to clear
// it); reading a hook answers the script's function, a callable for a hook
// the game drew itself, or nil when none is set. A stick goes as a handle
// that reads nil once the stick is gone.
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaVectorValue.h"
#include "ui/ScrollCircle.h"

namespace {

// Script-set hooks, kept as their functions so that reading one back
// answers the same function.
struct ScrollCircleDownHook {
  engine::LuaFunction f;
  void operator()(engine::Vector3 p) const { f.Call<void>(p); }
};
struct ScrollCircleDragHook {
  engine::LuaFunction f;
  void operator()(engine::Vector3 knob, engine::Quaternion rotation) const { f.Call<void>(knob, rotation); }
};
struct ScrollCircleUpHook {
  engine::LuaFunction f;
  void operator()() const { f.Call<void>(); }
};

// A hook the game set, handed to a script as a function that calls it.
struct ScrollCircleNativeHook {
  std::function<int(lua_State*)> call;
};
int ScrollCircleNativeHookGc(lua_State* L) {
  static_cast<ScrollCircleNativeHook*>(lua_touserdata(L, 1))->~ScrollCircleNativeHook();
  return 0;
}
// A failed call left its message on the stack; it is raised here, after the
// call's own objects are gone, with the script position of the caller.
int ScrollCircleNativeHookCall(lua_State* L) {
  auto* hook = static_cast<ScrollCircleNativeHook*>(lua_touserdata(L, lua_upvalueindex(1)));
  const int results = hook->call(L);
  if (results >= 0) return results;
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}
void PushScrollCircleNativeHook(lua_State* L, std::function<int(lua_State*)> call) {
  void* memory = lua_newuserdata(L, sizeof(ScrollCircleNativeHook));
  new (memory) ScrollCircleNativeHook{std::move(call)};
  if (luaL_newmetatable(L, "ScrollCircle.nativeHook")) {
    lua_pushcfunction(L, &ScrollCircleNativeHookGc);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, -2);
  lua_pushcclosure(L, &ScrollCircleNativeHookCall, 1);
}

// Reads argument `index` of a hook call as T, or raises the script error.
template <typename T>
bool ScrollCircleHookArgument(lua_State* L, int index, const char* hook, T& out) {
  std::string problem;
  if (engine::LuaValue<T>::Read(L, index, out, problem)) return true;
  engine::LuaObjects::Fail(L, "bad argument #" + std::to_string(index) + " to '" + hook + "' (" + problem + ")");
  return false;  // the message is on the stack
}

// The value of one hook field: its script function, a callable, or nil.
struct DownHookValue {
  std::function<void(engine::Vector3)> hook;
};
struct DragHookValue {
  std::function<void(engine::Vector3, engine::Quaternion)> hook;
};
struct UpHookValue {
  std::function<void()> hook;
};

bool ReadScrollCircleHookFunction(lua_State* L, int index, engine::LuaFunction& out, std::string& problem) {
  if (lua_isnil(L, index)) {
    out = {};
    return true;
  }
  return engine::LuaValue<engine::LuaFunction>::Read(L, index, out, problem);
}

}  // namespace

namespace engine {

template <>
struct LuaValue<DownHookValue> {
  static void Push(lua_State* L, const DownHookValue& v) {
    if (!v.hook) {
      lua_pushnil(L);
    } else if (const auto* script = v.hook.target<ScrollCircleDownHook>()) {
      LuaValue<LuaFunction>::Push(L, script->f);
    } else {
      PushScrollCircleNativeHook(L, [hook = v.hook](lua_State* S) {
        Vector3 p;
        if (!ScrollCircleHookArgument(S, 1, "onPointerDown", p)) return -1;
        hook(p);
        return 0;
      });
    }
  }
  static bool Read(lua_State* L, int index, DownHookValue& out, std::string& problem) {
    LuaFunction f;
    if (!ReadScrollCircleHookFunction(L, index, f, problem)) return false;
    out.hook = f.valid() ? std::function<void(Vector3)>(ScrollCircleDownHook{f}) : nullptr;
    return true;
  }
};

template <>
struct LuaValue<DragHookValue> {
  static void Push(lua_State* L, const DragHookValue& v) {
    if (!v.hook) {
      lua_pushnil(L);
    } else if (const auto* script = v.hook.target<ScrollCircleDragHook>()) {
      LuaValue<LuaFunction>::Push(L, script->f);
    } else {
      PushScrollCircleNativeHook(L, [hook = v.hook](lua_State* S) {
        Vector3 knob;
        Quaternion rotation;
        if (!ScrollCircleHookArgument(S, 1, "onDrag", knob) || !ScrollCircleHookArgument(S, 2, "onDrag", rotation))
          return -1;
        hook(knob, rotation);
        return 0;
      });
    }
  }
  static bool Read(lua_State* L, int index, DragHookValue& out, std::string& problem) {
    LuaFunction f;
    if (!ReadScrollCircleHookFunction(L, index, f, problem)) return false;
    out.hook = f.valid() ? std::function<void(Vector3, Quaternion)>(ScrollCircleDragHook{f}) : nullptr;
    return true;
  }
};

template <>
struct LuaValue<UpHookValue> {
  static void Push(lua_State* L, const UpHookValue& v) {
    if (!v.hook) {
      lua_pushnil(L);
    } else if (const auto* script = v.hook.target<ScrollCircleUpHook>()) {
      LuaValue<LuaFunction>::Push(L, script->f);
    } else {
      PushScrollCircleNativeHook(L, [hook = v.hook](lua_State*) {
        hook();
        return 0;
      });
    }
  }
  static bool Read(lua_State* L, int index, UpHookValue& out, std::string& problem) {
    LuaFunction f;
    if (!ReadScrollCircleHookFunction(L, index, f, problem)) return false;
    out.hook = f.valid() ? std::function<void()>(ScrollCircleUpHook{f}) : nullptr;
    return true;
  }
};

}  // namespace engine

namespace {

// The first live stick of that kind in the scene (0 the move stick, 1 the
// attack stick); nil when there is none.
ScrollCircle* FindScrollCircle(int32_t joyType) {
  for (ScrollCircle* stick : engine::FindObjectsOfType<ScrollCircle>())
    if (static_cast<int32_t>(stick->JoyType) == joyType) return stick;
  return nullptr;
}

const bool kScrollCircleFace = ScriptBindings::Face("ScrollCircle", R"(
  Find
  -- settings
  JoyType mRadius mRadiusSmall ClickDelayTime
  -- the drawing hooks
  onPointerDown onDrag onPointerUp
)");

const bool kScrollCircleBindings = ScriptBindings::Add("ScrollCircle", [] {
  using S = ScrollCircle;
  engine::LuaBinding::Class<S>("ScrollCircle")
      .Static("Find", &FindScrollCircle)
      .Method("gameObject", &S::gameObject)
      .Property<int32_t>(
          "JoyType", +[](S& s) { return static_cast<int32_t>(s.JoyType); },
          +[](S& s, int32_t type) {
            if (type != 0 && type != 1) throw std::invalid_argument("JoyType is 0 (MoveJoy) or 1 (AttackJoy)");
            s.JoyType = static_cast<S::JoyNameType>(type);
          })
      .Field("mRadius", &S::mRadius)
      .Field("mRadiusSmall", &S::mRadiusSmall)
      .Field("ClickDelayTime", &S::ClickDelayTime)
      .Property<DownHookValue>(
          "onPointerDown", +[](S& s) { return DownHookValue{s.onPointerDown}; },
          +[](S& s, DownHookValue v) { s.onPointerDown = std::move(v.hook); })
      .Property<DragHookValue>(
          "onDrag", +[](S& s) { return DragHookValue{s.onDrag}; },
          +[](S& s, DragHookValue v) { s.onDrag = std::move(v.hook); })
      .Property<UpHookValue>(
          "onPointerUp", +[](S& s) { return UpHookValue{s.onPointerUp}; },
          +[](S& s, UpHookValue v) { s.onPointerUp = std::move(v.hook); });
});

}  // namespace
