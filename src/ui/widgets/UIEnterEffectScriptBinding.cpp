// The scripts' face of the entrance animation: its distance, time and kind,
// the entrance and the shake.
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "ui/widgets/UIEnterEffect.h"

namespace {

int Dir(UIEnterEffect& e) { return e.dir(); }
void SetDir(UIEnterEffect& e, int value) { e.SetDir(value); }

const bool kEnterEffectBindings = ScriptBindings::Add("UIEnterEffect", [] {
  engine::LuaBinding::Class<UIEnterEffect>("UIEnterEffect")
      .Method("MoveXToTarget", &UIEnterEffect::MoveXToTarget)
      .Method("ShakeLock", &UIEnterEffect::ShakeLock)
      .Method("SetAlpha", &UIEnterEffect::SetAlpha)
      .Field("Distance", &UIEnterEffect::Distance)
      .Field("Timer", &UIEnterEffect::Timer)
      .Property("_dir", &Dir, &SetDir);
});

}  // namespace
