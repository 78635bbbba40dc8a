// The simulation behind a particle system: a playing/emitting/paused state,
// a looping or one-shot duration, emission by rate and by bursts, particles
// that live for a lifetime, and the stop action raised once when a stopped
// system has no particles left. Deterministic for a given random seed. The
// ParticleSystem component adds children and the engine clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {

enum class ParticleSystemStopAction : int { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the system
  int minCount = 30;
  int maxCount = 30;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
};

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0;
  float startLifetime = 0;
  float size = 1;
  Color color;
};

// The values that shape new particles, in the system's own terms.
struct ParticleMainSettings {
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  float startSizeYMultiplier = 1;
  Color startColor;
  int maxParticles = 1000;
  float simulationSpeed = 1;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  // A constant start size: the multiplier and the size are one value.
  float startSizeMultiplier() const { return startSize; }
  void SetStartSizeMultiplier(float v) { startSize = v; }
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  // A constant rate: the multiplier and the rate are one value.
  float rateOverTimeMultiplier() const { return rateOverTime; }
  void SetRateOverTimeMultiplier(float v) { rateOverTime = v; }
  int burstCount() const { return static_cast<int>(bursts.size()); }
};

class ParticleEmitter {
 public:
  virtual ~ParticleEmitter() = default;

  ParticleMainSettings main;
  ParticleEmission emission;
  float shapeRadius = 0.5f;  // new particles start inside this sphere around the origin
  uint32_t randomSeed = 1;
  // Called once each time the system stops while its stop action is Callback.
  std::function<void()> onStopped;

  // Starts (from time 0 when stopped) or resumes a paused system.
  void PlayOwn();
  // Ends emission; with StopEmittingAndClear the particles go at once.
  void StopOwn(ParticleSystemStopBehavior behavior);
  void PauseOwn() {
    if (playing_) paused_ = true;
  }
  void ClearOwn() {
    particles_.clear();
    CheckStopped();
  }
  // Runs the simulation on by `t` seconds (from a fresh start when `restart`)
  // and leaves it paused, as a preview or a catch-up while the clock stands.
  void SimulateOwn(float t, bool restart);

  // One frame of `dt` seconds; nothing while stopped or paused.
  void Step(float dt);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool IsAliveOwn() const { return playing_ || !particles_.empty(); }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Where new particles start, in world space; the component keeps it on its transform.
  Vector3 origin;

 protected:
  // The stop action. The base raises onStopped for Callback; the component
  // also handles Disable and Destroy.
  virtual void OnSystemStopped();
  // Stops and empties without raising the stop action (the object was switched off).
  void Halt();

 private:
  void Restart();
  void Emit(int count);
  void RunEmission(float t0, float t1);
  void Age(float dt);
  void CheckStopped();
  float Random01();

  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool stopReported_ = true;
  float time_ = 0;
  float emitCarry_ = 0;
  uint32_t rng_ = 1;
  std::vector<Particle> particles_;
};

}  // namespace engine
