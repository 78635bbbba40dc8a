// The scripts' face of the window button: its operations, its state fields
// and its callbacks, which a script sets to a function (reading one back
// gives nil).
#include <string>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {

// A script function as a callback; nil (or any non-function) clears it.
std::function<void()> Call(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler] {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
  };
}
std::function<void(engine::PointerEventData&)> CallWithEvent(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](engine::PointerEventData&) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
  };
}
engine::LuaRef None(ButtonCtrl&) { return {}; }

const bool kButtonBindings = ScriptBindings::Add("ButtonCtrl", [] {
  engine::LuaBinding::Class<ButtonCtrl>("ButtonCtrl")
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
          "onClick", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onClick = Call(f); })
      .Property(
          "onDisableClick", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onDisableClick = Call(f); })
      .Property(
          "onDown", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onDown = Call(f); })
      .Property(
          "onUp", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onUp = Call(f); })
      .Property(
          "onDisable", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onDisable = Call(f); })
      .Property(
          "onEnter", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onEnter = CallWithEvent(f); })
      .Property(
          "onExit", &None, +[](ButtonCtrl& b, engine::LuaRef f) { b.onExit = CallWithEvent(f); });
});

}  // namespace
