/*
 * Simulates particles from a small state machine and a seeded generator. Step scales the time,
 * ages the existing particles, emits for the part of the cycle just covered and then checks
 * whether the system has come to a stop. A one-shot system ceases playing at its duration but is
 * stepped until its last particle dies, and only then is the stop raised. SimulateOwn drives the
 * same Step in short slices.
 */
#include "platform/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMaxSubstep = 1.0f / 30.0f;
}

float ParticleEmitter::Random01() {
  // xorshift32: small, fast and the same on every platform.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Restart() {
  time_ = 0;
  emitCarry_ = 0;
  // Xorshift can't leave zero, so a zero seed is replaced by 1.
  rng_ = randomSeed == 0 ? 1u : randomSeed;
  playing_ = true;
  emitting_ = true;
  paused_ = false;
  stopReported_ = false;
}

void ParticleEmitter::PlayOwn() {
  if (playing_) {
    paused_ = false;
    if (!emitting_) {  // stopped but particles remained: start over
      Restart();
    }
    return;
  }
  Restart();
}

void ParticleEmitter::StopOwn(ParticleSystemStopBehavior behavior) {
  bool wasPlaying = playing_;
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  if (wasPlaying) stopReported_ = false;
  CheckStopped();
}

void ParticleEmitter::SimulateOwn(float t, bool restart) {
  if (!std::isfinite(t) || t < 0) return;
  if (restart || !playing_) {
    particles_.clear();
    Restart();
  }
  paused_ = false;
  float left = t;
  while (left > 0 && (playing_ || !particles_.empty())) {
    float dt = std::min(left, kMaxSubstep);
    Step(dt);
    left -= dt;
  }
  // Step does nothing while paused, so the pause is set after the loop.
  if (playing_) paused_ = true;
}

void ParticleEmitter::Step(float dt) {
  if (paused_ || !std::isfinite(dt) || dt <= 0) return;
  if (!playing_ && particles_.empty()) return;
  dt *= main.simulationSpeed;
  // Ageing comes before emission, so new particles keep their full lifetime in this step.
  Age(dt);
  if (emitting_) {
    float t0 = time_;
    float t1 = time_ + dt;
    float duration = std::max(main.duration, 0.0001f);
    // With duration 5, time 4.75 and a scaled step of 0.5, emission covers 4.75 to 5, then 0 to
    // 0.25 if looping.
    if (t1 >= duration) {
      RunEmission(t0, duration);
      if (main.loop) {
        time_ = std::fmod(t1 - duration, duration);
        RunEmission(0, time_);
      } else {
        time_ = duration;
        emitting_ = false;
        playing_ = false;
      }
    } else {
      RunEmission(t0, t1);
      time_ = t1;
    }
  } else if (playing_) {
    time_ += dt;
  }
  CheckStopped();
}

void ParticleEmitter::RunEmission(float t0, float t1) {
  if (!emission.enabled || t1 <= t0) return;
  // The fraction is carried over: at rate 10, a step of 0.25 gives 2.5, so 2 are emitted and 0.5
  // waits for the next step.
  emitCarry_ += emission.rateOverTime * (t1 - t0);
  if (emitCarry_ >= 1) {
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  for (const ParticleBurst& b : emission.bursts) {
    int cycles = std::max(b.cycleCount, 1);
    float interval = std::max(b.repeatInterval, 0.0001f);
    for (int c = 0; c < cycles; ++c) {
      float at = b.time + static_cast<float>(c) * interval;
      if (at >= t0 && at < t1) {
        int lo = std::max(0, std::min(b.minCount, b.maxCount));
        int hi = std::max(b.minCount, b.maxCount);
        // For counts 10 to 20 the factor is 11, giving 10 plus 0 to 10, both ends included.
        Emit(lo + static_cast<int>(Random01() * static_cast<float>(hi - lo + 1)));
      }
    }
  }
}

void ParticleEmitter::Emit(int count) {
  int room = std::max(0, main.maxParticles - particleCount());
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    // A direction spread evenly over the sphere.
    float z = Random01() * 2 - 1;
    float a = Random01() * 2 * kPi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vector3 dir{r * std::cos(a), z, r * std::sin(a)};
    Particle p;
    p.position = origin + dir * (shapeRadius * Random01());
    p.velocity = dir * main.startSpeed;
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Age(float dt) {
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleEmitter::CheckStopped() {
  if (playing_ || !particles_.empty() || stopReported_) return;
  // Set before the call, because the handler may restart the system, which clears the flag again.
  stopReported_ = true;
  OnSystemStopped();
}

void ParticleEmitter::Halt() {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  // Marking the stop as already reported keeps later checks silent until the next Restart.
  stopReported_ = true;
  particles_.clear();
}

void ParticleEmitter::OnSystemStopped() {
  if (main.stopAction == ParticleSystemStopAction::Callback && onStopped) onStopped();
}

}  // namespace engine
