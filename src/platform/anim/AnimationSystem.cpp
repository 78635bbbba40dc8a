/*
 * Provides the one system that holds the animation components and steps them each frame in a fixed
 * order: animators, then legacy clips, then particles.
 */
#include "platform/anim/AnimationSystem.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Ensure() {
  // The static is initialised once, so only the first call adds a system; ownership passes to the
  // engine and the returned pointer is kept.
  static AnimationSystem* system =
      static_cast<AnimationSystem*>(Engine::Instance().AddSystem(std::make_unique<AnimationSystem>()));
  return *system;
}

void AnimationSystem::Update(float dt) {
  float unscaled = Time::unscaledDeltaTime();
  animators_.ForEach([&](Animator* a) { a->StepFrame(dt, unscaled); });
  legacy_.ForEach([&](LegacyAnimation* a) { a->Advance(dt); });
  particles_.ForEach([&](ParticleSystem* p) { p->StepFrame(dt); });
}

void AnimationSystem::OnReset() {
  // Every component has gone through OnDisable already; drop any leftovers.
  animators_.Clear();
  legacy_.Clear();
  particles_.Clear();
}

}  // namespace engine
