/*
 * Drives the timers and checks on which step, at what time and in what order their callbacks run.
 * Some tests pass time deltas straight to a clock, while the others advance the shared driver with
 * Steps, where 60 steps make one second. The TimeClock registrations and the driver are shared
 * between tests, so registrations are cleared around each one. Expected times carry a small
 * tolerance because they are sums of float steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/clocks/SequencePool.h"
#include "framework/clocks/TimeClass.h"
#include "framework/clocks/TimeClock.h"
#include "framework/clocks/TimeRepeat.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace Zek::Util;

// The base fixture is set up first and torn down last, so the clocks are cleared while the
// framework is still up.
class ClockTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::TweenSystem::Install();
    TimeClock::Clear();
  }
  void TearDown() override {
    TimeClock::Clear();
    FrameworkTest::TearDown();
  }
};

// With a delay of 0.5 and steps of 0.3 the time reads 0.3, then 0.6, which fires and leaves 0.1,
// then 0.4, then 0.7, which fires and leaves 0.2. Dropping the remainder instead would show up in
// both time checks.
TEST_F(ClockTest, TimeClockCarriesTheRemainder) {
  TimeClock::TimeClockOne clock;
  clock.delaytime = 0.5f;
  int fired = 0;
  clock.action = [&] { fired++; };
  std::vector<int> firedAt;
  for (int step = 1; step <= 4; ++step) {
    const int before = fired;
    clock.Update(0.3f);
    if (fired != before) firedAt.push_back(step);
    if (step == 2) {
      EXPECT_NEAR(clock.time, 0.1f, 1e-6f);
    }
  }
  EXPECT_EQ(firedAt, (std::vector<int>{2, 4}));
  EXPECT_NEAR(clock.time, 0.2f, 1e-6f);
  clock.Update(5.0f);  // one firing per step, whatever the delta
  EXPECT_EQ(fired, 3);
}

TEST_F(ClockTest, TimeClocksRunOnTheDriverAndClearResetsTheIds) {
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(TimeClock::Register("a", 0.1f, [&] { a++; }), 1);
  EXPECT_EQ(TimeClock::Register("b", 0.1f, [&] { b++; }), 2);
  EXPECT_EQ(TimeClock::Register("c", 0.1f, [&] { c++; }), 3);
  TimeClock::Unregister(2);
  TimeClock::Unregister(99);  // not filed: nothing
  // Twelve steps are 0.2 s, enough for the 0.1 s clocks to fire.
  Steps(12);
  EXPECT_GT(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, a);
  TimeClock::Clear();
  const int stoppedA = a;
  Steps(12);
  EXPECT_EQ(a, stoppedA);
  // Clear also takes the clocks' own callback off the driver, and the ids start from 1 again.
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);
  EXPECT_EQ(TimeClock::Register("d", 1.0f, [] {}), 1);
}

// After the 2 s delay, a repeat with firstdo fires at 2, 3 and 4 s; without it, one full interval
// passes first and it fires at 3, 4 and 5 s. The two extra steps leave room for the firing at 5 s.
TEST_F(ClockTest, RepeatsStartAfterTheirDelay) {
  struct Case {
    bool firstdo;
    float firstAt;
  };
  for (const Case& k : {Case{true, 2.0f}, Case{false, 3.0f}}) {
    SCOPED_TRACE(k.firstdo);
    std::vector<float> at;
    const float start = Updater::AliveTime();
    const int index = TimeRegister::Register(
        "move", 1.0f, [&] { at.push_back(Updater::AliveTime() - start); }, k.firstdo, 2.0f);
    Steps(60 * 5 + 2);
    TimeRegister::UnRegister(index);
    ASSERT_GE(at.size(), 3u);
    EXPECT_NEAR(at[0], k.firstAt, 0.02f);
    EXPECT_NEAR(at[1], k.firstAt + 1, 0.02f);
    EXPECT_NEAR(at[2], k.firstAt + 2, 0.02f);
  }
}

TEST_F(ClockTest, ARepeatThatFellBehindCatchesUpOneStepAtATime) {
  std::vector<int> frames;
  const int index = TimeRegister::Register(
      "late", 1.0f, [&] { frames.push_back(engine::Time::frameCount()); }, false, 0.0f);
  // The driver stands still for 3.5 s of battle time.
  Zek::link::GameLogic::SetPause(true);
  // Sets the time scale to 1 so that time runs on while the driver is paused.
  engine::Time::SetTimeScale(1);
  Steps(210);
  EXPECT_TRUE(frames.empty());
  Zek::link::GameLogic::SetPause(false);
  Steps(70);
  TimeRegister::UnRegister(index);
  // The firings due at 1, 2 and 3 s come on three successive frames after the pause ends at 3.5 s.
  // The fourth is due at 4 s, about 30 frames after the first.
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[0] + 2);
  EXPECT_NEAR(frames[3] - frames[0], 30, 1);  // back on its rhythm at 4 s
}

TEST_F(ClockTest, TimeClassFiresLastAddedFirstAndKeepsPerFrameOrder) {
  std::string order;
  struct Tag {
    std::string* order;
    char c;
    void Fire() { *order += c; }
  };
  Tag a{&order, 'a'}, b{&order, 'b'}, c{&order, 'c'}, p{&order, 'p'}, q{&order, 'q'};
  TimeClass owner;
  owner.StartCallBack(0.0f, 1.0f, {&a, &Tag::Fire});
  owner.StartCallBack(0.0f, 1.0f, {&b, &Tag::Fire});
  owner.StartCallBack(0.0f, 5.0f, {&c, &Tag::Fire});
  owner.StartPerFrame({&p, &Tag::Fire});
  owner.StartPerFrame({&q, &Tag::Fire});
  owner.StartPerFrame({&p, &Tag::Fire});  // moves p to the end
  EXPECT_FALSE(owner.IsCallBackOver({&a, &Tag::Fire}));
  // At 0.5 s no timed callback is due, so only the per-frame ones run. The next update reaches 1.5
  // s: b and a fire, newest first, and are removed, while c waits for 5 s.
  owner.UpdateTimeClass(0.5f);
  EXPECT_EQ(order, "qp");
  order.clear();
  owner.UpdateTimeClass(1.0f);
  EXPECT_EQ(order, "baqp");
  EXPECT_TRUE(owner.IsCallBackOver({&a, &Tag::Fire}));
  EXPECT_EQ(owner.TimeCount, 1);
  owner.RemoveCallBack(engine::Callback<void()>(&c, &Tag::Fire));  // a fresh callback finds it
  EXPECT_EQ(owner.TimeCount, 0);
  owner.StopPerFrame({&q, &Tag::Fire});
  EXPECT_EQ(owner.TimePerFrameCount, 1);
  owner.Reset();
  EXPECT_EQ(owner.TimePerFrameCount, 0);
}

// The second sequence adds 10 where the first adds 1, so any firing after the kill would be
// visible in the totals.
TEST_F(ClockTest, SequencePoolKillsWhatStillRuns) {
  SequencePool pool;
  int done = 0, called = 0;
  engine::SequencePtr finished = pool.Get();
  finished->AppendInterval(0.05f).AppendCallback([&] { called++; });
  finished->OnComplete([&] { done++; });
  Steps(10);
  EXPECT_EQ(done, 1);

  engine::SequencePtr running = engine::Tweens::NewSequence();
  running->AppendInterval(5.0f).AppendCallback([&] { called += 10; });
  running->OnComplete([&] { done += 10; });
  pool.Add(running);
  Steps(2);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0u);
  EXPECT_FALSE(running->IsActive());
  // 400 steps are more than 6 s, past the 5 s at which the killed sequence would have completed.
  Steps(400);
  EXPECT_EQ(done, 1);    // no completion for the killed one
  EXPECT_EQ(called, 1);  // and its callback never came
}
