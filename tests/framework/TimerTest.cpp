/*
 * Checks the keyed priority queue and the two timer services, TimerUI and Timer. The queue is
 * tested on its own first, because its order for equal priorities shows up again as the firing
 * order of timers due at the same moment. The timer tests register callbacks, step the engine by
 * hand, mostly at 60 frames a second, and then read what the callbacks left in local variables.
 * Timer also needs a run in progress before it fires, which SetInGame switches on. The services
 * are shared by the whole process, so each test must leave them empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/standin/GameNode.h"
#include "framework/timers/KeyedPriorityQueue.h"
#include "framework/timers/Timer.h"
#include "framework/timers/TimerUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using Zek::Collections::KeyedPriorityQueue;
using Zek::Util::Timer;
using Zek::Util::TimerUI;

// Drops both services, the battle node and the raised delta limit while the framework is still up;
// the base TearDown has to come last.
class TimerTest : public FrameworkTest {
 protected:
  void TearDown() override {
    TimerUI::Unregister();
    Timer::Unregister();
    Zek::link::GameNode::m_Battle = nullptr;
    engine::Time::SetMaximumDeltaTime(0.3333333f);
    FrameworkTest::TearDown();
  }
};

// The order is that of a binary heap which swaps only for a strictly smaller priority. Taking A
// moves the last entry, C, to the top, and B does not displace it, which gives A, C, B. With four
// entries D moves up first, then C.
TEST(KeyedPriorityQueue, EqualPrioritiesNeverSwap) {
  struct Case {
    std::vector<std::string> in, out;
  };
  const Case cases[] = {{{"A", "B", "C"}, {"A", "C", "B"}}, {{"A", "B", "C", "D"}, {"A", "D", "C", "B"}}};
  for (const Case& c : cases) {
    KeyedPriorityQueue<int64_t, std::string, double> q;
    for (size_t i = 0; i < c.in.size(); ++i) q.Enqueue(static_cast<int64_t>(i), c.in[i], 1.0);
    std::vector<std::string> out;
    int64_t k;
    std::string v;
    double p;
    while (q.Count() > 0 && q.Dequeue(k, v, p)) out.push_back(v);
    EXPECT_EQ(out, c.out);
  }
}

TEST(KeyedPriorityQueue, KeysHeadEventsAndErrors) {
  LogCapture log;
  KeyedPriorityQueue<int64_t, int, double> q;
  std::vector<std::pair<int, int>> heads;  // (old, new), -1 for none
  // Either pointer is null when there is no head on that side, as for the first Enqueue, which
  // records {-1, 10}.
  q.onHeadChanged = [&](auto&, const int* o, const int* n) { heads.push_back({o ? *o : -1, n ? *n : -1}); };
  q.Enqueue(1, 10, 5.0);
  q.Enqueue(2, 20, 3.0);  // new head
  q.Enqueue(3, 30, 4.0);  // not the head: no event
  // Priority 1.0 would have made this entry the head. The list of head changes below has no such
  // step, so the refused duplicate left the queue as it was.
  EXPECT_FALSE(q.Enqueue(3, 99, 1.0));
  EXPECT_TRUE(log.Contains("An element with the same key already exists in the KeyedPriorityQueue"));
  // The entry with 4.0 now comes before the one with 5.0, which gives the change from 20 to 30.
  EXPECT_TRUE(q.RemoveFromQueue(2));  // removes the head
  EXPECT_FALSE(q.RemoveFromQueue(2));
  EXPECT_EQ(heads, (std::vector<std::pair<int, int>>{{-1, 10}, {10, 20}, {20, 30}}));
  int v = 0;
  double p = 0;
  EXPECT_TRUE(q.TryGetItem(1, v, p));
  EXPECT_EQ(v, 10);
  EXPECT_EQ(p, 5.0);
  // A miss overwrites both outputs with zero instead of leaving the 10 and 5.0 of the lookup
  // before.
  EXPECT_FALSE(q.TryGetItem(7, v, p));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(p, 0.0);

  // Heap order survives removals from the middle.
  KeyedPriorityQueue<int64_t, int, double> h;
  // Each value equals its priority, so draining the heap must give rising numbers with only 3 and
  // 8 left out.
  const double prios[] = {5, 1, 9, 3, 7, 2, 8, 6, 4};
  for (int i = 0; i < 9; ++i) h.Enqueue(i, static_cast<int>(prios[i]), prios[i]);
  h.RemoveFromQueue(3);  // priority 3
  h.RemoveFromQueue(6);  // priority 8
  std::vector<int> out;
  int64_t k;
  while (h.Count() > 0 && h.Dequeue(k, v, p)) out.push_back(v);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 4, 5, 6, 7, 9}));
  EXPECT_FALSE(h.Dequeue(k, v, p));
  EXPECT_TRUE(log.Contains("Empty Queue"));
}

// The timers share one due time, so they leave the queue in the A, C, B order tested above. They
// are due after about six frames, and ten leave some slack.
TEST_F(TimerTest, SameDueTimeFiresInHeapOrder) {
  std::string order;
  TimerUI::Register(0.1f, [&] { order += 'A'; });
  TimerUI::Register(0.1f, [&] { order += 'B'; });
  TimerUI::Register(0.1f, [&] { order += 'C'; });
  Steps(10);
  EXPECT_EQ(order, "ACB");
}

TEST_F(TimerTest, RepeatsAGivenNumberOfTimes) {
  std::vector<int> frames;
  // First delay, interval, callback and count: due at 1.0, 1.5 and 2.0 s, or frames 60, 90 and
  // 120. The run goes on to frame 200 so that a fourth firing near 150 would be noticed.
  TimerUI::Register(
      1.0f, 0.5f, [&] { frames.push_back(engine::Time::frameCount()); }, 3);
  Steps(200);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[0], 60, 1);
  EXPECT_NEAR(frames[1], 90, 1);
  EXPECT_NEAR(frames[2], 120, 1);
  EXPECT_EQ(TimerUI::GetTimers(), 0);
  EXPECT_FALSE(TimerUI::GetInstance()->enabled());  // an empty service steps no more
}

TEST_F(TimerTest, ALateFrameCatchesUpWithEachFiringsLateness) {
  // The usual limit of a third of a second would cut the long step below short.
  engine::Time::SetMaximumDeltaTime(2.0f);
  std::vector<float> lateness;
  TimerUI::Register(
      0.5f, 0.5f, [&](float late) { lateness.push_back(late); }, 0);
  // Due times 0.5, 1.0 and 1.5 have all passed, so one frame fires three times, with 1.2, 0.7 and
  // 0.2 s of lateness. The count of 0 sets no limit on repeats.
  engine::Engine::Instance().Step(1.7f);  // 1.2 s after the first due time
  ASSERT_EQ(lateness.size(), 3u);
  EXPECT_NEAR(lateness[0], 1.2f, 1e-4f);
  EXPECT_NEAR(lateness[1], 0.7f, 1e-4f);
  EXPECT_NEAR(lateness[2], 0.2f, 1e-4f);
  // The next firing is due at 1.5 + 0.5 = 2.0, counted from the last due time and not from the
  // late frame at 1.7.
  engine::Engine::Instance().Step(0.3f);  // 2.0: back on its rhythm
  EXPECT_EQ(lateness.size(), 4u);
}

TEST_F(TimerTest, KeyedRegistrationReplaces) {
  int first = 0, second = 0, canceled = 0;
  TimerUI::Register(
      "k", 0.2f, [&] { first++; }, [&] { canceled++; });
  TimerUI::Register(
      "k", 0.2f, [&] { second++; }, [&] { canceled += 100; });
  // Replacing a key runs the old timer's cancel callback once. The new timer's callback would add
  // 100, so it cannot be mistaken for the old one.
  EXPECT_EQ(canceled, 1);
  EXPECT_EQ(TimerUI::GetTimers(), 1);
  Steps(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(canceled, 1);

  int called = 0;
  EXPECT_FALSE(TimerUI::Unregister("missing"));
  TimerUI::Register(
      "gone", 0.1f, [&] { called++; }, [&] { called += 10; });
  EXPECT_TRUE(TimerUI::Unregister("gone"));  // no cancel callback
  Steps(30);
  EXPECT_EQ(called, 0);
}

TEST_F(TimerTest, ACancelCallbackMayRegisterItsOwnKeyAgain) {
  LogCapture log;
  int fired = 0;
  // The steps of 1, 10 and 100 tell the three registrations apart. This one runs while the second
  // Register is replacing the key, and only its timer may remain.
  std::function<void()> cancel = [&] { TimerUI::Register("k", 0.1f, [&] { fired += 10; }); };
  TimerUI::Register(
      "k", 0.1f, [&] { fired++; }, cancel);
  TimerUI::Register("k", 0.1f, [&] { fired += 100; });
  EXPECT_EQ(log.Count(engine::LogKind::Error), 0);
  EXPECT_EQ(TimerUI::GetTimers(), 1);
  Steps(20);
  EXPECT_EQ(fired, 10);  // the cancel callback's registration came last
}

TEST_F(TimerTest, InGameTimersWaitForARun) {
  auto battle = engine::GameObject::Create("Battle");
  Zek::link::GameNode::m_Battle = battle;
  std::vector<float> lateness;
  Timer::Register(
      0.5f, 0.5f, [&](float late) { lateness.push_back(late); }, 2);
  EXPECT_EQ(Timer::GetInstance()->transform()->parent(), battle->transform());
  Steps(60);  // no run in progress
  EXPECT_TRUE(lateness.empty());
  // The timer's clock kept running through the 60 waiting frames. Frame 61 is at 61/60 s, so the
  // firings due at 0.5 and 1.0 s come about 0.517 and 0.017 s late.
  Zek::link::GameLogic::SetInGame(true);
  Steps(1);
  ASSERT_EQ(lateness.size(), 2u);  // both due firings at once, each late
  EXPECT_NEAR(lateness[0], 61.0f / 60.0f - 0.5f, 1e-3f);
  EXPECT_NEAR(lateness[1], 61.0f / 60.0f - 1.0f, 1e-3f);
}

TEST_F(TimerTest, IdsRestartOnAFreshComponent) {
  EXPECT_EQ(TimerUI::Register(1.0f, [] {}), 1u);
  EXPECT_EQ(TimerUI::Register(1.0f, [] {}), 2u);
  EXPECT_TRUE(TimerUI::Unregister(uint64_t{2}));
  EXPECT_FALSE(TimerUI::Unregister(uint64_t{2}));
  // Without an argument this drops the whole service, and numbering starts again at 1. An id kept
  // from before may then name a different timer.
  TimerUI::Unregister();
  EXPECT_EQ(TimerUI::GetTimers(), 0);
  EXPECT_EQ(TimerUI::Register(1.0f, [] {}), 1u);
}

TEST_F(TimerTest, NonPositiveRepeatIntervalFiresOncePerFrame) {
  LogCapture log;
  int fired = 0;
  // Catching up in steps of 0 would never pass the current time, so such a timer is held to one
  // firing a frame and a message is logged. After five frames the second timer joins, and one more
  // frame brings the count to 5 + 2 = 7.
  TimerUI::Register(
      0.0f, 0.0f, [&] { fired++; }, 0);
  EXPECT_TRUE(log.Contains("interval above 0"));
  Steps(5);
  EXPECT_EQ(fired, 5);
  TimerUI::Register(
      0.0f, -1.0f, [&] { fired++; }, 0);
  Steps(1);
  EXPECT_EQ(fired, 7);
}

TEST_F(TimerTest, CallbacksMayUnregisterAndErrorsAreLogged) {
  LogCapture log;
  int fired = 0;
  // Captured by reference because the id is known only once Register has returned, well before the
  // first firing.
  uint64_t self = 0;
  self = TimerUI::Register(
      0.1f, 0.1f,
      [&] {
        fired++;
        TimerUI::Unregister(self);  // stops a repeating timer from inside
      },
      0);
  // The exception must stay with its own timer: it is logged once, and the other timer due at the
  // same moment still fires.
  TimerUI::Register(0.1f, [] { throw std::runtime_error("boom"); });
  int other = 0;
  TimerUI::Register(0.1f, [&] { other++; });
  int changes = 0;
  struct Counter {
    int* n;
    void Hit() { (*n)++; }
  } counter{&changes};
  TimerUI::onTimerChanged.Add({&counter, &Counter::Hit});
  Steps(30);
  // The counter is a local variable, so it leaves the static event before it goes out of scope.
  TimerUI::onTimerChanged.Remove({&counter, &Counter::Hit});
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(log.Count(engine::LogKind::Exception), 1);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_GE(changes, 3);
  EXPECT_EQ(TimerUI::GetTimers(), 0);
}

TEST_F(TimerTest, TimeScaleZeroHoldsEveryTimer) {
  int fired = 0;
  TimerUI::Register(0.1f, [&] { fired++; });
  Timer::Register(0.1f, [&] { fired++; });
  Zek::link::GameLogic::SetInGame(true);
  // Sixty frames would be ten times the delay of 0.1 s, yet neither service may fire while scaled
  // time stands still.
  engine::Time::SetTimeScale(0);
  Steps(60);
  EXPECT_EQ(fired, 0);
  engine::Time::SetTimeScale(1);
  Steps(10);
  EXPECT_EQ(fired, 2);
}
