// The scripts' face of the window button: its operations, its state fields
// and its callbacks, which a script sets to a function (reading one back
// gives nil). A script hands the pointer handlers an event as a table
// {pointerPress = <GameObject>, dragging = <bool>} (or nothing: no pressed
// object, no drag), and the enter and exit callbacks get one the same way.
// The shared gray material goes as a handle with its name.
#include <memory>
#include <optional>
#include <string>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/render/Material.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/widgets/PointerEventData.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {

// The part of a pointer event a button reads.
struct ButtonCtrlScriptEvent {
  engine::Ref<engine::GameObject> pointerPress;
  bool dragging = false;
};
// The shared material, held while a script holds it.
struct ButtonCtrlScriptMaterial {
  std::shared_ptr<engine::Material> material;
};

}  // namespace

namespace engine {

// Marks the event as a plain value, converted through the Push and Read below, not as a bound
// object.
template <>
struct LuaByValue<ButtonCtrlScriptEvent> : std::true_type {};

template <>
struct LuaValue<ButtonCtrlScriptEvent> {
  // Each lua_setfield pops the value just pushed and finds the table beneath it at -2, so exactly
  // one value, the table, remains on the stack.
  static void Push(lua_State* L, const ButtonCtrlScriptEvent& e) {
    lua_createtable(L, 0, 2);
    LuaValue<Ref<GameObject>>::Push(L, e.pointerPress);
    lua_setfield(L, -2, "pointerPress");
    lua_pushboolean(L, e.dragging ? 1 : 0);
    lua_setfield(L, -2, "dragging");
  }
  static bool Read(lua_State* L, int index, ButtonCtrlScriptEvent& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "pointer event table");
      return false;
    }
    // Reading a field pushes onto the stack, after which a negative index would point at something
    // else. With three values on the stack, -1 becomes 3 + (-1) + 1 = 3 and stays valid.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // The first field that cannot be read ends the check, so problem describes that one.
    return LuaReadOptionalField(L, at, "pointer event", "pointerPress", out.pointerPress, problem) &&
           LuaReadOptionalField(L, at, "pointer event", "dragging", out.dragging, problem);
  }
};

// There is only a Push: the material travels to scripts and is not accepted back as an argument.
template <>
struct LuaValue<ButtonCtrlScriptMaterial> {
  static void Push(lua_State* L, const ButtonCtrlScriptMaterial& held) {
    std::shared_ptr<Material> material = held.material;
    // Scripts get nil when the gray material could not be loaded.
    if (!material) {
      lua_pushnil(L);
      return;
    }
    // The lambda owns a share of the material, so the pointer it returns stays valid for as long
    // as the handle keeps the lambda.
    LuaObjects::Push(L, LuaObjects::Find(typeid(Material)), nullptr, [material]() -> void* { return material.get(); });
  }
};

}  // namespace engine

namespace {

// Every name here is bound at the end of the file, where the state fields are bound in addition;
// change the two lists together.
const bool kButtonFace = ScriptBindings::Face("ButtonCtrl", R"(
  SetEnable SetGray GrayMaterial SetDepondNet SetDisableTips updataAwake
  OnPointerDown OnPointerUp OnPointerEnter OnPointerExit OnEndDrag
  onClick onDisableClick onDown onUp onDisable onEnter onExit
)");

// Without a given event the defaults remain, and ClickLogText then writes the button's texts with
// no object name in front.
engine::PointerEventData ButtonCtrlScriptPointer(const std::optional<ButtonCtrlScriptEvent>& given) {
  engine::PointerEventData e;
  if (given) {
    e.pointerPress = given->pointerPress;
    e.dragging = given->dragging;
  }
  return e;
}
// The handler is a template argument, so each instance is an ordinary function that can be bound
// by its address. The event is local, and nothing a handler changes in it returns to the script's
// table. For a click, a script needs enter and down before up, because OnPointerUp tests bEnter
// and bDown.
template <void (ButtonCtrl::*Handler)(engine::PointerEventData&)>
void ButtonCtrlScriptHandle(ButtonCtrl& button, std::optional<ButtonCtrlScriptEvent> given) {
  engine::PointerEventData e = ButtonCtrlScriptPointer(given);
  (button.*Handler)(e);
}
ButtonCtrlScriptMaterial ButtonCtrlScriptGray() { return {ButtonCtrl::GrayMaterial()}; }

// A script function as a callback; nil (or any non-function) clears it.
std::function<void()> ButtonCtrlScriptCall(const engine::LuaRef& handler) {
  // An empty function matters here: ButtonCtrl tests its callbacks before calling them, so a
  // cleared one is skipped, while a wrapper around nil would still be called.
  if (!handler.isFunction()) return {};
  // The reference is captured by copy because the parameter does not outlive this call. The state
  // is fetched at each call, so a callback that runs when there is no main state does nothing.
  return [handler] {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
  };
}
std::function<void(engine::PointerEventData&)> ButtonCtrlScriptCallWithEvent(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  // The script receives a new table with copies of the two values, so writing to it does not alter
  // the event being handled.
  return [handler](engine::PointerEventData& e) {
    if (engine::LuaState* state = LuaClient::GetMainState())
      state->Call<void>(handler, ButtonCtrlScriptEvent{e.pointerPress, e.dragging});
  };
}
// A stored callback is a std::function that C++ code may have set as well, so there is no script
// function to give back.
engine::LuaRef ButtonCtrlScriptNone(ButtonCtrl&) { return {}; }

// Add is called while this constant is initialized, so no other code has to refer to this file.
const bool kButtonBindings = ScriptBindings::Add("ButtonCtrl", [] {
  // Gives scripts the name method on the handle that GrayMaterial returns.
  engine::LuaBinding::Class<engine::Material>("Material").Method("name", &engine::Material::name);
  // The pointer handlers go through the converting wrappers, while the other operations bind
  // straight to the members. bEnable is a plain field: writing it changes the state without the
  // look, and a following SetEnable with the same value returns early, so scripts should use
  // SetEnable to get both. The unary plus turns each captureless lambda into a function pointer,
  // the same kind of argument as the getter beside it.
  engine::LuaBinding::Class<ButtonCtrl>("ButtonCtrl")
      .Static("GrayMaterial", &ButtonCtrlScriptGray)
      .Function("OnPointerDown", &ButtonCtrlScriptHandle<&ButtonCtrl::OnPointerDown>)
      .Function("OnPointerUp", &ButtonCtrlScriptHandle<&ButtonCtrl::OnPointerUp>)
      .Function("OnPointerEnter", &ButtonCtrlScriptHandle<&ButtonCtrl::OnPointerEnter>)
      .Function("OnPointerExit", &ButtonCtrlScriptHandle<&ButtonCtrl::OnPointerExit>)
      .Function("OnEndDrag", &ButtonCtrlScriptHandle<&ButtonCtrl::OnEndDrag>)
      .Method("SetEnable", &ButtonCtrl::SetEnable)
      .Method("SetGray", &ButtonCtrl::SetGray)
      .Method("SetDepondNet", &ButtonCtrl::SetDepondNet)
      .Method("SetDisableTips", &ButtonCtrl::SetDisableTips)
      .Method("updataAwake", &ButtonCtrl::updataAwake)
      .Field("bEnable", &ButtonCtrl::bEnable)
      .Field("bDown", &ButtonCtrl::bDown)
      .Field("bEnter", &ButtonCtrl::bEnter)
      .Field("bDepondNet", &ButtonCtrl::bDepondNet)
      .Field("disable_tips", &ButtonCtrl::disable_tips)
      .Property(
          "onClick", &ButtonCtrlScriptNone,
          +[](ButtonCtrl& b, engine::LuaRef f) { b.onClick = ButtonCtrlScriptCall(f); })
      .Property(
          "onDisableClick", &ButtonCtrlScriptNone,
          +[](ButtonCtrl& b, engine::LuaRef f) { b.onDisableClick = ButtonCtrlScriptCall(f); })
      .Property(
          "onDown", &ButtonCtrlScriptNone, +[](ButtonCtrl& b, engine::LuaRef f) { b.onDown = ButtonCtrlScriptCall(f); })
      .Property(
          "onUp", &ButtonCtrlScriptNone, +[](ButtonCtrl& b, engine::LuaRef f) { b.onUp = ButtonCtrlScriptCall(f); })
      .Property(
          "onDisable", &ButtonCtrlScriptNone,
          +[](ButtonCtrl& b, engine::LuaRef f) { b.onDisable = ButtonCtrlScriptCall(f); })
      .Property(
          "onEnter", &ButtonCtrlScriptNone,
          +[](ButtonCtrl& b, engine::LuaRef f) { b.onEnter = ButtonCtrlScriptCallWithEvent(f); })
      .Property(
          "onExit", &ButtonCtrlScriptNone,
          +[](ButtonCtrl& b, engine::LuaRef f) { b.onExit = ButtonCtrlScriptCallWithEvent(f); });
});

}  // namespace
