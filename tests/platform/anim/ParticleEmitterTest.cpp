/*
 * Steps a ParticleEmitter by hand at sixty frames per second and checks its particle count, clock
 * and stop state after set spans. A test sets the main and emission fields first, then starts the
 * emitter with PlayOwn or SimulateOwn and moves it on. No engine loop runs here, so time passes
 * only through Step and SimulateOwn.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/ParticleEmitter.h"

namespace engine {
namespace {

constexpr float kParticleEmitterTestFrame = 1.0f / 60.0f;

// Rounds to whole frames instead of truncating, so a product that lands just under an integer does
// not lose a frame; 1.1 s gives 66 steps.
void RunFor(ParticleEmitter& e, float seconds) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) e.Step(kParticleEmitterTestFrame);
}

TEST(ParticleEmitter, StopCallsItsCallbackOnceWhenTheLastParticleDies) {
  ParticleEmitter e;
  e.main.startLifetime = 1.0f;
  e.main.stopAction = ParticleSystemStopAction::Callback;
  int stopped = 0;
  e.onStopped = [&] { ++stopped; };
  e.PlayOwn();
  RunFor(e, 0.5f);
  EXPECT_GT(e.particleCount(), 0);
  e.StopOwn(ParticleSystemStopBehavior::StopEmitting);
  EXPECT_FALSE(e.isEmitting());
  EXPECT_EQ(stopped, 0);  // particles still alive
  // 1.1 s outlasts the 1 s lifetime, so even a particle born just before the stop is dead by the
  // end.
  RunFor(e, 1.1f);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_TRUE(e.isStopped());
  EXPECT_EQ(stopped, 1);
  RunFor(e, 1.0f);
  e.StopOwn(ParticleSystemStopBehavior::StopEmitting);  // already stopped
  e.ClearOwn();
  EXPECT_EQ(stopped, 1);
  // Stop and clear reports at once; a new play can report again.
  e.PlayOwn();
  RunFor(e, 0.2f);
  e.StopOwn(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(stopped, 2);
}

TEST(ParticleEmitter, OneShotFinishesAfterItsDurationAndLifetime) {
  ParticleEmitter e;
  e.main.loop = false;
  e.main.duration = 1.0f;
  e.main.startLifetime = 0.5f;
  e.main.stopAction = ParticleSystemStopAction::Callback;
  int stopped = 0;
  e.onStopped = [&] { ++stopped; };
  e.PlayOwn();
  // Emission ends at 1.0 s, but a particle born near that moment lives until about 1.5 s. At 1.1 s
  // the emitter is therefore neither emitting nor stopped; the next 0.6 s reach 1.7 s, past the
  // last death.
  RunFor(e, 1.1f);
  EXPECT_FALSE(e.isEmitting());
  EXPECT_FALSE(e.isStopped());
  RunFor(e, 0.6f);
  EXPECT_TRUE(e.isStopped());
  EXPECT_EQ(stopped, 1);
}

TEST(ParticleEmitter, RateBurstsAndTheParticleCap) {
  struct Case {
    float rate;
    ParticleBurst burst;
    int maxParticles;
    float seconds;
    int expected;
  };
  const Case cases[] = {
      {10, {0, 0, 0, 1, 0.01f}, 1000, 1.0f, 10},   // rate only: 10 per second
      {0, {0, 5, 5, 1, 0.01f}, 1000, 0.5f, 5},     // one burst at the start
      {0, {0.2f, 4, 4, 3, 0.1f}, 1000, 0.5f, 12},  // three cycles of four
      {100, {0, 0, 0, 1, 0.01f}, 20, 1.0f, 20},    // capped
  };
  for (const Case& c : cases) {
    ParticleEmitter e;
    // The lifetime outlasts the longest run, so no particle dies and the live count equals the
    // number emitted. In the third row, bursts at 0.2, 0.3 and 0.4 s fit into 0.5 s and give 3 * 4
    // = 12.
    e.main.startLifetime = 10;
    e.main.maxParticles = c.maxParticles;
    e.emission.rateOverTime = c.rate;
    e.emission.bursts = {c.burst};
    e.PlayOwn();
    RunFor(e, c.seconds);
    EXPECT_NEAR(e.particleCount(), c.expected, 1) << "rate " << c.rate << " burst " << c.burst.maxCount;
  }
}

TEST(ParticleEmitter, SimulateAdvancesAndPausesThenPlayResumes) {
  ParticleEmitter e;
  e.main.duration = 10;
  e.emission.rateOverTime = 20;
  e.SimulateOwn(0.5f, true);
  EXPECT_TRUE(e.isPaused());
  EXPECT_NEAR(e.time(), 0.5f, 1e-4f);
  EXPECT_NEAR(e.particleCount(), 10, 1);
  RunFor(e, 1.0f);  // paused: nothing moves
  EXPECT_NEAR(e.time(), 0.5f, 1e-4f);
  e.SimulateOwn(0.5f, false);  // catch-up keeps what there is
  EXPECT_NEAR(e.time(), 1.0f, 1e-4f);
  e.PlayOwn();
  EXPECT_TRUE(e.isPlaying());
  RunFor(e, 0.5f);
  EXPECT_NEAR(e.time(), 1.5f, 1e-3f);
  // Same seed, same particles.
  ParticleEmitter a, b;
  a.SimulateOwn(0.3f, true);
  b.SimulateOwn(0.3f, true);
  ASSERT_EQ(a.particleCount(), b.particleCount());
  // Guards the index below: two empty emitters would also have equal counts.
  ASSERT_GT(a.particleCount(), 0);
  EXPECT_EQ(a.particles()[0].position, b.particles()[0].position);
}

}  // namespace
}  // namespace engine
