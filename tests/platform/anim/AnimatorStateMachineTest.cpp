/*
 * Drives the animator state machine directly, without an engine or game objects. Time enters only
 * through Advance, in 1/60 s frames, while the tests keep a parallel clock in `now`. A shared
 * controller supplies clips, parameters and transitions, and event listeners note the clock or a
 * count to be compared with hand-worked times. Since the clock moves on after Advance returns, a
 * listener sees the start of the frame in which its event falls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// A float can't hold 1/60 exactly and the error adds up over many frames, so time checks need a
// tolerance.
constexpr float kFrame = 1.0f / 60.0f;

// Idle loops; Attack (1 s loop, "Attack01_1" at 0.4 s) is reached by the
// trigger "Attack" and loops until told otherwise; Hit (0.5 s, once) goes
// back to Idle on its exit time.
std::shared_ptr<AnimatorController> MakeController() {
  auto c = std::make_shared<AnimatorController>("hero");
  c->AddClip(AnimationClip("idle", 2.0f, WrapMode::Loop));
  AnimationClip attack("attack", 1.0f, WrapMode::Loop);
  attack.AddEvent({0.4f, "Attack01_1", "", 0, 0});
  c->AddClip(attack);
  AnimationClip hit("hit", 0.5f, WrapMode::Once);
  hit.AddEvent({0.5f, "HitEnd", "", 0, 0});
  c->AddClip(hit);
  // No state uses this clip; it is there to be swapped in through SetStateClip. It has no events.
  c->AddClip(AnimationClip("attack_fast", 0.25f, WrapMode::Loop));
  c->AddParameter({"Attack", AnimatorParameterType::Trigger});
  c->AddParameter({"Moving", AnimatorParameterType::Bool});
  c->AddParameter({"Facing", AnimatorParameterType::Float, 0.5f});
  c->AddParameter({"battle", AnimatorParameterType::Int});
  // The first state added is the one the machine starts in, which tests that never call Play rely
  // on.
  c->AddState({"Idle", "idle"});
  c->AddState({"Attack", "attack"});
  c->AddState({"Hit", "hit"});
  // Shares the idle clip but runs it at 1.5, so the 2 s cycle takes about 1.33 s.
  c->AddState({"Run", "idle", 1.5f});
  AnimatorTransition toAttack;
  toAttack.to = "Attack";
  toAttack.conditions.push_back({AnimatorConditionMode::If, "Attack"});
  c->AddTransition(0, "Idle", toAttack);
  AnimatorTransition back;
  back.to = "Idle";
  back.hasExitTime = true;
  // Exit time is in clip lengths, not seconds: 1.0 means 0.5 s for this clip.
  back.exitTime = 1.0f;
  c->AddTransition(0, "Hit", back);
  AnimatorTransition run;
  run.to = "Run";
  run.conditions.push_back({AnimatorConditionMode::If, "Moving"});
  run.conditions.push_back({AnimatorConditionMode::Greater, "battle", 2});
  c->AddTransition(0, "Idle", run);
  return c;
}

class AnimatorStateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    machine.SetController(MakeController());
  }
  void TearDown() override { Log::SetConsole(true); }
  void Run(float seconds) {
    // Rounds to the nearest frame count, since the division may land just below a whole number and
    // truncation would then lose a frame.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      machine.Advance(kFrame);
      now += kFrame;
    }
  }
  AnimatorStateMachine machine;
  // Seconds advanced by Run, starting at zero for each test. Play does not reset it.
  float now = 0;
};

TEST_F(AnimatorStateMachineTest, AttackEventFiresOncePerCycleAtItsClipTime) {
  struct Case {
    float speed;
    std::vector<float> expected;  // seconds since Play when each event fires
  };
  const Case cases[] = {
      {1.0f, {0.4f, 1.4f, 2.4f}},
      // Speed 2 halves the cycle: twice as many events, half as far apart.
      {2.0f, {0.2f, 0.7f, 1.2f, 1.7f, 2.2f, 2.7f}},
  };
  for (const Case& c : cases) {
    // Hides the fixture's machine so that each case starts without earlier listeners or state. The
    // clock is still the fixture's and has to be zeroed by hand.
    AnimatorStateMachine machine;
    machine.SetController(MakeController());
    machine.SetSpeed(c.speed);
    std::vector<float> fired;
    machine.AddEventListener("Attack01_1", [&](const AnimationEvent& e) {
      EXPECT_EQ(e.functionName, "Attack01_1");
      fired.push_back(now);
    });
    now = 0;
    // Events are raised inside Advance(), before `now` counts that frame, so
    // a fire at `now` means the event time lies in [now, now + frame).
    ASSERT_TRUE(machine.Play("Attack", 0, 0));
    for (int i = 0; i < 180; ++i) {
      machine.Advance(kFrame);
      now += kFrame;
    }
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(fired.size(), c.expected.size()) << "speed " << c.speed;
    for (size_t i = 0; i < fired.size(); ++i)
      EXPECT_NEAR(fired[i], c.expected[i], 1.01f * kFrame) << "speed " << c.speed << " event " << i;
    // Normalized time counts whole cycles: 3 s of a 1 s clip give 3 at speed 1 and 6 at speed 2.
    EXPECT_NEAR(machine.GetCurrentStateInfo().normalizedTime, 3.0f * c.speed, 1e-3f);
  }
}

TEST_F(AnimatorStateMachineTest, StateSpeedFactorAndClipOverrideShapeTheCycle) {
  std::vector<float> fired;
  machine.AddEventListener("Attack01_1", [&](const AnimationEvent&) { fired.push_back(now); });
  // Half speed stretches the 1 s cycle to 2 s and moves the event from 0.4 s to 0.8 s.
  machine.SetStateSpeed("Attack", 0.5f);
  machine.Play("Attack", 0, 0);
  Run(2.0f);
  ASSERT_EQ(fired.size(), 1u);  // one cycle in 2 s
  EXPECT_NEAR(fired[0], 0.8f, 2 * kFrame);
  EXPECT_FLOAT_EQ(machine.GetStateSpeed("Attack"), 0.5f);

  machine.SetStateClip("Attack", "attack_fast");
  EXPECT_EQ(machine.GetStateClip("Attack"), "attack_fast");
  // This is the clip's own length. The state's 0.5 speed is still set but does not stretch the
  // answer to 0.5.
  EXPECT_FLOAT_EQ(machine.GetCurrentClipLength(), 0.25f);
  machine.SetStateClip("Attack", "no_such_clip");  // reported, override kept
  EXPECT_EQ(machine.GetStateClip("Attack"), "attack_fast");
  machine.SetStateClip("Attack", "");
  EXPECT_FLOAT_EQ(machine.GetCurrentClipLength(), 1.0f);
  EXPECT_FLOAT_EQ(machine.GetClipLength("hit"), 0.5f);
  EXPECT_FLOAT_EQ(machine.GetClipLength("none"), 0.0f);
}

TEST_F(AnimatorStateMachineTest, TriggerIsConsumedOnce) {
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Idle"));
  machine.SetTrigger("Attack");
  // A pending trigger reads as true through GetBool until a transition uses it up.
  EXPECT_TRUE(machine.GetBool("Attack"));
  machine.Advance(kFrame);
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Attack"));
  EXPECT_FALSE(machine.GetBool("Attack"));
  // Back in Idle the used trigger must not take the transition again.
  machine.Play("Idle");
  // Gives the transition thirty frames in which a leftover trigger would show.
  Run(0.5f);
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Idle"));
  // A reset trigger never fires.
  machine.SetTrigger("Attack");
  machine.ResetTrigger("Attack");
  machine.Advance(kFrame);
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, ConditionsOnBoolAndIntMustAllHold) {
  machine.SetBool("Moving", true);
  machine.Advance(kFrame);
  // One of the two conditions holds, which is not enough to leave Idle.
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Idle"));  // "battle" is still 0
  machine.SetInteger("battle", 3);
  machine.Advance(kFrame);
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Run"));
  EXPECT_FLOAT_EQ(machine.GetCurrentStateInfo().speed, 1.5f);
  EXPECT_FLOAT_EQ(machine.GetFloat("Facing"), 0.5f);
}

TEST_F(AnimatorStateMachineTest, PlayByNameAndNormalisedTime) {
  // Normalized 0.5 is 0.25 s into this 0.5 s clip.
  ASSERT_TRUE(machine.Play("Hit", 0, 0.5f));
  AnimatorStateInfo info = machine.GetCurrentStateInfo();
  EXPECT_TRUE(info.IsName("Hit"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FALSE(info.loop);
  // Playing the current state again without a time keeps its time.
  machine.Advance(0.1f);
  machine.Play("Hit");
  EXPECT_NEAR(machine.GetCurrentStateInfo().normalizedTime, 0.7f, 1e-5f);
  // A failed Play reports false and leaves the current state running.
  EXPECT_FALSE(machine.Play("Nope"));
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Hit"));
  // Unknown parameters are ignored with a safe answer.
  machine.SetFloat("Nope", 2);
  machine.SetFloat("Moving", 2);  // wrong type
  EXPECT_FALSE(machine.GetBool("Moving"));
  EXPECT_EQ(machine.GetInteger("Nope"), 0);
}

TEST_F(AnimatorStateMachineTest, OneShotEventAtClipEndAndListenersThatSwitchState) {
  int hitEnds = 0;
  // The listener plays another state: later events of the old clip in the same frame are void.
  machine.AddEventListener("HitEnd", [&](const AnimationEvent&) {
    ++hitEnds;
    // The clip's end is also the exit time of the transition back to Idle, yet the state chosen
    // here must win. Attack has no way out of its own, so it is still current when the run ends.
    machine.Play("Attack", 0, 0);
  });
  machine.Play("Hit", 0, 0);
  Run(1.0f);
  EXPECT_EQ(hitEnds, 1);
  EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Attack"));
  // Removing by name silences the event.
  machine.RemoveEventListeners("HitEnd");
  EXPECT_FALSE(machine.HasEventListener("HitEnd"));
  machine.Play("Hit", 0, 0);
  Run(1.0f);
  EXPECT_EQ(hitEnds, 1);
}

TEST_F(AnimatorStateMachineTest, NegativeSpeedRaisesEventsBackwards) {
  std::vector<float> fired;
  machine.AddEventListener("Attack01_1", [&](const AnimationEvent&) { fired.push_back(now); });
  machine.SetSpeed(-1);
  // Starts at the end of the cycle and runs down to 0. The event at 0.4 is reached after 1.0 - 0.4
  // = 0.6 s.
  machine.Play("Attack", 0, 1.0f);
  Run(1.0f);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.6f, 2 * kFrame);
}

TEST_F(AnimatorStateMachineTest, RemovingAListenerFromInsideAnEventIsSafe) {
  int a = 0;
  int b = 0;
  // Captured by reference because the id is known only once AddEventListener returns; the listener
  // reads it later, when the event fires.
  int idA = 0;
  idA = machine.AddEventListener("Attack01_1", [&](const AnimationEvent&) {
    ++a;
    machine.RemoveEventListener(idA);
  });
  // Has to be called even in the frame where the listener before it removes itself. Events at 0.4
  // s and 1.4 s make two calls here against one there.
  machine.AddEventListener("Attack01_1", [&](const AnimationEvent&) { ++b; });
  machine.Play("Attack", 0, 0);
  Run(2.0f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST(AnimatorStateMachineNoController, AnswersSafely) {
  // There is no fixture here, so the console is silenced and restored by hand.
  Log::SetConsole(false);
  AnimatorStateMachine machine;
  EXPECT_FALSE(machine.Play("Idle"));
  machine.Advance(kFrame);
  machine.SetBool("x", true);
  EXPECT_FALSE(machine.GetBool("x"));
  EXPECT_EQ(machine.GetCurrentStateInfo().name, "");
  EXPECT_EQ(machine.GetCurrentClipLength(), 0);
  machine.SetStateSpeed("Idle", 2);
  // With no controller the speed just set is not kept, and the answer is the neutral factor 1.
  EXPECT_EQ(machine.GetStateSpeed("Idle"), 1);
  Log::SetConsole(true);
}

}  // namespace
}  // namespace engine
