/*
 * Steps queues of timed actions and callbacks frame by frame and checks when an action starts,
 * ends and makes way for the next. An initialised queue is driven by the shared updater, so the
 * tests step frames and then read counters, logs and end frames. The head action is started and
 * updated until it ends, and its successor waits for a later step. Probe actions count hook calls,
 * and a fake entity supplies a clock set by hand. Some tests call Init and Update on an action
 * directly to look at a single transition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/actions/ActionBasic.h"
#include "framework/actions/ActionBattle.h"
#include "framework/actions/CallData.h"
#include "framework/actions/ConditionBase.h"
#include "framework/links/WindowLink.h"

using Zek::Util::Updater;

namespace {

// Counts its hooks; ends on the step given (0 = never by itself).
class ProbeAction : public ActionBasic::ActionUIBase {
 public:
  explicit ProbeAction(int endOnStep = 0) : endOnStep_(endOnStep) {}
  int inits = 0, updates = 0, ends = 0, forceEnds = 0;

 protected:
  void OnInit() override { inits++; }
  void OnUpdate() override {
    // The count goes up before the comparison, so the first update is step 1 and an end step of 0
    // can never match.
    if (++updates == endOnStep_) End();
  }
  void OnForceEnd() override { forceEnds++; }
  void OnEnd() override { ends++; }

 private:
  int endOnStep_;
};

// Time on this clock moves only when a test writes AliveTime, which keeps it independent of the
// frames stepped.
struct FakeEntity : IEntityClock {
  float AliveTime = 0;
  float GetEntityAliveTime() const override { return AliveTime; }
};

}  // namespace

class ActionQueueTest : public FrameworkTest {
 protected:
  // Steps frames until `done` or the limit; returns the frames stepped.
  int StepUntil(const std::function<bool()>& done, int limit = 1000) {
    // The condition is tested after each step, so the result is at least 1 even if it already held
    // on entry; -1 means the limit ran out.
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }
};

TEST_F(ActionQueueTest, WaitThenCallbacksEndOnePerStep) {
  ActionBasic queue;
  queue.Init();
  std::vector<std::string> log;
  std::vector<int> frames;
  auto wait = std::make_shared<ActionBasic::ActionWait>(1.0f);
  queue.AddAction(wait);
  queue.AddActionDelegate([&] { log.push_back("A"), frames.push_back(engine::Time::frameCount()); });
  queue.AddActionDelegate([&] { log.push_back("B"), frames.push_back(engine::Time::frameCount()); });
  EXPECT_EQ(queue.GetActionCount(), 3);

  float lastElapsed = 0;
  int waitEndFrame = 0;
  for (int i = 0; i < 120 && waitEndFrame == 0; ++i) {
    Steps(1);
    // Measured on the updater's clock from the wait's own start time, the same basis the wait
    // uses, so the frame on which the action was queued does not matter.
    const float elapsed = Updater::AliveTime() - wait->startTime;
    if (wait->IsEnd()) {
      waitEndFrame = engine::Time::frameCount();
      EXPECT_GE(elapsed, 1.0f);  // ends in the first step at which 1 s passed
      // The step before was still short of 1 s, which proves the wait did not end a step late.
      EXPECT_LT(lastElapsed, 1.0f);
    }
    lastElapsed = elapsed;
  }
  ASSERT_GT(waitEndFrame, 0);
  // The step that ends the wait does not go on to the first callback; that one runs in the next
  // frame.
  EXPECT_TRUE(log.empty());
  Steps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(frames, (std::vector<int>{waitEndFrame + 1, waitEndFrame + 2}));
  EXPECT_EQ(queue.GetActionCount(), 0);
}

TEST_F(ActionQueueTest, ZeroWaitEndsInTheStepThatStartedIt) {
  ActionBasic queue;
  queue.Init();
  int calls = 0;
  // This queues two actions, a wait and a callback, so even a zero wait needs a second step before
  // the callback runs.
  queue.AddActionWaitDelegate(0.0f, [&] { calls++; });
  Steps(1);
  EXPECT_EQ(queue.GetActionCount(), 1);  // the wait went; the callback is next
  Steps(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionQueueTest, ActionsAppendedByACallbackRunAfterTheQueuedOnes) {
  ActionBasic queue;
  queue.Init();
  std::vector<int> order;
  queue.AddActionDelegate([&] {
    order.push_back(1);
    // Appended while 2 is already queued, so 3 goes behind it. Three steps run the three callbacks
    // and the fourth is spare.
    queue.AddActionDelegate([&] { order.push_back(3); });
  });
  queue.AddActionDelegate([&] { order.push_back(2); });
  Steps(4);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionQueueTest, ClearingDropsActionsWithoutEndHooks) {
  ActionBasic queue;
  queue.Init();
  auto probe = std::make_shared<ProbeAction>();
  queue.AddAction(probe);
  // The first step both starts the probe and updates it, so two steps give one init and two
  // updates.
  Steps(2);
  EXPECT_EQ(probe->inits, 1);
  queue.ActionClear();
  EXPECT_EQ(queue.GetActionCount(), 0);
  Steps(2);
  EXPECT_EQ(probe->ends, 0);
  EXPECT_EQ(probe->forceEnds, 0);
  EXPECT_EQ(probe->updates, 2);
}

TEST_F(ActionQueueTest, ClearAndRefillFromTheHeadsOwnCallbackKeepsTheNewActions) {
  ActionBasic queue;
  queue.Init();
  std::vector<std::string> log;
  queue.AddActionDelegate([&] {
    // The clear removes the very action that is running. When that action then ends, the queue
    // must not take the new head for the old one and drop it.
    queue.ActionClear();
    queue.AddActionDelegate([&] { log.push_back("new"); });
  });
  queue.AddActionDelegate([&] { log.push_back("dropped"); });
  Steps(3);
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(ActionQueueTest, StepGuards) {
  ActionBasic queue;
  queue.Init();
  auto skipped = std::make_shared<ProbeAction>();
  // A false result holds the action back: it is started once but gets no updates and does not end,
  // so it stays at the head until the queue is cleared.
  skipped->ConditionContinue = [] { return false; };
  queue.AddAction(skipped);
  Steps(3);
  EXPECT_EQ(skipped->inits, 1);
  EXPECT_EQ(skipped->updates, 0);
  queue.ActionClear();

  auto stopped = std::make_shared<ProbeAction>();
  // A true result ends the action before its update hook runs, while the end hook still runs once.
  stopped->ConditionUpdate = [] { return true; };
  queue.AddAction(stopped);
  Steps(1);
  EXPECT_TRUE(stopped->IsEnd());
  EXPECT_EQ(stopped->updates, 0);
  EXPECT_EQ(stopped->ends, 1);

  // Start guards end the action as it starts.
  auto refused = std::make_shared<ProbeAction>();
  // The guard receives the value stored in ConditionBase1Data. Here 3 > 5 is false, so Init ends
  // the action at once. The stored type must be exactly int, or any_cast throws.
  refused->ConditionBase1 = [](const std::any& d) { return std::any_cast<int>(d) > 5; };
  refused->ConditionBase1Data = 3;
  refused->Init();
  EXPECT_TRUE(refused->IsEnd());
  EXPECT_EQ(refused->ends, 1);
}

TEST_F(ActionQueueTest, AnActionEndedThisFrameRestartsOnlyInALaterFrame) {
  Steps(1);
  ProbeAction a(1);
  a.Init();
  a.Update();
  ASSERT_TRUE(a.IsEnd());
  a.Init();  // same frame: refused
  EXPECT_EQ(a.inits, 1);
  Steps(1);
  a.Init();
  EXPECT_EQ(a.inits, 2);
  EXPECT_FALSE(a.IsEnd());

  // End has no guard; ForceEnd does nothing once ended.
  a.End();
  a.End();
  // One end comes from the update and two from the direct calls, since each call to End runs the
  // hook again.
  EXPECT_EQ(a.ends, 3);
  a.ForceEnd();
  EXPECT_EQ(a.forceEnds, 0);
}

TEST_F(ActionQueueTest, ParallelActions) {
  ActionBasic queue;
  queue.Init();
  auto parallel = std::make_shared<ActionBasic::ActionParallel>();
  auto shortWait = std::make_shared<ActionBasic::ActionWait>(0.5f);
  auto longWait = std::make_shared<ActionBasic::ActionWait>(1.0f);
  parallel->Add(shortWait);
  parallel->Add(longWait);
  queue.AddAction(parallel);
  const int frames = StepUntil([&] { return parallel->IsEnd(); });
  EXPECT_TRUE(longWait->IsEnd());
  EXPECT_EQ(longWait->mEndFrame, parallel->mEndFrame);  // the same step
  EXPECT_LT(shortWait->mEndFrame, longWait->mEndFrame);
  // The children run side by side, so the total is the longest wait, about 60 frames for 1 s, and
  // not the 1.5 s sum.
  EXPECT_NEAR(frames, 60, 1);

  // Force-ending force-ends the children that have not ended, then itself once.
  auto p2 = std::make_shared<ActionBasic::ActionParallel>();
  auto done = std::make_shared<ProbeAction>(1), running = std::make_shared<ProbeAction>();
  p2->Add(done);
  p2->Add(running);
  p2->Init();
  // One update ends the first child and leaves the second running, which gives the force-end one
  // child of each kind.
  p2->Update();
  EXPECT_TRUE(done->IsEnd());
  p2->ForceEnd();
  EXPECT_EQ(done->forceEnds, 0);
  EXPECT_EQ(running->forceEnds, 1);
  // A force-ended child gets its normal end hook as well as the force-end hook.
  EXPECT_EQ(running->ends, 1);
  EXPECT_TRUE(p2->IsEnd());

  auto empty = std::make_shared<ActionBasic::ActionParallel>();
  empty->Init();
  empty->Update();
  EXPECT_FALSE(empty->IsEnd());  // never ends by itself
}

TEST_F(ActionQueueTest, RealTimeWaitsCountInSlowMotion) {
  ActionBasic queue;
  queue.Init(true);
  auto real = std::make_shared<ActionBasic::ActionWaitIgnoreTime>(1.0f);
  queue.AddAction(real);
  // Battle time now runs at a quarter of real time, so 1 s of it takes 4 real seconds, or about
  // 240 frames, against 60 for the real-time wait.
  engine::Time::SetTimeScale(0.25f);
  const int realFrames = StepUntil([&] { return real->IsEnd(); });
  EXPECT_NEAR(realFrames, 60, 1);

  auto battle = std::make_shared<ActionBasic::ActionWait>(1.0f);
  queue.AddAction(battle);
  const int battleFrames = StepUntil([&] { return battle->IsEnd(); });
  EXPECT_NEAR(battleFrames, 240, 2);  // the scaled clock, even on this queue
}

TEST_F(ActionQueueTest, EntityBoundWaitsRunOnTheEntitysClock) {
  // Declared before the queue so that it is destroyed after it, as the queue is given a pointer to
  // this clock.
  FakeEntity entity;
  ActionBattle queue;
  queue.Init(&entity);
  int calls = 0;
  queue.AddActionWaitDelegate(2.0f, [&] { calls++; });
  // About 3.3 s of battle time, well past the 2 s wait, and enough steps for the wait to start
  // while the entity's clock reads 0.
  Steps(200);  // the battle clock moves; the entity's does not
  EXPECT_EQ(calls, 0);
  entity.AliveTime = 1.9f;
  Steps(2);
  EXPECT_EQ(calls, 0);
  entity.AliveTime = 2.0f;
  // The first step ends the wait, because 2.0 - 0 reaches the full 2 s, and the second runs the
  // callback.
  Steps(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(queue.GetActionCount(), 0);
}

TEST_F(ActionQueueTest, RegistrationFollowsTheQueuesLife) {
  int calls = 0;
  {
    ActionBasic queue;
    queue.Init();
    queue.Init();  // registers once
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 1u);
    queue.DeInit();
    EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);
    queue.Init();
    // Still queued when the scope closes, so the callback must be dropped with its queue and not
    // run by a later step.
    queue.AddActionDelegate([&] { calls++; });
  }
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);  // a destroyed queue left the driver
  Steps(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(ActionQueueTest, DelegateKindsAndMask) {
  std::vector<std::string> calls;
  ActionBasic::ActionDelegate d;
  d.action = [&] { calls.push_back("plain"); };
  d.actionint = [&](int v) { calls.push_back("int" + std::to_string(v)); };
  d.resultint = 7;
  d.actionstring = [&](const std::string& s) { calls.push_back(s); };
  d.resultstring = "text";
  // Starting the delegate calls every callback that is set, in the order plain, int, string, and
  // ends it without an update.
  d.Init();
  EXPECT_EQ(calls, (std::vector<std::string>{"plain", "int7", "text"}));
  EXPECT_TRUE(d.IsEnd());

  std::vector<bool> masks;
  // The mask action reaches the window code through this link, so a recorder put here sees the
  // request without any real UI.
  Zek::link::WindowLink::Get().ShowMask = [&](bool show) { masks.push_back(show); };
  ActionBasic::ActionShowMaskUI on(true);
  on.Init();
  EXPECT_TRUE(on.IsEnd());
  EXPECT_EQ(masks, (std::vector<bool>{true}));
}

TEST_F(ActionQueueTest, TimeConditionsAndCallData) {
  auto c = ConditionBase::Create<ConditionTime>();
  c->time = 0.5f;
  EXPECT_FALSE(c->IsEnd());
  // 0.5 s is 30 frames; the extra one keeps rounding in the summed frame times from deciding the
  // result.
  Steps(31);
  EXPECT_TRUE(c->IsEnd());

  Zek::Util::DeadCallData dead;
  dead.id = 3;
  dead.weight = 40;
  EXPECT_EQ(dead.ToString(), "DeadCallData id:3, weight:40");
  Zek::Util::AttackCallData attack;
  attack.id = 1001;
  attack.weight = 5;
  EXPECT_EQ(attack.ToString(), "AttackCallData id:1001, weight:5");
}
