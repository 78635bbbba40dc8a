#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"

namespace engine {

void Animator::Awake() { AnimationSystem::Ensure(); }
void Animator::OnEnable() { AnimationSystem::Ensure().animators().Add(this); }
void Animator::OnDisable() { AnimationSystem::Ensure().animators().Remove(this); }

void Animator::StepFrame(float scaledDt, float unscaledDt) {
  Advance(updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
}

}  // namespace engine
