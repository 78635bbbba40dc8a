// EngineSystem: an engine-wide service stepped by the frame loop (physics
// contacts, animators, tweens, audio, rendering). Registered with
// Engine::AddSystem; it removes itself when destroyed.
#pragma once

namespace engine {

class EngineSystem {
 public:
  EngineSystem() = default;
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;
  virtual ~EngineSystem();

  // After the components' FixedUpdate of each fixed step; dt = fixedDeltaTime.
  virtual void FixedStep(float /*dt*/) {}
  // After the components' Update; dt = scaled frame delta.
  virtual void Update(float /*dt*/) {}
  // After the components' LateUpdate.
  virtual void LateUpdate(float /*dt*/) {}
  // After the end-of-frame destroy sweep and any scene load.
  virtual void EndOfFrame() {}
  // Last phase of the frame.
  virtual void Render() {}
  // Engine::Reset, once every object is gone; the system stays registered.
  virtual void OnReset() {}

 private:
  friend class Engine;
  bool registered_ = false;
};

}  // namespace engine
