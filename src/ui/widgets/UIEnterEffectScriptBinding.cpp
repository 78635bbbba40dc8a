// The scripts' face of the entrance animation: its start, distance, time and
// kind, its chained child entrances, its effect object and end callback
// (set to a script function; reading it back gives nil), the entrance, the
// shake and the fade. The animation component and the canvas group are the
// element's own, found again on each entrance: scripts read them only, so
// that no other object's component is ever kept by the effect.
#include <functional>
#include <stdexcept>
#include <string>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/anim/Animator.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/widgets/UIEnterEffect.h"

namespace {

const bool kEnterEffectFace = ScriptBindings::Face("UIEnterEffect", R"(
  StartPos Distance Timer _dir child playEffect onEnd _animator _canvasGroup MoveXToTarget ShakeLock
)");

int UIEnterEffectScriptDir(UIEnterEffect& e) { return e.dir(); }
// The kinds run from Left (0) to Empty (6); any other number is refused.
void UIEnterEffectScriptSetDir(UIEnterEffect& e, int value) {
  if (value < 0 || value > 6) throw std::invalid_argument("no entrance kind " + std::to_string(value) + " (0 to 6)");
  e.SetDir(value);
}
engine::LuaRef UIEnterEffectScriptNoEnd(UIEnterEffect&) { return {}; }
void UIEnterEffectScriptSetEnd(UIEnterEffect& e, engine::LuaRef handler) {
  if (!handler.isFunction()) {
    e.onEnd = {};
    return;
  }
  e.onEnd = [handler] {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
  };
}
engine::Animator* UIEnterEffectScriptAnimator(UIEnterEffect& e) { return e._animator; }
engine::CanvasGroup* UIEnterEffectScriptCanvasGroup(UIEnterEffect& e) { return e._canvasGroup; }

const bool kEnterEffectBindings = ScriptBindings::Add("UIEnterEffect", [] {
  engine::LuaBinding::Class<engine::Animator>("Animator");
  engine::LuaBinding::Class<engine::CanvasGroup>("CanvasGroup");
  engine::LuaBinding::Class<UIEnterEffect>("UIEnterEffect")
      .Method("MoveXToTarget", &UIEnterEffect::MoveXToTarget)
      .Method("ShakeLock", &UIEnterEffect::ShakeLock)
      .Method("SetAlpha", &UIEnterEffect::SetAlpha)
      .Field("StartPos", &UIEnterEffect::StartPos)
      .Field("Distance", &UIEnterEffect::Distance)
      .Field("Timer", &UIEnterEffect::Timer)
      .Property("_dir", &UIEnterEffectScriptDir, &UIEnterEffectScriptSetDir)
      .Field("child", &UIEnterEffect::child)
      .Field("playEffect", &UIEnterEffect::playEffect)
      .Property("onEnd", &UIEnterEffectScriptNoEnd, &UIEnterEffectScriptSetEnd)
      .Property("_animator", &UIEnterEffectScriptAnimator)
      .Property("_canvasGroup", &UIEnterEffectScriptCanvasGroup);
});

}  // namespace
