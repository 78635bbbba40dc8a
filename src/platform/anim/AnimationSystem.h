// Steps the animation components once per frame after the components'
// Update: animators (on their chosen clock), legacy clips and particle
// systems (on the scaled clock). Registered with the engine the first time
// one of them wakes; stays for the run.
#pragma once

#include "platform/anim/ComponentList.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class Animator;
class LegacyAnimation;
class ParticleSystem;

class AnimationSystem : public EngineSystem {
 public:
  // The one system, registered on first use.
  static AnimationSystem& Ensure();

  void Update(float dt) override;
  void OnReset() override;

  ComponentList<Animator>& animators() { return animators_; }
  ComponentList<LegacyAnimation>& legacyAnimations() { return legacy_; }
  ComponentList<ParticleSystem>& particleSystems() { return particles_; }

 private:
  ComponentList<Animator> animators_;
  ComponentList<LegacyAnimation> legacy_;
  ComponentList<ParticleSystem> particles_;
};

}  // namespace engine
