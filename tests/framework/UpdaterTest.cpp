/*
 * Checks the shared frame driver, which calls registered updates with a time step, and
 * PauseObject, a component with a similar throttle and pause. The tests register methods of small
 * local recorders, step the engine frame by frame and compare the calls, deltas and order that
 * were recorded. Updater is used through static calls and makes its driver object on demand. The
 * effect quality is therefore set before the first add, because a driver takes its throttle when
 * it is made. Pausing and a time scale of zero are tested apart, since each stops the updates by
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/driver/PauseObject.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"

using Zek::Util::Updater;

namespace {

// Records every call it receives with the delta handed out.
struct Probe {
  std::vector<float> deltas;
  std::vector<int> frames;
  int late = 0, fixed = 0;
  void Step(float dt) {
    deltas.push_back(dt);
    frames.push_back(engine::Time::frameCount());
  }
  void Late() { late++; }
  void Fixed() { fixed++; }
  // Builds a new callback on each call. Owner and method identify it, so a later step() can remove
  // what an earlier one added.
  Updater::UpdateCallback step() { return {this, &Probe::Step}; }
};

}  // namespace

class UpdaterTest : public FrameworkTest {};

TEST_F(UpdaterTest, LowQualityRunsEverySecondFrameWithTheFramesDelta) {
  Zek::link::GameLogic::SetEffectQualityLevel(0);
  Probe scaled, unscaled, ui;
  Updater::AddUpdate("Probe", scaled.step());
  Updater::AddUpdate("Probe", unscaled.step(), true);
  Updater::AddUpdateUI(ui.step());
  // One frame lasts 0.0167 s and stays below 0.032; two frames last 0.0333 and pass it. Hence the
  // calls on frames 2, 4, 6 and 8.
  EXPECT_FLOAT_EQ(Updater::GetUpdater()->checkFrequence(), 0.032f);
  Steps(8);
  for (Probe* p : {&scaled, &unscaled, &ui}) {
    EXPECT_EQ(p->frames, (std::vector<int>{2, 4, 6, 8}));
    for (float dt : p->deltas) EXPECT_NEAR(dt, 1.0f / 60.0f, 1e-6f);  // one frame's delta, not two
  }
  EXPECT_NEAR(Updater::delta(), 1.0f / 60.0f, 1e-6f);  // set on every frame, throttled or not

  // A driver made at another quality steps every frame.
  Updater::UpdaterDeinit();
  // Set after the old driver is gone and before the next add makes a new one, so that the new
  // driver starts with this level.
  Zek::link::GameLogic::SetEffectQualityLevel(1);
  Probe every;
  Updater::AddUpdate("Probe", every.step());
  Steps(3);
  EXPECT_EQ(every.deltas.size(), 3u);
}

TEST_F(UpdaterTest, RoomMadeFromInsideAPassLeavesThePassWhole) {
  // A pool filled mid-pass (a monster made by an update) makes room for many
  // more updates; the pass still calls each of its callbacks once, in order.
  std::vector<int> order;
  struct Reserver {
    std::vector<int>* order;
    int id;
    void Step(float) {
      order->push_back(id);
      // The first callback makes the room, so the other five run after the storage may have moved.
      // A pass that kept a pointer into the old storage would break here.
      if (id == 0) Updater::ReserveUpdates(4096);
    }
  };
  std::vector<Reserver> steps;
  for (int i = 0; i < 6; ++i) steps.push_back({&order, i});
  // Registration waits until the vector is full, because its growth moves the elements and would
  // leave earlier callbacks pointing at their old places.
  for (Reserver& r : steps) Updater::AddUpdate("Reserver", {&r, &Reserver::Step});
  Steps(2);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
  for (Reserver& r : steps) Updater::RemoveUpdate("Reserver", {&r, &Reserver::Step});
}

TEST_F(UpdaterTest, PassesRunInOrderUnscaledScaledUi) {
  std::vector<std::string> order;
  struct Named {
    std::vector<std::string>* order;
    const char* name;
    void Step(float) { order->push_back(name); }
  };
  Named ui{&order, "ui"}, scaled{&order, "scaled"}, unscaled{&order, "unscaled"};
  // Added in the reverse of the expected order, so the result can come only from the order of the
  // passes.
  Updater::AddUpdateUI({&ui, &Named::Step});
  Updater::AddUpdate("a", {&scaled, &Named::Step});
  Updater::AddUpdate("b", {&unscaled, &Named::Step}, true);
  Steps(1);
  EXPECT_EQ(order, (std::vector<std::string>{"unscaled", "scaled", "ui"}));
}

TEST_F(UpdaterTest, PauseStopsTheFrameStepsButNotLateOrPhysics) {
  Probe p, realTime;
  Updater::AddUpdate("Probe", p.step());
  Updater::AddUpdate("Probe", realTime.step(), true);
  Updater::AddLateUpdate({&p, &Probe::Late});
  Updater::AddFixedUpdate({&p, &Probe::Fixed});
  Zek::link::GameLogic::SetPause(true);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // SetPause also stops time. Running time again leaves the pause flag as the only thing that can
  // hold the updates back, while late and fixed updates go on.
  engine::Time::SetTimeScale(1);  // some other code runs time again
  Steps(6);
  EXPECT_TRUE(p.deltas.empty());
  EXPECT_TRUE(realTime.deltas.empty());
  EXPECT_EQ(p.late, 6);
  // Physics steps do not have to match frames one to one, so only their presence is checked.
  EXPECT_GT(p.fixed, 0);
  const float aliveBefore = Updater::GetAliveTime();
  Zek::link::GameLogic::SetPause(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The six paused frames are not made up for: one frame brings one call, and the alive time grows
  // by 1/60 s.
  Steps(1);
  EXPECT_EQ(p.deltas.size(), 1u);
  EXPECT_NEAR(Updater::GetAliveTime() - aliveBefore, 1.0f / 60.0f, 1e-6f);
}

TEST_F(UpdaterTest, TimeScaleZeroStopsEveryPassAndHalfSpeedHalvesTheScaledDelta) {
  Probe scaled, unscaled;
  Updater::AddUpdate("Probe", scaled.step());
  Updater::AddUpdate("Probe", unscaled.step(), true);
  engine::Time::SetTimeScale(0);
  Steps(4);
  EXPECT_TRUE(scaled.deltas.empty());
  EXPECT_TRUE(unscaled.deltas.empty());  // even the unscaled pass
  EXPECT_EQ(Updater::delta(), 0.0f);

  // The scaled delta becomes 0.5 / 60 = 0.0083 s while the unscaled one stays at 0.0167. The four
  // stopped frames add nothing to either.
  engine::Time::SetTimeScale(0.5f);
  Steps(1);
  ASSERT_EQ(scaled.deltas.size(), 1u);
  ASSERT_EQ(unscaled.deltas.size(), 1u);
  EXPECT_NEAR(scaled.deltas[0], 0.5f / 60.0f, 1e-6f);
  EXPECT_NEAR(unscaled.deltas[0], 1.0f / 60.0f, 1e-6f);
}

TEST_F(UpdaterTest, ChangesDuringAPassTakeEffectFromTheNextPass) {
  // Registered before the victim, so its first call comes while the victim is still waiting in the
  // same pass. The victim must then be skipped at once, while the newly added callback waits for
  // the next pass.
  struct Actor {
    Probe* late;
    Probe* victim;
    int calls = 0;
    bool removeSelf = false;
    void Step(float) {
      calls++;
      if (calls == 1) {
        Updater::AddUpdate("late", late->step());         // first called next pass
        Updater::RemoveUpdate("victim", victim->step());  // skipped from now on
      }
      if (removeSelf) Updater::RemoveUpdate("self", {this, &Actor::Step});
    }
  };
  Probe late, victim;
  Actor actor{&late, &victim};
  Updater::AddUpdate("actor", {&actor, &Actor::Step});
  Updater::AddUpdate("victim", victim.step());
  Steps(1);
  EXPECT_TRUE(late.deltas.empty());
  EXPECT_TRUE(victim.deltas.empty());
  Steps(1);
  EXPECT_EQ(late.deltas.size(), 1u);

  actor.removeSelf = true;
  // The actor has two calls behind it. The first of these frames brings the third, in which it
  // removes itself, and the other two must add none.
  Steps(3);
  EXPECT_EQ(actor.calls, 3);  // removed itself on its third call, never again
}

TEST_F(UpdaterTest, IdentityIsOwnerAndMethodAndFreedSlotsAreReusedLastFirst) {
  Probe a, b, c, d;
  Updater::AddUpdate("a", a.step());
  Updater::AddUpdate("again", a.step());  // the same identity: one entry
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 1u);
  Updater::RemoveUpdate("x", Updater::UpdateCallback(&a, &Probe::Step));  // a fresh callback removes it
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);
  Steps(1);
  EXPECT_TRUE(a.deltas.empty());

  std::vector<char> order;
  struct Tag {
    std::vector<char>* order;
    char name;
    void Step(float) { order->push_back(name); }
  };
  Tag ta{&order, 'a'}, tb{&order, 'b'}, tc{&order, 'c'}, td{&order, 'd'}, te{&order, 'e'};
  for (Tag* t : {&ta, &tb, &tc, &td}) Updater::AddUpdate("t", {t, &Tag::Step});
  // Freeing b and then d leaves two gaps. The new entry fills d's place and runs after c; taking
  // b's place would have given a, e, c.
  Updater::RemoveUpdate("t", {&tb, &Tag::Step});
  Updater::RemoveUpdate("t", {&td, &Tag::Step});
  Updater::AddUpdate("t", {&te, &Tag::Step});  // takes d's slot, the last freed
  Steps(1);
  EXPECT_EQ(order, (std::vector<char>{'a', 'c', 'e'}));
}

// An engine component whose object is destroyed while its update is still
// registered is not called again: the callback holds it by handle.
TEST_F(UpdaterTest, ADestroyedComponentsUpdateIsNoLongerCalled) {
  struct Stepper : engine::Component {
    // Points at a counter in the test, which can still be read once the component is destroyed. It
    // must be set before the first frame, because Step follows it without a check.
    int* steps = nullptr;
    void Step(float) { ++*steps; }
  };
  int steps = 0;
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("stepper");
  auto* stepper = object->AddComponent<Stepper>();
  stepper->steps = &steps;
  Updater::AddUpdate("stepper", {stepper, &Stepper::Step});
  Steps(1);
  EXPECT_EQ(steps, 1);
  engine::DestroyImmediate(object.Get());
  Steps(2);
  EXPECT_EQ(steps, 1);
}

TEST_F(UpdaterTest, ExplosionThrottleAllowsFivePerWindow) {
  Updater::GetUpdater();
  Steps(1);
  // The throttle's counters are static and can carry values over, so the window is opened by hand.
  Updater::bombTimer = 0;
  Updater::bombBulletNum = 0;
  std::vector<bool> made;
  for (int i = 0; i < 6; ++i) made.push_back(Updater::TakeBombBullet());
  EXPECT_EQ(made, (std::vector<bool>{true, true, true, true, true, false}));
  // 73 frames are 73 / 60 = 1.217 s, just past the window. The next take starts a new count, which
  // is why the number is 1 and not 6.
  Steps(73);  // a little over 1.2 s of scaled time
  EXPECT_TRUE(Updater::TakeBombBullet());
  EXPECT_EQ(Updater::bombBulletNum, 1);
}

TEST_F(UpdaterTest, DeinitDropsEverythingAndTheNextAddMakesAFreshDriver) {
  Probe p;
  Updater::AddUpdate("Probe", p.step());
  Updater* first = Updater::GetUpdater();
  EXPECT_TRUE(Updater::bCreate);
  Updater::UpdaterDeinit();
  EXPECT_FALSE(Updater::bCreate);
  // Removing must not make a driver just to find nothing in it, so bCreate has to stay false.
  Updater::RemoveUpdate("Probe", p.step());  // nothing to do
  EXPECT_FALSE(Updater::bCreate);
  Steps(2);
  EXPECT_TRUE(p.deltas.empty());
  EXPECT_EQ(engine::GameObject::Find("Updater"), nullptr);

  // A second probe, so that calls to the old registration would show up separately in p.
  Probe q;
  Updater::AddUpdate("Probe", q.step());
  Updater* second = Updater::GetUpdater();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second->UpdateCount(), 1u);
  EXPECT_EQ(second->gameObject()->name(), "Updater");
  EXPECT_TRUE(second->gameObject()->dontDestroyOnLoad());
  Steps(1);
  EXPECT_TRUE(p.deltas.empty());
  EXPECT_EQ(q.deltas.size(), 1u);
  (void)first;
}

TEST_F(UpdaterTest, DeinitFromInsideAPassIsSafe) {
  struct Ender {
    int calls = 0;
    void Step(float) {
      calls++;
      // Ends the driver while it is in the middle of calling this method. The UI pass would come
      // later in the same frame and must no longer run, and the following frames must not bring
      // the driver back.
      Updater::UpdaterDeinit();
    }
  };
  Ender e;
  Probe after;
  Updater::AddUpdate("e", {&e, &Ender::Step});
  Updater::AddUpdateUI(after.step());
  Steps(3);
  EXPECT_EQ(e.calls, 1);
  EXPECT_TRUE(after.deltas.empty());
  EXPECT_FALSE(Updater::bCreate);
}

TEST_F(UpdaterTest, ClocksFollowTheEngine) {
  // Makes the driver before the frames are stepped, since its clocks are what is measured. Sixty
  // frames at half speed are 1 s of real time and 0.5 s of scaled time.
  Updater::GetUpdater();
  engine::Time::SetTimeScale(0.5f);
  Steps(60);
  EXPECT_NEAR(Updater::AliveTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(Updater::unscaleAliveTime(), 1.0f, 1e-3f);
  EXPECT_NEAR(Updater::deltaIgnoreTime(), 1.0f / 60.0f, 1e-6f);
}

namespace {
// PauseObject decides on which frames UpdateProcess runs; the count shows how many got through.
struct Stepper : PauseObject {
  int steps = 0;
  void UpdateProcess() override { steps++; }
};
}  // namespace

TEST_F(UpdaterTest, PauseObjectThrottleAndPause) {
  // Set before the component is added. At the 0.032 s throttle, six frames then give three steps.
  Zek::link::GameLogic::SetEffectQualityLevel(0);
  Stepper* s = engine::GameObject::Create("bullet")->AddComponent<Stepper>();
  Steps(6);
  EXPECT_EQ(s->steps, 3);
  EXPECT_FLOAT_EQ(s->checkFrequence, 0.032f);

  Zek::link::GameLogic::SetPause(true);
  // Time runs again while the pause stays on, so the unchanged count is due to the pause alone.
  engine::Time::SetTimeScale(1);
  Steps(4);
  EXPECT_EQ(s->steps, 3);
  Zek::link::GameLogic::SetPause(false);

  // Comes after the pause is lifted, because SetPause(false) sets the time scale back to 1. Now
  // only the stopped time holds the component.
  engine::Time::SetTimeScale(0);
  Steps(1);
  // Read after one stopped frame; the five that follow must leave the timer exactly here, so an
  // exact comparison is right.
  const float held = s->pTimer;
  Steps(5);
  EXPECT_EQ(s->steps, 3);
  EXPECT_EQ(s->pTimer, held);  // stays where it was
}
