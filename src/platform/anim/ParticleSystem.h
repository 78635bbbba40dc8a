// The particle system component: a ParticleEmitter that follows its
// transform, stepped on the scaled clock, with the calls that reach the
// particle systems of its children too. It plays when enabled (playOnAwake)
// and halts silently when disabled. Stop actions Disable and Destroy act on
// its object; Callback raises onStopped.
#pragma once

#include "platform/anim/ParticleEmitter.h"
#include "platform/core/Component.h"

namespace engine {

class ParticleSystem : public Component, public ParticleEmitter {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Simulate(float t, bool withChildren = true, bool restart = true);
  bool IsAlive(bool withChildren = true) const;

  // One engine frame of dt scaled seconds.
  void StepFrame(float dt);

 protected:
  void OnSystemStopped() override;

 private:
  template <class F>
  void ForTree(bool withChildren, F&& f);
};

}  // namespace engine
