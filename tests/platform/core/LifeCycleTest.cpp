// The order in which the engine calls component hooks, for objects made,
// disabled, enabled and destroyed before and during a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using probe::Journal;
using probe::Of;
using probe::Probe;
using ::testing::ElementsAre;

namespace {

// Runs a scripted action from its Update on a chosen frame.
class Script : public Probe {
 public:
  // The frame is compared with Time::frameCount(), which is 1 during the first step after a reset.
  // An empty action is allowed and skipped.
  Script(Journal* j, std::string label, int frame, std::function<void()> action)
      : Probe(j, std::move(label)), frame_(frame), action_(std::move(action)) {}
  void Update() override {
    // Noted before the action runs, so the script's own Update entry stands ahead of whatever the
    // action causes.
    Probe::Update();
    if (engine::Time::frameCount() == frame_ && action_) action_();
  }

 private:
  int frame_;
  std::function<void()> action_;
};

class Thrower : public engine::Component {
 public:
  // The message must come back word for word as the text of the log line.
  void Update() override { throw std::runtime_error("bad row 7"); }
};

// Counts without a journal, for tests that only ask whether updates still arrive.
class Counter : public engine::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// Sets its flag when freed.
class MarksWhenFreed : public engine::Component {
 public:
  ~MarksWhenFreed() override {
    if (freed != nullptr) *freed = true;
  }
  bool* freed = nullptr;
};

// Destroys another object at once while it is itself being freed, as a
// component letting go of a helper object it owns.
class DestroysAnotherWhenFreed : public engine::Component {
 public:
  ~DestroysAnotherWhenFreed() override {
    if (other != nullptr) engine::DestroyImmediate(other.Get());
  }
  // A handle, not a pointer, so a helper that has already been destroyed reads as null and is
  // skipped.
  Ref<GameObject> other;
};

}  // namespace

class LifeCycleTest : public EngineTest {
 protected:
  Journal j;  // outlives the objects: TearDown's reset still writes to it
};

TEST_F(LifeCycleTest, ObjectMadeBeforeAFrameRunsTheFullOrder) {
  Ref<GameObject> a = GameObject::Create("a");
  a->AddComponent<Probe>(&j, "a");
  // Both hooks run inside AddComponent, before any frame.
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
  j.clear();

  Steps(1);  // 1/60 s: no fixed step yet
  EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  j.clear();
  Steps(1);  // 2/60 s: one fixed step of 0.02 s, before Update
  EXPECT_THAT(j, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
  j.clear();

  engine::Destroy(a.Get());
  EXPECT_TRUE(j.empty()) << "deferred destroy runs at the end of the frame";
  EXPECT_NE(a, nullptr);
  // The third frame reaches 3/60 s = 0.05 s, past the second fixed step at 0.04 s but short of the
  // third at 0.06 s, so there is one FixedUpdate. The doomed object still gets all its passes
  // before the two closing hooks.
  Steps(1);
  EXPECT_THAT(j, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(a, nullptr);
}

TEST_F(LifeCycleTest, ChangesMadeDuringUpdateFollowTheFrameOrder) {
  Ref<GameObject> late = GameObject::Create("toDisable");
  late->AddComponent<Probe>(&j, "off");
  Ref<GameObject> sleeper = GameObject::Create("toEnable");
  auto* on = sleeper->AddComponent<Probe>(&j, "on");
  // Disabled before the first frame, so it has had Awake but not Start, and Start is still owed
  // when the script enables it.
  on->SetEnabled(false);
  Ref<GameObject> doomed = GameObject::Create("toDestroy");
  doomed->AddComponent<Probe>(&j, "gone");
  Ref<GameObject> now = GameObject::Create("toDestroyNow");
  now->AddComponent<Probe>(&j, "now");
  Ref<GameObject> made;

  // Made last, so every other component has had its Update when it acts.
  Ref<GameObject> driver = GameObject::Create("driver");
  // The action captures locals by reference and runs in frame 2 only, while they are all still in
  // scope.
  driver->AddComponent<Script>(&j, "s", 2, [&] {
    made = GameObject::Create("made");
    made->AddComponent<Probe>(&j, "new");
    late->SetActive(false);
    on->SetEnabled(true);
    engine::Destroy(doomed.Get());
    engine::DestroyImmediate(now.Get());
  });
  Steps(1);
  j.clear();

  Steps(1);  // frame 2: the script acts in its Update
  EXPECT_THAT(Of(j, "new"), ElementsAre("Awake", "OnEnable")) << "made mid-frame: no Start or Update yet";
  // Disabled after its Update and before the LateUpdate pass, so that frame's LateUpdate is left
  // out.
  EXPECT_THAT(Of(j, "off"), ElementsAre("FixedUpdate", "Update", "OnDisable"));
  EXPECT_THAT(Of(j, "on"), ElementsAre("OnEnable")) << "enabled after the start pass: starts next frame";
  EXPECT_THAT(Of(j, "gone"), ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
  // Compare with "gone": the deferred destroy still lets LateUpdate run, the immediate one ends
  // the component in the middle of the frame.
  EXPECT_THAT(Of(j, "now"), ElementsAre("FixedUpdate", "Update", "OnDisable", "OnDestroy"));
  EXPECT_EQ(now, nullptr) << "immediate destroy nulls the handle at once";
  EXPECT_EQ(doomed, nullptr);
  j.clear();

  Steps(1);  // frame 3: Start comes before the first fixed step too
  EXPECT_THAT(Of(j, "new"), ElementsAre("Start", "FixedUpdate", "Update", "LateUpdate"));
  EXPECT_THAT(Of(j, "on"), ElementsAre("Start", "FixedUpdate", "Update", "LateUpdate"));
  EXPECT_TRUE(Of(j, "off").empty());
}

TEST_F(LifeCycleTest, ObjectsMadeInStartStartInTheSamePass) {
  class Spawner : public Probe {
   public:
    using Probe::Probe;
    void Start() override {
      // Noted first, so "parent.Start" comes before the child's Awake in the journal.
      Probe::Start();
      child = GameObject::Create("child");
      child->AddComponent<Probe>(journal, "child");
    }
    Journal* journal = nullptr;
    Ref<GameObject> child;
  };
  Ref<GameObject> a = GameObject::Create("a");
  auto* s = a->AddComponent<Spawner>(&j, "parent");
  // Must be set before the first step, since Start passes it on to the child's probe.
  s->journal = &j;
  Steps(1);
  // The child's Start follows in the same start pass, so the child also gets Update and LateUpdate
  // in the frame that made it.
  EXPECT_THAT(j, ElementsAre("parent.Awake", "parent.OnEnable", "parent.Start", "child.Awake", "child.OnEnable",
                             "child.Start", "parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"));
}

TEST_F(LifeCycleTest, ActivationWalksTheHierarchy) {
  Ref<GameObject> root = GameObject::Create("root");
  root->SetActive(false);
  Ref<GameObject> child = GameObject::Create("child", root->transform());
  child->AddComponent<Probe>(&j, "c");
  // activeSelf is the object's own flag, still true here; activeInHierarchy also needs every
  // parent to be active.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(j.empty()) << "Awake waits until the object is first active";

  root->SetActive(true);
  EXPECT_THAT(j, ElementsAre("c.Awake", "c.OnEnable"));
  j.clear();
  root->SetActive(false);
  EXPECT_THAT(j, ElementsAre("c.OnDisable"));
  j.clear();
  Steps(2);
  EXPECT_TRUE(j.empty()) << "inactive objects get no updates";

  // Moving an active object under an inactive parent disables it too.
  Ref<GameObject> loose = GameObject::Create("loose");
  loose->AddComponent<Probe>(&j, "l");
  j.clear();
  loose->transform()->SetParent(root->transform());
  EXPECT_THAT(j, ElementsAre("l.OnDisable"));
  j.clear();
  loose->transform()->SetParent(nullptr);
  // Only OnEnable comes back: Awake runs once in a component's life, and this one had it when it
  // was added.
  EXPECT_THAT(j, ElementsAre("l.OnEnable"));

  // Destroying a subtree disables and destroys every awoken component.
  j.clear();
  // The child must be enabled again, or its destruction would have no OnDisable to show. The clear
  // that follows drops the OnEnable this causes.
  root->SetActive(true);
  j.clear();
  engine::DestroyImmediate(root.Get());
  EXPECT_THAT(j, ElementsAre("c.OnDisable", "c.OnDestroy"));
  EXPECT_EQ(child, nullptr);
}

TEST_F(LifeCycleTest, NeverAwokenComponentsGetNoDestroyHook) {
  Ref<GameObject> a = GameObject::Create("a");
  a->SetActive(false);
  a->AddComponent<Probe>(&j, "a");
  engine::DestroyImmediate(a.Get());
  // The object was inactive before the component came, so Awake never ran, and without it neither
  // OnDisable nor OnDestroy is called.
  EXPECT_TRUE(j.empty());
}

TEST_F(LifeCycleTest, DestroyingOneComponentKeepsTheObject) {
  Ref<GameObject> a = GameObject::Create("a");
  auto* first = a->AddComponent<Probe>(&j, "p1");
  a->AddComponent<Probe>(&j, "p2");
  // The plain pointer dangles once the component is freed; the handle can still be asked.
  Ref<Probe> handle = first;
  Steps(1);
  j.clear();
  engine::Destroy(first);
  Steps(1);
  // The destroy is deferred, so p1 takes part in every pass of the frame next to p2 and leaves
  // only at its end.
  EXPECT_THAT(j, ElementsAre("p1.FixedUpdate", "p2.FixedUpdate", "p1.Update", "p2.Update", "p1.LateUpdate",
                             "p2.LateUpdate", "p1.OnDisable", "p1.OnDestroy"));
  EXPECT_EQ(handle, nullptr);
  ASSERT_NE(a, nullptr);
  Probe* left = a->GetComponent<Probe>();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->label(), "p2");
  EXPECT_EQ(a->componentCount(), 2u) << "Transform and p2";
}

// An object destroyed while the dead are being freed is freed in the same
// pass, whether the first one went at once or in a frame's destroy sweep.
TEST_F(LifeCycleTest, AnObjectDestroyedWhileTheDeadAreFreedIsFreedToo) {
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed in a frame");
    // Declared before the objects because a component's destructor writes to it.
    bool helperFreed = false;
    Ref<GameObject> helper = GameObject::Create("helper");
    helper->AddComponent<MarksWhenFreed>()->freed = &helperFreed;
    Ref<GameObject> owner = GameObject::Create("owner");
    // Freeing the owner runs this component's destructor, which destroys the helper while the
    // engine is still busy freeing.
    owner->AddComponent<DestroysAnotherWhenFreed>()->other = helper;
    if (immediate) {
      engine::DestroyImmediate(owner.Get());
    } else {
      engine::Destroy(owner.Get());
      Steps(1);
    }
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(helper, nullptr);
    // Null handles show only that the object counts as destroyed; the flag shows that its
    // component's destructor really ran.
    EXPECT_TRUE(helperFreed);
  }
}

TEST_F(LifeCycleTest, TransformCannotBeDestroyedAlone) {
  Ref<GameObject> a = GameObject::Create("a");
  engine::DestroyImmediate(a->transform());
  engine::Destroy(a->transform());
  Steps(1);
  EXPECT_NE(a, nullptr);
  // One error for the immediate call and one for the deferred call.
  EXPECT_EQ(Count(engine::LogKind::Error), 2);
}

TEST_F(LifeCycleTest, DelayedDestroyWaitsScaledSeconds) {
  Ref<GameObject> a = GameObject::Create("a");
  engine::Destroy(a.Get(), 0.05f);  // three frames of 1/60 s
  // Two frames make about 0.033 s, less than the 0.05 s asked for, so the object must still be
  // there.
  Steps(2);
  EXPECT_NE(a, nullptr);
  Steps(1);
  EXPECT_EQ(a, nullptr);
}

TEST_F(LifeCycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  Ref<GameObject> a = GameObject::Create("a");
  a->AddComponent<Thrower>();
  // Added after the thrower on the same object, so its updates arrive only if the exception stops
  // neither the pass nor the object.
  auto* after = a->AddComponent<Counter>();
  Steps(2);
  EXPECT_EQ(after->updates, 2);
  // One throw in each of the two frames. This must hold before lines_[0] is read, so it is an
  // ASSERT.
  ASSERT_EQ(Count(engine::LogKind::Exception), 2);
  EXPECT_EQ(lines_[0].text, "bad row 7");
  // The stack text names the hook that threw and, in quotes, the object it belongs to.
  EXPECT_NE(lines_[0].stack.find("Update"), std::string::npos);
  EXPECT_NE(lines_[0].stack.find("'a'"), std::string::npos);
}

TEST_F(LifeCycleTest, ComponentAttachedThroughABasePointerStillUpdates) {
  Ref<GameObject> a = GameObject::Create("a");
  // Hands over a component that is already built. The cast back below is valid because the object
  // really is a Counter.
  auto* counted = a->AddComponent(std::make_unique<Counter>());
  Steps(3);
  EXPECT_EQ(static_cast<Counter*>(counted)->updates, 3);
}
