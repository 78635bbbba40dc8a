/*
 * Puts the emitter simulation on a game object. Enabling adds the system to the animation system's
 * list, and StepFrame moves the emission origin to the transform before stepping. The public
 * controls go through ForTree, which applies one operation either to this system or to those found
 * in its hierarchy. When the simulation reports a stop, OnSystemStopped carries out the configured
 * action on the object.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/anim/AnimationFields.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(this);
    return;
  }
  // Inactive children included, as their systems keep their own state.
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(ps);
}

void ParticleSystem::Awake() { AnimationSystem::Ensure(); }

void ParticleSystem::OnEnable() {
  AnimationSystem::Ensure().particleSystems().Add(this);
  // PlayOwn doesn't set the origin, so it is taken from the transform first.
  origin = transform()->position();
  if (main.playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
  AnimationSystem::Ensure().particleSystems().Remove(this);
  // Halt empties the system without a stop action, so switching the object off doesn't itself
  // trigger Disable, Destroy or the callback.
  Halt();
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* ps) {
    // Each system takes its own transform's position, not that of the system the call was made on.
    ps->origin = ps->transform()->position();
    ps->PlayOwn();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem* ps) { ps->StopOwn(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* ps) { ps->PauseOwn(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem* ps) { ps->ClearOwn(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForTree(withChildren, [t, restart](ParticleSystem* ps) {
    // SimulateOwn may emit at once, and its particles need the current position.
    ps->origin = ps->transform()->position();
    ps->SimulateOwn(t, restart);
  });
}

// With children, one system that is playing or still has particles is enough; the search ends at
// the first.
bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return IsAliveOwn();
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps->IsAliveOwn()) return true;
  return false;
}

void ParticleSystem::StepFrame(float dt) {
  // Particles already emitted hold their own positions, so moving the object shifts just the new
  // ones.
  origin = transform()->position();
  Step(dt);
}

// Reached from the emitter's stop check, which can run inside Step, Stop or Clear. The object may
// therefore be deactivated or marked for destruction before those calls return.
void ParticleSystem::OnSystemStopped() {
  switch (main.stopAction) {
    case ParticleSystemStopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      // The base checks that onStopped is set before calling it.
      ParticleEmitter::OnSystemStopped();
      break;
    case ParticleSystemStopAction::None:
      break;
  }
}

namespace {
const bool kParticleSystemRegistered = [] {
  using P = ParticleSystem;
  using M = ParticleMainSettings;
  // Each dotted name is paired with a member of this class and, for main and emission, a member
  // inside it. The strings are the field keys, so renaming one changes what stored data must use.
  ComponentTypes::Register<P>("ParticleSystem")
      .Field("main.duration", &P::main, &M::duration)
      .Field("main.loop", &P::main, &M::loop)
      .Field("main.playOnAwake", &P::main, &M::playOnAwake)
      .Field("main.startLifetime", &P::main, &M::startLifetime)
      .Field("main.startSpeed", &P::main, &M::startSpeed)
      .Field("main.startSize", &P::main, &M::startSize)
      .Field("main.startSizeYMultiplier", &P::main, &M::startSizeYMultiplier)
      .Field("main.startColor", &P::main, &M::startColor)
      .Field("main.maxParticles", &P::main, &M::maxParticles)
      .Field("main.simulationSpeed", &P::main, &M::simulationSpeed)
      .Field("main.stopAction", &P::main, &M::stopAction)
      .Field("emission.enabled", &P::emission, &ParticleEmission::enabled)
      .Field("emission.rateOverTime", &P::emission, &ParticleEmission::rateOverTime)
      .Field("emission.bursts", &P::emission, &ParticleEmission::bursts)
      .Field("shapeRadius", &P::shapeRadius)
      .Field("randomSeed", &P::randomSeed);
  return true;
}();
}  // namespace

}  // namespace engine
