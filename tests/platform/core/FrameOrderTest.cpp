// Engine systems are called in their place in the frame, around the
// components' passes, and can come and go during a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

namespace {

class Recorder : public engine::EngineSystem {
 public:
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
  probe::Journal j;
};

TEST_F(FrameOrderTest, SystemsFollowTheComponentsOfEachPass) {
  Recorder late(&j, "sysB");
  Recorder early(&j, "sysA");
  Engine::Instance().AddSystem(&late, 10);
  Engine::Instance().AddSystem(&early, -10);
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "c");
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
  auto* owned = Engine::Instance().AddSystem(std::make_unique<Recorder>(&j, "owned"));
  class Remover : public engine::Component {
   public:
    void Update() override {
      if (engine::Time::frameCount() == 2) Engine::Instance().RemoveSystem(target);
    }
    engine::EngineSystem* target = nullptr;
  };
  GameObject::Create("r")->AddComponent<Remover>()->target = owned;
  Steps(2);
  EXPECT_THAT(j,
              ElementsAre("owned.Update", "owned.LateUpdate", "owned.EndOfFrame", "owned.Render", "owned.FixedStep"));
}

TEST_F(FrameOrderTest, SystemsMayLeaveAndJoinDuringAReset) {
  // Each notes its reset; `leaves` then removes itself (the engine owns it),
  // `joins` adds a new system, which is reset only by the next Reset.
  class Resettable : public Recorder {
   public:
    Resettable(probe::Journal* j, std::string label, bool leaves, bool joins)
        : Recorder(j, label), j_(j), label_(std::move(label)), leaves_(leaves), joins_(joins) {}
    void OnReset() override {
      j_->push_back(label_ + ".OnReset");
      if (leaves_) Engine::Instance().RemoveSystem(this);
      if (joins_) {
        joins_ = false;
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
  for (engine::EngineSystem* s : {joins->joined, stays, static_cast<engine::EngineSystem*>(joins)}) {
    Engine::Instance().RemoveSystem(s);
  }
}

TEST_F(FrameOrderTest, DestroyedSystemRemovesItself) {
  {
    Recorder scoped(&j, "scoped");
    Engine::Instance().AddSystem(&scoped);
  }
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
  EXPECT_EQ(Count(engine::LogKind::Error), 2);
}
