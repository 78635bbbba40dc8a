// Placed on animated UI objects: an animation event sends the scripts the UI
// animation message with the template's event name and parameter, and the
// end event (or the particles stopping) calls the end callbacks.
#pragma once

#include <functional>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAniEventToLua : public engine::Component {
 public:
  // JSON values written out in the template ("\"open\"", "3").
  std::string eventName;
  std::string eventParam;
  // Particles on the same object whose stop ends the animation (optional).
  engine::Ref<engine::ParticleSystem> ps;
  std::function<void()> onEnd;
  std::function<void(const std::string&)> onEndWithParam;

  // Called by an animation event: sends the UI animation message.
  void callLuaFunc();
  // Called by the end event and by the particles' stop: onEnd, then
  // onEndWithParam with the event name, each when set.
  void callLuaEndEvent();

 protected:
  void Start() override;
};
