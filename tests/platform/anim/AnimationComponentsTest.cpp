/*
 * Runs animators, legacy animation and particle systems on real game objects, with time supplied
 * by stepping the engine singleton. The fixture resets that engine before and after each test,
 * because objects and the time scale live outside the fixture. Tests create objects, set up their
 * components, advance a fixed number of steps and then compare transforms, event counts or object
 * lifetime with values worked out by hand. The clip file test at the end needs no stepping and
 * only parses JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/AnimationClipAsset.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

class AnimationComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
  }
  void TearDown() override {
    Engine::Instance().Reset();
    Log::SetConsole(true);
  }
  // Sixty steps make one second at time scale 1, so Steps(30) is 0.5 s.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().Step();
  }
  // Builds a new controller on each call, with a 1 s loop that raises its event halfway through
  // each cycle. Its only state has no transitions, so tests never call Play and simply count
  // cycles.
  static std::shared_ptr<AnimatorController> Attack() {
    auto c = std::make_shared<AnimatorController>("weapon");
    AnimationClip clip("attack", 1.0f, WrapMode::Loop);
    clip.AddEvent({0.5f, "AttackPoint", "", 0, 0});
    c->AddClip(clip);
    c->AddState({"Attack", "attack"});
    return c;
  }
};

TEST_F(AnimationComponentsTest, AnimatorsFollowTheirClock) {
  Ref<GameObject> a = GameObject::Create("scaled");
  Ref<GameObject> b = GameObject::Create("unscaled");
  Animator* scaled = a->AddComponent<Animator>();
  Animator* unscaled = b->AddComponent<Animator>();
  scaled->SetController(Attack());
  unscaled->SetController(Attack());
  unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  int hits = 0;
  scaled->AddEventListener("AttackPoint", [&](const AnimationEvent&) { ++hits; });
  // Two seconds cross the event at 0.5 s and again at 1.5 s. The normalized time is not wrapped by
  // the loop, so it reads 2.0 after two cycles instead of 0.
  Steps(120);  // 2 s
  EXPECT_EQ(hits, 2);
  EXPECT_NEAR(scaled->GetCurrentStateInfo().normalizedTime, 2.0f, 1e-3f);
  // Paused game: only the unscaled animator moves.
  Time::SetTimeScale(0);
  Steps(60);
  EXPECT_NEAR(scaled->GetCurrentStateInfo().normalizedTime, 2.0f, 1e-3f);
  EXPECT_NEAR(unscaled->GetCurrentStateInfo().normalizedTime, 3.0f, 1e-3f);
  Time::SetTimeScale(1);
  // A disabled animator stands still.
  scaled->SetEnabled(false);
  // The time scale is back at 1 by now, so only the disabled flag can hold the animator still.
  // Were it running, these steps would pass 2.5 s and make a third hit.
  Steps(60);
  EXPECT_EQ(hits, 2);
}

TEST_F(AnimationComponentsTest, ListenerMayDestroyItsOwnObject) {
  Ref<GameObject> a = GameObject::Create("dies");
  Ref<GameObject> b = GameObject::Create("stays");
  Animator* first = a->AddComponent<Animator>();
  Animator* second = b->AddComponent<Animator>();
  first->SetController(Attack());
  second->SetController(Attack());
  int secondHits = 0;
  // Destroys the object whose animator is raising this very event, so the animator must not touch
  // itself carelessly after the call returns.
  first->AddEventListener("AttackPoint", [&](const AnimationEvent&) { DestroyImmediate(a.Get()); });
  second->AddEventListener("AttackPoint", [&](const AnimationEvent&) { ++secondHits; });
  // Ninety steps bring the second animator to 1.5 s, the very edge of its next event, so the
  // single hit is the one at 0.5 s. A longer run would change the count.
  Steps(90);
  EXPECT_TRUE(a == nullptr);
  EXPECT_EQ(secondHits, 1);
}

TEST_F(AnimationComponentsTest, LegacyAnimationPlaysOnEnableAndMovesItsTransform) {
  Ref<GameObject> go = GameObject::Create("card");
  // The object stays inactive until its clip is added, so that activation finds something to play.
  go->SetActive(false);
  LegacyAnimation* anim = go->AddComponent<LegacyAnimation>();
  auto clip = std::make_shared<AnimationClip>("Show", 1.0f, WrapMode::Once);
  clip->SetChannel("localPosition.y", AnimationCurve::Linear(0, 0, 1, 3));
  clip->SetChannel("localScale.x", AnimationCurve::Linear(0, 1, 1, 2));
  anim->AddClip(clip);
  go->SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Show"));
  // Half of the 1 s clip: y is midway from 0 to 3 and x midway from 1 to 2, hence 1.5 for both.
  Steps(30);
  EXPECT_NEAR(go->transform()->localPosition().y, 1.5f, 1e-3f);
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
  // Runs to 1.5 s, past the clip's end. Playback stops but the final pose stays on the transform.
  Steps(60);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(go->transform()->localPosition().y, 3.0f, 1e-4f);
}

TEST_F(AnimationComponentsTest, ParticlesPlayAndStopWithChildrenAndCallBackOnce) {
  Ref<GameObject> root = GameObject::Create("fx");
  Ref<GameObject> child = GameObject::Create("sparks", root->transform());
  ParticleSystem* parent = root->AddComponent<ParticleSystem>();
  ParticleSystem* sparks = child->AddComponent<ParticleSystem>();
  for (ParticleSystem* ps : {parent, sparks}) {
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleSystemStopAction::Callback;
  }
  std::vector<ParticleSystem*> stopped;
  parent->onStopped = [&] { stopped.push_back(parent); };
  sparks->onStopped = [&] { stopped.push_back(sparks); };
  root->transform()->SetPosition({10, 0, 0});
  parent->Play();
  EXPECT_TRUE(sparks->isPlaying());
  Steps(30);
  EXPECT_GT(sparks->particleCount(), 0);
  // Particles start around the system's own place.
  EXPECT_NEAR(sparks->particles()[0].position.x, 10.0f, 0.5f + 5 * 0.5f);
  // Stop ends emission but lets living particles finish, so the system is still alive here. With a
  // 0.5 s lifetime they are gone well within the next 60 steps.
  parent->Stop();
  EXPECT_TRUE(parent->IsAlive());
  Steps(60);
  EXPECT_FALSE(parent->IsAlive());
  ASSERT_EQ(stopped.size(), 2u);
  // Another second after the stop must add no further callbacks.
  Steps(60);
  EXPECT_EQ(stopped.size(), 2u);
  // Without children only the parent moves.
  parent->Simulate(0.5f, false, true);
  EXPECT_TRUE(parent->isPaused());
  EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(AnimationComponentsTest, StopActionsActOnTheObject) {
  struct Case {
    ParticleSystemStopAction action;
    // Read only when the object survives, so its value in the Destroy row has no effect.
    bool activeAfter;
    bool aliveAfter;
  };
  const Case cases[] = {
      {ParticleSystemStopAction::None, true, true},
      {ParticleSystemStopAction::Disable, false, true},
      {ParticleSystemStopAction::Destroy, false, false},
  };
  for (const Case& c : cases) {
    Ref<GameObject> go = GameObject::Create("burst");
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    // Emission for 0.2 s plus a 0.1 s lifetime ends after about 0.3 s, or 18 steps, which leaves
    // the 40 steps below ample room.
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetime = 0.1f;
    ps->main.stopAction = c.action;
    ps->Play();
    Steps(40);
    EXPECT_EQ(go != nullptr, c.aliveAfter) << static_cast<int>(c.action);
    if (go != nullptr) {
      EXPECT_EQ(go->activeSelf(), c.activeAfter) << static_cast<int>(c.action);
    }
  }
}

TEST_F(AnimationComponentsTest, AnAnimatorPosesItsObjectOnlyWhenAskedAndFollowsClipOverrides) {
  auto c = std::make_shared<AnimatorController>("pose");
  AnimationClip grow("grow", 1.0f);
  grow.SetChannel("localScale.x", AnimationCurve({{0, 1}, {1, 2}}));
  grow.SetChannel("localPosition.y", AnimationCurve({{0, 0}, {1, 10}}));
  AnimationClip shrink("shrink", 1.0f);
  // Drives only the scale, unlike the other clip, which also moves y.
  shrink.SetChannel("localScale.x", AnimationCurve({{0, 1}, {1, 0.5f}}));
  c->AddClip(grow);
  c->AddClip(shrink);
  c->AddState({"Grow", "grow"});
  Ref<GameObject> o = GameObject::Create("posed");
  Animator* animator = o->AddComponent<Animator>();
  animator->SetController(c);
  Steps(30);
  // Off by default: the transform keeps its pose.
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.0f);
  animator->SetWritesTransform(true);
  // Sets the time to mid-clip, and the explicit pose call then writes it without waiting for a
  // step.
  animator->Play("Grow", 0, 0.5f);
  animator->ApplyTransformPose();
  EXPECT_NEAR(o->transform()->localScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(o->transform()->localPosition().y, 5.0f, 1e-3f);
  // A clip that does not loop holds its last pose.
  Steps(120);
  EXPECT_NEAR(o->transform()->localScale().x, 2.0f, 1e-3f);
  // The state keeps its name while its clip changes, so playing "Grow" at its end now gives the
  // scale 0.5 instead of 2.
  animator->SetStateClip("Grow", "shrink");
  animator->Play("Grow", 0, 1.0f);
  Steps(1);
  EXPECT_NEAR(o->transform()->localScale().x, 0.5f, 1e-3f);
}

TEST_F(AnimationComponentsTest, AClipFileReadsOneClipNamedAfterTheFileWhenUnnamed) {
  std::string error;
  auto clip = AnimationClipAsset::FromJson(
      "Game/UI/Press",
      nlohmann::json::parse(
          R"({"length": 0.1, "channels": [{"property": "localScale.y", "keys": [[0, 1], [0.1, 0.8]]}]})"),
      &error);
  ASSERT_NE(clip, nullptr) << error;
  // The JSON has no name, so the last segment of the path is used.
  EXPECT_EQ(clip->name(), "Press");
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  ASSERT_EQ(clip->channels().size(), 1u);
  EXPECT_FLOAT_EQ(clip->channels()[0].curve.Evaluate(0.1f), 0.8f);
  // A negative length is refused with a null result and a message in the error string.
  EXPECT_EQ(AnimationClipAsset::FromJson("bad", nlohmann::json::parse(R"({"length": -1})"), &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
