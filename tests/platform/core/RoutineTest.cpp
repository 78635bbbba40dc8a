// Routines and delayed calls: when each wait ends, and that everything stops
// with the component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using ::testing::ElementsAre;

namespace {

// Runs routines and delayed calls on one test component and checks in which frame each wait ends
// and what stops it. The component holds the routine bodies and the fields they write, which are
// the frame a wait ended in, a tick count and an ordered log. A test starts a routine directly,
// before any frame has run, or through a starter that the component calls in its own Update in
// frame 1. It then advances frames with Steps and reads the fields back. The starting point
// matters to the numbers, because the same 0.05 s wait ends in frame 3 when started directly and
// in frame 4 when started from Update.
enum class Wait { Seconds, Realtime, OneFrame, Until, EndOfFrame };

class Waiter : public engine::Component {
 public:
  // Makes a single wait of the given kind, then records the frame in which it resumed. Only the
  // two timed kinds read the seconds.
  Routine After(Wait kind, float seconds) {
    switch (kind) {
      case Wait::Seconds:
        co_await engine::WaitForSeconds(seconds);
        break;
      case Wait::Realtime:
        co_await engine::WaitForSecondsRealtime(seconds);
        break;
      case Wait::OneFrame:
        co_await engine::WaitOneFrame();
        break;
      case Wait::Until:
        // The condition reads the member at each poll, so a test can set it between steps and end
        // the wait.
        co_await engine::WaitUntil([this] { return open; });
        break;
      case Wait::EndOfFrame:
        co_await engine::WaitForEndOfFrame();
        break;
    }
    endedFrame = Time::frameCount();
    log.push_back("ended");
  }
  // Counts before it waits, so the start itself gives the first tick: three frames after a direct
  // start the count is 4.
  Routine Ticker() {
    for (;;) {
      ++ticks;
      co_await engine::WaitOneFrame();
    }
  }
  Routine Outer() {
    log.push_back("outer begins");
    co_await Inner();
    log.push_back("outer ends " + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    log.push_back("inner begins");
    co_await engine::WaitOneFrame();
    log.push_back("inner ends " + std::to_string(Time::frameCount()));
  }
  Routine SelfDisabling() {
    co_await engine::WaitOneFrame();
    // The body still runs on to its next wait, so the line below is logged; only the resume after
    // that wait never comes.
    SetEnabled(false);  // stops this very routine while it runs
    log.push_back("after disable");
    co_await engine::WaitOneFrame();
    log.push_back("never");
  }
  Routine Throwing() {
    // Waiting first makes the exception leave the body while a frame is being stepped, not inside
    // StartRoutine.
    co_await engine::WaitOneFrame();
    throw std::runtime_error("routine failed");
  }
  Routine DestroyingOwnObject() {
    // The component goes away here with its routine still on the stack, so nothing between this
    // call and the wait may touch a member.
    engine::DestroyImmediate(gameObject());
    co_await engine::WaitOneFrame();
    log.push_back("never");
  }
  Routine Spinning() {
    // A wait of 0 ends in the step that began it, so this loop never gives up the frame by its own
    // doing.
    for (;;) co_await engine::WaitForSeconds(0);
  }

  // Starting from here puts the start inside a frame, at time 1/60 s, where a call made by the
  // test body would start at time 0.
  void Update() override {
    if (Time::frameCount() == startFrame && starter) starter(this);
  }
  // Marks the late pass in the log, so a test can see on which side of it a routine resumed.
  void LateUpdate() override { log.push_back("late " + std::to_string(Time::frameCount())); }

  std::function<void(Waiter*)> starter;
  int startFrame = 1;
  // Stays -1 until a wait has ended, which tells "not yet" apart from any real frame number.
  int endedFrame = -1;
  int ticks = 0;
  bool open = false;
  std::vector<std::string> log;
};

}  // namespace

class RoutineTest : public EngineTest {
 protected:
  // Gives back a plain pointer and keeps no Ref, so it must not be used once its object is
  // destroyed or the engine is reset.
  Waiter* MakeWaiter() { return GameObject::Create("w")->AddComponent<Waiter>(); }
};

TEST_F(RoutineTest, WaitsEndWhenTheTimeWaitedReachesTheWait) {
  // Started from Update in frame 1 (time 1/60 s); frames are 1/60 s.
  struct Row {
    Wait kind;
    float seconds;
    bool open;
    int expectedFrame;
  };
  // A wait ends in the first frame whose time has reached start plus length. From 1/60 s, 0.05 s
  // is due at 4/60 s, which is frame 4; 0.051 s is due just after that, so it has to wait for
  // frame 5.
  const Row rows[] = {
      {Wait::Seconds, 0, false, 1},      // a wait of 0 ends in the step that started it
      {Wait::Seconds, 0.05f, false, 4},  // exactly three frames later
      {Wait::Seconds, 0.051f, false, 5}, {Wait::Realtime, 0, false, 1}, {Wait::Realtime, 0.05f, false, 4},
      {Wait::OneFrame, 0, false, 2},     {Wait::Until, 0, true, 1},  // already true: ends in the same step
      {Wait::EndOfFrame, 0, false, 1},
  };
  for (const Row& row : rows) {
    // Puts the frame count back to 0, so that the starter's frame 1 comes round again for each
    // row.
    engine::Engine::Instance().Reset();
    Waiter* w = MakeWaiter();
    w->open = row.open;
    w->starter = [&](Waiter* self) { self->StartRoutine(self->After(row.kind, row.seconds)); };
    // One frame more than the latest expected end; a wait that does not end leaves -1 and fails
    // the comparison.
    Steps(6);
    EXPECT_EQ(w->endedFrame, row.expectedFrame) << "wait kind " << static_cast<int>(row.kind) << " of " << row.seconds;
  }
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeRealWaitsDoNot) {
  Waiter* scaled = MakeWaiter();
  Waiter* real = MakeWaiter();
  scaled->StartRoutine(scaled->After(Wait::Seconds, 0.05f));
  real->StartRoutine(real->After(Wait::Realtime, 0.05f));
  // Both waits have already begun here, so the scale has to act on running waits and not just on
  // new ones. Three frames of 1/60 s make the 0.05 s of the real one.
  Time::SetTimeScale(0);
  Steps(10);
  EXPECT_EQ(scaled->endedFrame, -1);
  EXPECT_EQ(real->endedFrame, 3) << "started at time 0, before any frame";
}

TEST_F(RoutineTest, ConditionIsPolledEachPass) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->After(Wait::Until, 0));
  Steps(3);
  EXPECT_EQ(w->endedFrame, -1);
  // Set between frames 3 and 4, so the poll in frame 4 is the first to see it.
  w->open = true;
  Steps(1);
  EXPECT_EQ(w->endedFrame, 4);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdate) {
  Waiter* w = MakeWaiter();
  w->starter = [](Waiter* self) { self->StartRoutine(self->After(Wait::EndOfFrame, 0)); };
  Steps(1);
  // The wait ends in the frame that started it, but behind the late pass; had it resumed with the
  // one-frame waits, "ended" would stand before a "late" entry.
  EXPECT_THAT(w->log, ElementsAre("late 1", "ended"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
  Waiter* w = MakeWaiter();
  w->starter = [](Waiter* self) { self->StartRoutine(self->Outer()); };
  Steps(3);
  // The inner end and the outer end share frame 2: the awaiting routine goes on as soon as the
  // awaited one is done, without losing a frame.
  EXPECT_THAT(w->log, ElementsAre("outer begins", "inner begins", "late 1", "inner ends 2", "outer ends 2", "late 2",
                                  "late 3"));
}

TEST_F(RoutineTest, DisablingDeactivatingOrDestroyingStopsEverything) {
  enum class How { Disable, Deactivate, DeactivateParent, Destroy };
  for (How how : {How::Disable, How::Deactivate, How::DeactivateParent, How::Destroy}) {
    engine::Engine::Instance().Reset();
    Ref<GameObject> parent = GameObject::Create("parent");
    // The component sits on a child object so that switching off the parent can be tried as a
    // separate case.
    Ref<GameObject> o = GameObject::Create("w", parent->transform());
    auto* w = o->AddComponent<Waiter>();
    int calls = 0;
    w->StartRoutine(w->Ticker());
    w->InvokeRepeating("tick", 0, 0.02f, [&] { ++calls; });
    Steps(3);
    ASSERT_EQ(w->ticks, 4) << "once at start, then one per frame";
    ASSERT_GT(calls, 0);
    int callsBefore = calls;
    switch (how) {
      case How::Disable:
        w->SetEnabled(false);
        break;
      case How::Deactivate:
        o->SetActive(false);
        break;
      case How::DeactivateParent:
        parent->SetActive(false);
        break;
      case How::Destroy:
        engine::Destroy(o.Get());
        break;
    }
    Steps(1);  // a deferred destroy still runs this frame's passes
    if (how == How::Destroy) {
      EXPECT_EQ(o, nullptr);
      // Taken after the step, since the delayed call may still fire in the frame that carries out
      // the destroy.
      int callsAtDestroy = calls;
      Steps(3);
      EXPECT_EQ(calls, callsAtDestroy);
      // The component is gone in this case and w points to nothing usable, so the checks below
      // must be skipped.
      continue;
    }
    int ticksAfter = w->ticks;
    EXPECT_FALSE(w->IsInvoking("tick"));
    Steps(3);
    EXPECT_EQ(w->ticks, ticksAfter);
    EXPECT_EQ(calls, callsBefore);
    // Enabling again does not bring them back.
    w->SetEnabled(true);
    // All three switches are turned back on whatever the case was, so each way of stopping is
    // undone by one of them.
    o->SetActive(true);
    parent->SetActive(true);
    Steps(2);
    EXPECT_EQ(w->ticks, ticksAfter);
  }
}

TEST_F(RoutineTest, RoutineMayDisableItsOwnComponent) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->SelfDisabling());
  Steps(3);
  // There is no "late" entry either: the routine resumes in frame 1 ahead of the late pass, and by
  // then the component is disabled.
  EXPECT_THAT(w->log, ElementsAre("after disable"));
  EXPECT_FALSE(w->isActiveAndEnabled());
}

TEST_F(RoutineTest, RoutineStartedInAwakeRuns) {
  class Early : public Waiter {
   public:
    void Awake() override { StartRoutine(Ticker()); }
  };
  auto* e = GameObject::Create("e")->AddComponent<Early>();
  Steps(2);
  // One tick from the start in Awake and one for each of the two frames.
  EXPECT_EQ(e->ticks, 3);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  Ref<GameObject> o = GameObject::Create("o");
  auto* w = o->AddComponent<Waiter>();
  w->StartRoutine(w->DestroyingOwnObject());
  // True before any step, because StartRoutine runs the body up to its first wait; w must not be
  // used from here on.
  EXPECT_EQ(o, nullptr);
  Steps(2);  // nothing of it is stepped or touched again
  EXPECT_EQ(engine::Engine::Instance().objectCount(), 0u);
}

TEST_F(RoutineTest, StopOneRoutineByHandle) {
  Waiter* w = MakeWaiter();
  engine::RoutineHandle ticker = w->StartRoutine(w->Ticker());
  w->StartRoutine(w->After(Wait::Seconds, 0.05f));
  w->StopRoutine(ticker);
  Steps(4);
  // The only tick is the one made by the start; the other routine keeps its wait and ends at 3/60
  // s.
  EXPECT_EQ(w->ticks, 1);
  EXPECT_EQ(w->endedFrame, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentIsRefused) {
  Waiter* w = MakeWaiter();
  w->SetEnabled(false);
  EXPECT_FALSE(w->StartRoutine(w->Ticker()));
  w->Invoke("x", 0, [] {});
  EXPECT_FALSE(w->IsInvoking());
  // Not even the part before the first wait has run, so calling Ticker() alone creates the routine
  // without starting its body.
  EXPECT_EQ(w->ticks, 0);
  EXPECT_EQ(Count(engine::LogKind::Warning), 2);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndOthersGoOn) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Throwing());
  w->StartRoutine(w->Ticker());
  Steps(3);
  EXPECT_EQ(w->ticks, 4);
  ASSERT_EQ(Count(engine::LogKind::Exception), 1);
  EXPECT_EQ(lines_[0].text, "routine failed");
}

TEST_F(RoutineTest, EndlessZeroWaitsHandTheFrameBack) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Spinning());
  Steps(1);
  EXPECT_GE(Count(engine::LogKind::Warning), 1);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(RoutineTest, DelayedCallsByName) {
  Waiter* w = MakeWaiter();
  std::vector<std::string> fired;
  // The returned call keeps the label's pointer, which is fine for string literals, and adds the
  // frame it fires in.
  auto note = [&](const char* what) {
    return [&fired, what] { fired.push_back(what + std::to_string(Time::frameCount())); };
  };
  w->starter = [&](Waiter* self) {
    self->Invoke("now", 0, note("now@"));
    self->Invoke("later", 0.05f, note("later@"));
    self->Invoke("cancelled", 0.02f, note("cancelled@"));
    self->InvokeRepeating("every", 0, 1.0f / 30, note("every@"));
  };
  Steps(1);
  EXPECT_TRUE(w->IsInvoking("cancelled"));
  w->CancelInvoke("cancelled");
  EXPECT_FALSE(w->IsInvoking("cancelled"));
  Steps(4);
  // Counted from 1/60 s in frame 1: 0.05 s falls due in frame 4, and a period of 1/30 s is two
  // frames, hence 1, 3 and 5. The cancelled call would have been due in frame 3.
  EXPECT_THAT(fired, ElementsAre("now@1", "every@1", "every@3", "later@4", "every@5"));
  EXPECT_TRUE(w->IsInvoking("every"));
  EXPECT_FALSE(w->IsInvoking("later"));
  w->CancelInvoke();
  EXPECT_FALSE(w->IsInvoking());
}
