#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void Animator::Awake() { AnimationSystem::Ensure(); }
void Animator::OnEnable() { AnimationSystem::Ensure().animators().Add(this); }
void Animator::OnDisable() { AnimationSystem::Ensure().animators().Remove(this); }

void Animator::StepFrame(float scaledDt, float unscaledDt) {
  Advance(updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
}

namespace {
const bool registered = [] {
  ComponentTypes::Register<Animator>("Animator")
      .Field("controller", &Animator::controller, &Animator::SetController)
      .Field("speed", &Animator::speed, &Animator::SetSpeed)
      .Field("updateMode", &Animator::updateMode, &Animator::SetUpdateMode);
  return true;
}();
}  // namespace

}  // namespace engine
