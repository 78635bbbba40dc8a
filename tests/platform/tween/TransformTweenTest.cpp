// Tweens on real engine objects, advanced by the engine's frame loop: the
// frame a step lands on, time scale, transform shortcuts and destroyed
// targets.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

namespace {

// Install follows Reset so that tweens run on the fresh engine. Tests then move time only through
// Steps, where 60 steps are one second at scale 1.
class EngineTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    Engine::Instance().Reset();
    engine::TweenSystem::Install();
  }
  void TearDown() override { Engine::Instance().Reset(); }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().Step();
  }
};

// Compares by component; the default tolerance leaves room for float error gathered over many
// frames.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(EngineTweenTest, StepsLandOnEngineFrames) {
  auto obj = engine::GameObject::Create("mover");
  std::vector<int> callbackFrames;
  auto seq = Tweens::NewSequence();
  // The setters return a reference to the tween, so shared_from_this gets back the shared pointer
  // that Append takes. The interval fills frames 1 to 60 and the callback reads 60 from the
  // engine's own clock; the move then needs 30 frames, and after 15 of them x is 1.5.
  seq->AppendInterval(1.0f)
      .AppendCallback([&] { callbackFrames.push_back(engine::Time::frameCount()); })
      .Append(Tweens::MoveX(obj->transform(), 3.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
  Steps(60);
  EXPECT_EQ(callbackFrames, std::vector<int>{60});
  Steps(15);
  EXPECT_NEAR(obj->transform()->position().x, 1.5f, 1e-3);
  Steps(15);
  EXPECT_NEAR(obj->transform()->position().x, 3.0f, 1e-4);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(EngineTweenTest, PausedTimeHoldsScaledTweens) {
  auto obj = engine::GameObject::Create("mover");
  auto scaled = Tweens::MoveX(obj->transform(), 1.0f, 1.0f);
  scaled->SetEase(Ease::Linear);
  float unscaledValue = 0;
  // SetUpdate(true) puts this tween on unscaled time. In the 30 frames at scale 0 it covers 30/60
  // = 0.5 while the move on x stays at 0; x gets its own 0.5 from the 30 frames after the scale
  // returns to 1.
  Tweens::To([&] { return unscaledValue; }, [&](const float& v) { unscaledValue = v; }, 1.0f, 1.0f)
      ->SetEase(Ease::Linear)
      .SetUpdate(true);
  engine::Time::SetTimeScale(0.0f);
  Steps(30);
  EXPECT_FLOAT_EQ(obj->transform()->position().x, 0.0f);
  EXPECT_NEAR(unscaledValue, 0.5f, 1e-3);
  engine::Time::SetTimeScale(1.0f);
  Steps(30);
  EXPECT_NEAR(obj->transform()->position().x, 0.5f, 1e-3);
}

TEST_F(EngineTweenTest, TransformShortcutsReachTheirEnds) {
  auto obj = engine::GameObject::Create("obj");
  auto* t = obj->transform();
  t->SetPosition({1, 2, 3});
  // Two tweens run on one transform at once, each writing its own property, and both finish after
  // 0.5 s, which is 30 frames.
  Tweens::Move(t, {4, 5, 6}, 0.5f);
  Tweens::Scale(t, 2.0f, 0.5f);
  Steps(30);
  ExpectNear(t->position(), {4, 5, 6});
  ExpectNear(t->localScale(), {2, 2, 2});

  // The y-only move leaves x to other motion.
  Tweens::MoveY(t, 0.0f, 0.5f)->SetEase(Ease::Linear);
  Steps(15);
  // Written in the middle of the move: x changes by hand and y is passed back as the tween left
  // it. If the tween wrote the whole position, x would not still be 9 at the end.
  t->SetPosition({9, t->position().y, 6});
  Steps(15);
  ExpectNear(t->position(), {9, 0, 6});

  // The short way round: 350 to 10 degrees turns +20, not -340.
  t->SetEulerAngles({0, 350, 0});
  // Halfway, the angle is 350 + 10 = 360, which reads as 0. The long way round would be at 350 -
  // 170 = 180 by then.
  auto turn = Tweens::Rotate(t, {0, 10, 0}, 1.0f);
  turn->SetEase(Ease::Linear);
  Steps(30);
  EXPECT_NEAR(t->eulerAngles().y, 0.0f, 0.05f);
  Steps(30);
  EXPECT_NEAR(t->eulerAngles().y, 10.0f, 0.05f);

  // Turning by 180 about the local z axis, added to the start rotation.
  t->SetLocalEulerAngles({0, 90, 0});
  Tweens::LocalRotate(t, {0, 0, 180}, 0.5f, engine::RotateMode::LocalAxisAdd);
  Steps(30);
  // The start rotation times the added turn. The check turns the up vector by both rotations,
  // since different Euler angles can describe the same rotation; here both should give (0, -1, 0).
  Vector3 expected = (engine::Quaternion::Euler(0, 90, 0) * engine::Quaternion::Euler(0, 0, 180)) * Vector3::Up();
  ExpectNear(t->localRotation() * Vector3::Up(), expected);
}

TEST_F(EngineTweenTest, YoyoMoveForeverAndKillByTransform) {
  auto obj = engine::GameObject::Create("arrow");
  auto* t = obj->transform();
  // One way takes 30 frames. InOutSine is symmetric, so frame 15 is at 0.5 as a linear move would
  // be; frame 30 is the top and frame 60 is back at 0.
  auto tween = Tweens::MoveY(t, 1.0f, 0.5f);
  tween->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  Steps(15);
  EXPECT_NEAR(t->position().y, 0.5f, 1e-3);
  Steps(15);
  EXPECT_NEAR(t->position().y, 1.0f, 1e-3);
  Steps(30);
  EXPECT_NEAR(t->position().y, 0.0f, 1e-3);
  EXPECT_TRUE(Tweens::IsTweening(t));
  // The shortcut registers the transform as the tween's target, so the transform alone is enough
  // to find and kill it. With endless loops nothing else here would end it.
  EXPECT_EQ(Tweens::Kill(t), 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(EngineTweenTest, DestroyedTargetEndsItsTweenQuietly) {
  auto obj = engine::GameObject::Create("doomed");
  int completes = 0;
  auto tween = Tweens::Move(obj->transform(), {5, 0, 0}, 1.0f);
  tween->OnComplete([&] { ++completes; });
  auto owner = engine::GameObject::Create("owner");
  float v = 0;
  // This tween has plain getters and setters and knows no engine object; SetLink alone ties its
  // life to `owner`.
  auto linked = Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
  linked->SetLink(owner.Get());
  Steps(10);
  engine::Destroy(obj.Get());
  engine::DestroyImmediate(owner.Get());
  // Far beyond the 60 frames that both tweens last, so a survivor would have completed and brought
  // v to 1.
  Steps(100);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(linked->IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_LT(v, 1.0f);
}

TEST_F(EngineTweenTest, EngineResetDropsTweens) {
  int calls = 0;
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(0.5f).AppendCallback([&] { ++calls; });
  Steps(10);
  // The callback was due at frame 30 and the reset comes after frame 10. The 60 steps that follow
  // would pass that point if the sequence had survived.
  Engine::Instance().Reset();
  EXPECT_FALSE(seq->IsActive());
  Steps(60);
  EXPECT_EQ(calls, 0);
}

}  // namespace
