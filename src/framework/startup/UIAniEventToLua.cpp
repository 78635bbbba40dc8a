/*
 * Passes UI animation and particle events on to the scripts and to the end callbacks, using the
 * two text fields that the component registration exposes to templates.
 */
#include "framework/startup/UIAniEventToLua.h"

#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaMessage.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kUIAniEventToLuaRegistered = [] {
  engine::ComponentTypes::Register<UIAniEventToLua>("UIAniEventToLua")
      .Field("eventName", &UIAniEventToLua::eventName)
      .Field("eventParam", &UIAniEventToLua::eventParam);
  return true;
}();
}  // namespace

void UIAniEventToLua::Start() {
  (void)kUIAniEventToLuaRegistered;
  engine::ParticleSystem* particles = ps.Get();
  if (particles == nullptr) return;
  particles->main.stopAction = engine::ParticleSystemStopAction::Callback;
  // The particle system may still hold this callback after the component is gone, so it captures a
  // Ref and checks it on each stop.
  engine::Ref<UIAniEventToLua> self(this);
  particles->onStopped = [self] {
    if (UIAniEventToLua* me = self.Get()) me->callLuaEndEvent();
  };
}

void UIAniEventToLua::callLuaFunc() { LuaClient::loadLuaFunc(LuaMessage::UIAniEvent(eventName, eventParam)); }

void UIAniEventToLua::callLuaEndEvent() {
  if (onEnd) onEnd();
  if (onEndWithParam) onEndWithParam(eventName);
}
