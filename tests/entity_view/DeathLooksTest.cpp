// Death looks and the last-kill slow motion: the fling's curve and roll and
// its undo, the squash loop and the push poses, the beam that ends with its
// target, and the slow motion's curve of time scale and camera, which runs
// through the battle's time-scale owner (a pause still stops the game).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entity_view/DeathSlowMotionEffect.h"
#include "entity_view/LifeLineCtrl.h"
#include "entity_view/MeshMonsterDeath.h"
#include "entity_view/MonsterScaleAnimation.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {

using engine::Vector3;

class DeathLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Engine::Instance().Step();
  }
  void TearDown() override { engine::Engine::Instance().Reset(); }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
};

// ---- Fling -----------------------------------------------------------------------------------

TEST_F(DeathLooksTest, FlingArcsBackAndUpRollsOverAndIsUndone) {
  engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
  auto* fling = body->AddComponent<MeshMonsterDeath>();
  fling->monsterPreb = engine::GameObject::Create("model", body->transform());
  engine::Transform* model = fling->monsterPreb->transform();
  model->SetPosition({1, 0, 2});  // facing +z

  const std::vector<Vector3> path{{1, 0, 2}, {1, 5, -1}, {1, 1, -4}};
  EXPECT_EQ(MeshMonsterDeath::PathPoint(path, 0), path[0]);
  EXPECT_EQ(MeshMonsterDeath::PathPoint(path, 1), path[2]);

  fling->PlayDeathAnimation();
  float highest = 0;
  for (int i = 0; i < 80; ++i) {
    Steps(1);
    highest = std::max(highest, model->position().y);
  }
  EXPECT_NEAR(model->position().x, 1, 1e-4);
  EXPECT_NEAR(model->position().y, 1, 1e-3);
  EXPECT_NEAR(model->position().z, -4, 1e-3);
  EXPECT_GE(highest, 4.9f);
  // Rolled over about its own forward axis.
  const Vector3 up = model->rotation() * Vector3::Up();
  EXPECT_NEAR(up.y, -1, 1e-3);

  fling->ResetPosition();
  EXPECT_EQ(model->position(), Vector3(1, 0, 2));
  EXPECT_NEAR((model->rotation() * Vector3::Up()).y, 1, 1e-5);
}

// ---- Squash and push -------------------------------------------------------------------------------

TEST_F(DeathLooksTest, SquashLoopsAndPushesInterruptIt) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("soldier");
  auto* squash = o->AddComponent<MonsterScaleAnimation>();
  engine::Transform* t = o->transform();
  EXPECT_EQ(t->localScale(), squash->startScale);
  // Half way from the first pose to the middle one after 0.2 s.
  Steps(12);
  EXPECT_NEAR(t->localScale().y, 0.8f + (1.17f - 0.8f) * 0.5f, 0.02f);
  EXPECT_NEAR(t->localScale().x, 1.12f + (0.85f - 1.12f) * 0.5f, 0.02f);

  // Kind 1: from twice the height to half in 0.1 s, back to the plain
  // height over the next 0.2 s, then let go.
  struct Probe {
    int frames;
    float y;
  };
  squash->PushBack(1);
  for (Probe p : {Probe{3, 1.25f}, Probe{12, 0.875f}, Probe{8, 1.0f}}) {
    Steps(p.frames);
    EXPECT_NEAR(t->localScale().y, p.y, 0.06f) << p.frames;
  }
  EXPECT_FALSE(squash->isPushedBack);
  // The loop resumes on the next frame.
  Steps(1);
  EXPECT_TRUE(squash->isScaling);

  // Kind 2 loads its own poses; kind 3 keeps the last ones; the same kind
  // again restarts without reloading.
  squash->PushBack(2);
  EXPECT_EQ(squash->pushBackDistance1, Vector3(1, 1.2f, 1));
  EXPECT_EQ(squash->pushBackDistance2, Vector3(1, 0.7f, 1));
  squash->PushBack(3);
  EXPECT_EQ(squash->pushBackDistance1, Vector3(1, 1.2f, 1));
  squash->pushBackDistance1 = Vector3(1, 9, 1);
  squash->PushBack(3);
  EXPECT_EQ(squash->pushBackDistance1, Vector3(1, 9, 1));
}

// ---- Beam ----------------------------------------------------------------------------------------------

TEST_F(DeathLooksTest, BeamEndsItselfWhenAnEndIsGone) {
  engine::Ref<engine::GameObject> beam = engine::GameObject::Create("LifeLine");
  auto* line = beam->AddComponent<LifeLineCtrl>();
  int ended = 0;
  line->mCacheEvent = [&] { ++ended; };
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("source");
  engine::Ref<engine::GameObject> b = engine::GameObject::Create("target");
  line->UpdateEntity(a->AddComponent<EntityBase>(), b->AddComponent<EntityBase>());
  engine::DestroyImmediate(b);
  Steps(3);
  EXPECT_EQ(ended, 1);
  // Given back: with no run under way the beam object goes.
  EXPECT_TRUE(beam == nullptr || beam->IsDestroyRequested());
  // The controller can be read only while its object is still there.
  if (beam != nullptr) {
    EXPECT_FALSE(line->bStart);
  }
}

// ---- Slow motion -------------------------------------------------------------------------------------------

class SlowMotionTest : public DeathLooksTest {
 protected:
  void SetUp() override {
    DeathLooksTest::SetUp();
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.5f;
    camera->transform()->SetLocalPosition({0, 114, -79.9f});
    holder = engine::GameObject::Create("SlowMotionEffect");
    effect = holder->AddComponent<DeathSlowMotionEffect>();
    effect->cameraSource = [this] { return camera.Get(); };
    Steps(1);  // the component starts
  }
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> holder;
  DeathSlowMotionEffect* effect = nullptr;
};

TEST_F(SlowMotionTest, TimeScaleClimbsDropsTo60PercentThenReturns) {
  DeathSlowMotionEffect::Activate(holder.Get(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
  std::vector<float> scales;
  for (int i = 0; i < 170; ++i) {
    Steps(1);
    scales.push_back(engine::Time::timeScale());
    // The battle's owner and the engine agree.
    EXPECT_FLOAT_EQ(Zek::link::GameLogic::TimeScale(), scales.back());
  }
  // Climbing by 1/1.5 per real second (1/90 per frame), capped at 1.
  EXPECT_NEAR(scales[0], 0.15f + 1 / 90.0f, 1e-5);
  EXPECT_NEAR(scales[29], 0.15f + 30 / 90.0f, 1e-4);
  EXPECT_FLOAT_EQ(scales[85], 1.0f);
  // After 1.5 real seconds: 0.6 of the earlier pace for 1 real second.
  size_t drop = 0;
  while (drop < scales.size() && scales[drop] != 0.6f) ++drop;
  ASSERT_LT(drop, scales.size());
  EXPECT_NEAR(static_cast<float>(drop), 90, 1);
  EXPECT_FLOAT_EQ(scales[drop + 59], 0.6f);
  EXPECT_FLOAT_EQ(scales.back(), 1.0f);
  EXPECT_FALSE(effect->isDead);
  EXPECT_FALSE(effect->isRecovering);
  // Camera back where it started.
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 114, -79.9f));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
}

TEST_F(SlowMotionTest, APauseStillStopsTheGameDuringTheSlowMotion) {
  effect->ActivateDeathSlowMotion(Vector3(3, 0, 8));
  Steps(10);
  Zek::link::GameLogic::SetPause(true);
  Steps(5);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const float running = Zek::link::GameLogic::TimeScale();
  EXPECT_GT(running, 0.15f);
  Zek::link::GameLogic::SetPause(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), running);
}

TEST_F(SlowMotionTest, CameraAimsAtTheKillAndASecondKillIsIgnored) {
  // The boss room's last entity at x 12, z -4: clamped into the camera box.
  EntityManager* registry = EntityManager::Create();
  engine::Ref<engine::GameObject> last = engine::GameObject::Create("last");
  last->transform()->SetPosition({12, 0, -4});
  registry->Add(last->AddComponent<EntityBase>());
  effect->ActivateDeathSlowMotion();
  EXPECT_EQ(effect->targetPosition, Vector3(5, 114, -82.4f));
  EXPECT_EQ(effect->originalCameraPosition, Vector3(0, 114, -79.9f));
  // A second kill in the slow phase changes nothing.
  Steps(5);
  effect->ActivateDeathSlowMotion(Vector3(3, 0, 8));
  EXPECT_EQ(effect->targetPosition, Vector3(5, 114, -82.4f));
  EXPECT_FLOAT_EQ(effect->originalTimeScale, 1.0f);
  // The camera zooms in and moves toward the target.
  EXPECT_LT(camera->orthographicSize, 7.5f);
  EXPECT_GT(camera->transform()->position().x, 0);

  // A wave boss killed at (3, 0, 8), once the slow phase is over.
  effect->EndSlowMotion();
  effect->EndRecovering();
  effect->ActivateDeathSlowMotion(Vector3(3, 0, 8));
  EXPECT_EQ(effect->targetPosition, Vector3(3, 7, 8));
}

}  // namespace
