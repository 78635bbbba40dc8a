// EngineSystem: an engine-wide service stepped by the frame loop (physics
// contacts, animators, tweens, audio, rendering). Registered with
// Engine::AddSystem in its slot of SystemSlot; it removes itself when
// destroyed.
#pragma once

namespace engine {

// Where a system runs among the others, in every phase: the order of the
// systems is written once, here. Systems of one slot run in the order they
// were added.
enum class SystemSlot : int {
  // The physics step, before every other system's fixed step, so that
  // contacts are known to all of them.
  Physics = -100,
  // Animators, tweens, audio, widgets, resources, web requests, the script
  // looper and the game's own systems (save writer, downloads).
  Default = 0,
  // Drawing, after the animators so that trails follow this frame's poses.
  Render = 100,
  // The input's end of frame, last: everything that reads this frame's
  // edges runs first.
  Input = 1000,
};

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
