// Engine systems are called in their place in the frame, around the
// components' passes, and can come and go during a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/UpdateGroups.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

namespace {

// Writes each engine call as "label.hook" into a journal that systems and components share, so
// their interleaving reads as one sequence. Several tests run one step first to get Start out of
// the way, clear the journal and compare only the next frame. The update group tests cut the
// journal down to its Update entries. A system added by plain pointer stays owned by the test,
// while one added as a unique_ptr belongs to the engine.
class Recorder : public engine::EngineSystem {
 public:
  // The journal is held by plain pointer and must outlive the recorder.
  Recorder(probe::Journal* j, std::string label) : j_(j), label_(std::move(label)) {}
  void FixedStep(float) override { Note("FixedStep"); }
  void Update(float) override { Note("Update"); }
  void LateUpdate(float) override { Note("LateUpdate"); }
  void EndOfFrame() override { Note("EndOfFrame"); }
  void Render() override { Note("Render"); }

 private:
  void Note(const char* what) { j_->push_back(label_ + "." + what); }
  probe::Journal* j_;
  std::string label_;
};

}  // namespace

class FrameOrderTest : public EngineTest {
 protected:
  // A fixture member, so it is still there when TearDown resets the engine and the remaining
  // components note their last hooks.
  probe::Journal j;
};

TEST_F(FrameOrderTest, SystemsFollowTheComponentsOfEachPass) {
  Recorder late(&j, "sysB");
  Recorder early(&j, "sysA");
  // The system with order 10 is added before the one with -10, so sysA can come first only through
  // its number, not through the order of adding.
  Engine::Instance().AddSystem(&late, 10);
  Engine::Instance().AddSystem(&early, -10);
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "c");
  // Takes up Start and the first 1/60 s, which is too short for a fixed step of 0.02 s. The next
  // frame reaches 2/60 s, about 0.033 s, and so has exactly one.
  Steps(1);
  j.clear();
  Steps(1);  // with one fixed step
  EXPECT_THAT(j, ElementsAre("c.FixedUpdate", "sysA.FixedStep", "sysB.FixedStep", "c.Update", "sysA.Update",
                             "sysB.Update", "c.LateUpdate", "sysA.LateUpdate", "sysB.LateUpdate", "sysA.EndOfFrame",
                             "sysB.EndOfFrame", "sysA.Render", "sysB.Render"));
  Engine::Instance().RemoveSystem(&late);
  Engine::Instance().RemoveSystem(&early);
}

TEST_F(FrameOrderTest, SystemRemovedDuringAFrameIsNotCalledAgain) {
  // The engine takes ownership and hands back a plain pointer, which serves to name the system in
  // RemoveSystem and must not be used after that.
  auto* owned = Engine::Instance().AddSystem(std::make_unique<Recorder>(&j, "owned"));
  class Remover : public engine::Component {
   public:
    void Update() override {
      // Components update before systems do, so in frame 2 the removal comes ahead of the system's
      // own Update.
      if (engine::Time::frameCount() == 2) Engine::Instance().RemoveSystem(target);
    }
    engine::EngineSystem* target = nullptr;
  };
  GameObject::Create("r")->AddComponent<Remover>()->target = owned;
  Steps(2);
  // The first four entries are frame 1, which has no fixed step. Frame 2 adds only FixedStep,
  // since that pass ran before the Update that removed the system.
  EXPECT_THAT(j,
              ElementsAre("owned.Update", "owned.LateUpdate", "owned.EndOfFrame", "owned.Render", "owned.FixedStep"));
}

TEST_F(FrameOrderTest, SystemsMayLeaveAndJoinDuringAReset) {
  // Each notes its reset; `leaves` then removes itself (the engine owns it),
  // `joins` adds a new system, which is reset only by the next Reset.
  class Resettable : public Recorder {
   public:
    // Recorder's own members are private, so this class keeps a second pointer and label for
    // OnReset. The label is copied to the base first and moved only afterwards.
    Resettable(probe::Journal* j, std::string label, bool leaves, bool joins)
        : Recorder(j, label), j_(j), label_(std::move(label)), leaves_(leaves), joins_(joins) {}
    void OnReset() override {
      j_->push_back(label_ + ".OnReset");
      if (leaves_) Engine::Instance().RemoveSystem(this);
      if (joins_) {
        // Cleared so that the second Reset does not add another system.
        joins_ = false;
        // Order -5 places the new system ahead of 1, 2 and 3. It is therefore first in the second
        // Reset, yet missing from the first, which was already under way.
        joined = Engine::Instance().AddSystem(std::make_unique<Resettable>(j_, "joined", false, false), -5);
      }
    }
    engine::EngineSystem* joined = nullptr;

   private:
    probe::Journal* j_;
    std::string label_;
    bool leaves_, joins_;
  };
  Engine::Instance().AddSystem(std::make_unique<Resettable>(&j, "leaves", true, false), 1);
  auto* joins =
      static_cast<Resettable*>(Engine::Instance().AddSystem(std::make_unique<Resettable>(&j, "joins", false, true), 2));
  auto* stays = Engine::Instance().AddSystem(std::make_unique<Resettable>(&j, "stays", false, false), 3);
  Engine::Instance().Reset();
  EXPECT_THAT(j, ElementsAre("leaves.OnReset", "joins.OnReset", "stays.OnReset"));
  j.clear();
  Engine::Instance().Reset();
  EXPECT_THAT(j, ElementsAre("joined.OnReset", "joins.OnReset", "stays.OnReset"));
  // A Reset keeps the systems, as the second one shows, so the three that remain are taken out
  // here or they would stay for later tests. The list reads joins->joined while it is built,
  // before the loop removes joins itself.
  for (engine::EngineSystem* s : {joins->joined, stays, static_cast<engine::EngineSystem*>(joins)}) {
    Engine::Instance().RemoveSystem(s);
  }
}

TEST_F(FrameOrderTest, DestroyedSystemRemovesItself) {
  {
    Recorder scoped(&j, "scoped");
    Engine::Instance().AddSystem(&scoped);
  }
  // The recorder is gone by now. An empty journal after a whole frame shows that its destruction
  // took it off the engine's list.
  Steps(1);
  EXPECT_TRUE(j.empty());
}

TEST_F(FrameOrderTest, StepAndResetAreRefusedInsideAFrame) {
  class Nested : public engine::Component {
   public:
    void Update() override {
      Engine::Instance().Step();
      Engine::Instance().Reset();
    }
  };
  Ref<GameObject> o = GameObject::Create("n");
  o->AddComponent<Nested>();
  Steps(1);
  EXPECT_EQ(engine::Time::frameCount(), 1);
  EXPECT_NE(o, nullptr);
  // One error for the nested Step and one for the nested Reset. The frame count of 1 and the
  // living object show that neither took effect.
  EXPECT_EQ(Count(engine::LogKind::Error), 2);
}

namespace {

// Kinds of component for the update groups.
class FirstKind : public probe::Probe {
  using Probe::Probe;
};
// Serves as a declared kind and as the base of LastKindChild, so a group set here has to reach
// derived kinds too.
class LastKind : public probe::Probe {
  using Probe::Probe;
};
class LastKindChild : public LastKind {
  using LastKind::LastKind;
};

// Enables `other` again in its first Update.
class Enabler : public probe::Probe {
 public:
  Enabler(probe::Journal* j, std::string label, engine::Component* other) : Probe(j, std::move(label)), other_(other) {}
  void Update() override {
    Note("Update");
    if (other_ != nullptr) other_->SetEnabled(true);
    // Makes this a single action: later frames leave the other component alone.
    other_ = nullptr;
  }

 private:
  // Not owned, and used only until the first Update, so the component must live that long.
  engine::Component* other_;
};

// Keeps the Update entries and cuts the seven characters of ".Update", so "first1.Update" becomes
// "first1". The dot matters: "c.FixedUpdate" and "c.LateUpdate" do not end with ".Update" and are
// dropped.
probe::Journal Updates(const probe::Journal& all) {
  probe::Journal out;
  for (const auto& e : all)
    if (e.ends_with(".Update")) out.push_back(e.substr(0, e.size() - 7));
  return out;
}

}  // namespace

TEST_F(FrameOrderTest, UpdateGroupsRunInRisingOrderAndInJoinOrderWithinAGroup) {
  engine::UpdateGroups::Set<FirstKind>(-10);
  engine::UpdateGroups::Set<LastKind>(10);
  Ref<GameObject> o = GameObject::Create("o");
  // The join order is mixed on purpose: late1, plain1, first1, late2, plain2, first2. Sorting by
  // group must pull the kinds apart and still keep 1 before 2 within each.
  o->AddComponent<LastKindChild>(&j, "late1");  // a kind derived from a declared one
  o->AddComponent<probe::Probe>(&j, "plain1");
  o->AddComponent<FirstKind>(&j, "first1");
  o->AddComponent<LastKind>(&j, "late2");
  o->AddComponent<probe::Probe>(&j, "plain2");
  o->AddComponent<FirstKind>(&j, "first2");
  Steps(1);
  j.clear();
  Steps(1);
  // Kinds without a declared group run between -10 and 10.
  EXPECT_THAT(Updates(j), ElementsAre("first1", "first2", "plain1", "plain2", "late1", "late2"));
}

TEST_F(FrameOrderTest, AComponentEnabledDuringTheUpdatePassTakesItsGroupsPlaceFromTheNextFrame) {
  engine::UpdateGroups::Set<FirstKind>(-10);
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "plain");
  auto* first = o->AddComponent<FirstKind>(&j, "first");
  Steps(1);
  // Leaves the update pass here so that it joins again later, behind "plain" and "enabler".
  first->SetEnabled(false);
  o->AddComponent<Enabler>(&j, "enabler", first);
  Steps(1);  // the enabler starts and enables "first" during the pass
  j.clear();
  Steps(1);
  // Although "first" joined last, its group of -10 puts it at the front again.
  EXPECT_THAT(Updates(j), ElementsAre("first", "plain", "enabler"));
}

TEST_F(FrameOrderTest, WithoutGroupsAndAfterAResetTheUpdatePassKeepsJoinOrder) {
  engine::UpdateGroups::Set<FirstKind>(-10);
  Engine::Instance().Reset();  // the groups are the game's: a reset clears them
  EXPECT_FALSE(engine::UpdateGroups::Any());
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "plain");
  o->AddComponent<FirstKind>(&j, "first");
  Steps(1);
  j.clear();
  Steps(1);
  // With the group of -10 still in force "first" would lead; plain join order shows that it is
  // gone.
  EXPECT_THAT(Updates(j), ElementsAre("plain", "first"));
}

TEST_F(FrameOrderTest, GroupsDeclaredAfterTheMembersJoinedOrderThemFromTheNextFrame) {
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "plain");
  o->AddComponent<FirstKind>(&j, "first");
  o->AddComponent<LastKind>(&j, "late");
  Steps(1);
  engine::UpdateGroups::Set<FirstKind>(-10);
  // The numbers -20, -10 and none turn the join order around completely: "late", "first", "plain".
  engine::UpdateGroups::Set<LastKind>(-20);
  j.clear();
  Steps(1);
  EXPECT_THAT(Updates(j), ElementsAre("late", "first", "plain"));
  // Declared again, differently, with the members in place.
  engine::UpdateGroups::Clear();
  engine::UpdateGroups::Set<LastKind>(10);
  j.clear();
  Steps(1);
  // FirstKind has no group any more, yet "first" stays ahead of "plain". Members of equal group
  // keep the order they stood in before, here "late", "first", "plain", and do not fall back to
  // the order of joining; only "late" moves.
  EXPECT_THAT(Updates(j), ElementsAre("first", "plain", "late"));
}
