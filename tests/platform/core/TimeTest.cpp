// The clock under the fixed headless frame: scaled and unscaled time, fixed
// steps, the delta clamp and time scale 0.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::Time;

namespace {
// Steps the engine and reads its clocks, with a component that counts fixed steps and keeps the
// delta it saw in the last one. Steps advances frames of 1/60 s, while calling the engine's Step
// directly feeds a delta of the test's choosing, such as a long or negative one. Each test counts
// from a clock at zero.
class FixedCounter : public engine::Component {
 public:
  void FixedUpdate() override {
    ++steps;
    lastDelta = Time::deltaTime();
  }
  int steps = 0;
  float lastDelta = 0;
};
}  // namespace

class TimeTest : public EngineTest {};

TEST_F(TimeTest, FixedFramesAdvanceEveryClock) {
  auto* counter = GameObject::Create("o")->AddComponent<FixedCounter>();
  Steps(6);
  EXPECT_EQ(Time::frameCount(), 6);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::unscaledTime(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-7f);
  // Six frames of 1/60 s only meet 5 * 0.02 s up to float rounding, so the step count must not
  // lose a step to a tiny shortfall.
  EXPECT_EQ(counter->steps, 5) << "0.1 s makes exactly five 0.02 s fixed steps";
  EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f) << "deltaTime reads the fixed step inside FixedUpdate";
}

TEST_F(TimeTest, ScaleZeroStopsScaledTimeAndFixedSteps) {
  auto* counter = GameObject::Create("o")->AddComponent<FixedCounter>();
  Time::SetTimeScale(0);
  Steps(10);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_NEAR(Time::unscaledTime(), 10.0f / 60, 1e-6f);
  Time::SetTimeScale(2);
  Steps(3);
  // Three frames at double speed give 3 * 2/60 = 0.1 s and so five fixed steps; the ten frozen
  // frames are not caught up.
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
  EXPECT_EQ(counter->steps, 5);
}

TEST_F(TimeTest, LongFramesAreClampedForTheGameClocks) {
  Engine::Instance().Step(2.0f);
  EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), Time::maximumDeltaTime(), 1e-6f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-6f) << "real time is not clamped";
}

TEST_F(TimeTest, TheSmoothedDeltaStartsAtTheFirstDeltaAndFollowsAFifthAStep) {
  Engine::Instance().Step(0.02f);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.02f);
  for (int i = 0; i < 5; ++i) Engine::Instance().Step(0.02f);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.02f);  // steady frames keep it exactly there
  Engine::Instance().Step(0.2f);                    // one slow frame moves it a fifth of the way
  // 0.02 + (0.2 - 0.02) / 5 = 0.056. This needs the 0.2 s frame to stay below the delta clamp.
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.056f, 1e-6f);
  Time::SetTimeScale(0);  // it follows the scaled delta
  Engine::Instance().Step(0.02f);
  // The scaled delta is 0 here, so a fifth of the old value drops away: 0.056 becomes 0.0448.
  EXPECT_NEAR(Time::smoothDeltaTime(), 0.056f * 0.8f, 1e-6f);
}

TEST_F(TimeTest, BadSettingsAreReportedAndSafe) {
  Time::SetTimeScale(-1);
  // A negative scale becomes 0, while a fixed step of 0 is refused and the old 0.02 stays. A
  // negative frame does not move the clock. Each logs one error.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::SetFixedDeltaTime(0);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  Engine::Instance().Step(-1.0f);
  EXPECT_EQ(Time::unscaledTime(), 0.0f);
  EXPECT_EQ(Count(engine::LogKind::Error), 3);
}

TEST_F(TimeTest, ResetRestartsTheClock) {
  Time::SetTimeScale(0.5f);
  Steps(3);
  Engine::Instance().Reset();
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  // The scale goes back to 1 as well, so a test's setting does not outlive a reset.
  EXPECT_EQ(Time::timeScale(), 1.0f);
}
