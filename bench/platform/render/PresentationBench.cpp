// One headless engine frame with 1,000 animators and 2,000 renderers (sprites,
// meshes, moving trails and particle systems, 500 of each) updating, and the
// draw list the window would build from the same scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

using namespace engine;

// Builds a scene of animated entities and mixed renderers, then times either the engine's frame
// over it or the gathering of its draw list. BuildScene resets the engine, creates the objects and
// runs 60 frames before a benchmark starts its clock. Both benchmarks reset the engine again at
// the end, while the event counter that the listeners write to is still alive. MoveTrails works on
// raw pointers into the scene, so it may run only between BuildScene and that reset.
std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>("entity");
  c->AddClip(AnimationClip("idle", 1.2f, WrapMode::Loop));
  AnimationClip attack("attack", 0.8f, WrapMode::Loop);
  // Looping makes an attacking animator pass the event at 0.3 s once in each 0.8 s round, so
  // events keep coming for as long as the benchmark runs.
  attack.AddEvent({0.3f, "AttackPoint", "", 0, 0});
  c->AddClip(attack);
  c->AddParameter({"Attack", AnimatorParameterType::Trigger});
  c->AddState({"Idle", "idle"});
  c->AddState({"Attack", "attack"});
  AnimatorTransition t;
  t.to = "Attack";
  // Nothing here sets this trigger; the animators that attack are put into the state by Play in
  // BuildScene.
  t.conditions.push_back({AnimatorConditionMode::If, "Attack"});
  c->AddTransition(0, "Idle", t);
  return c;
}

// The trail objects, moved every frame so that their trails keep laying points.
std::vector<Transform*> g_movers;

void MoveTrails(int frame) {
  // Sixty frames forward and sixty back: 60 x 0.2 = 12 units each way, so the trails keep moving
  // without drifting out of the scene.
  float dx = (frame % 120 < 60) ? 0.2f : -0.2f;
  for (Transform* t : g_movers) t->SetPosition(t->position() + Vector3{dx, 0, 0});
}

void BuildScene(int* events) {
  // Cleared before the reset because the pointers belong to objects of the previous scene.
  g_movers.clear();
  Engine::Instance().Reset();
  Ref<GameObject> cam = GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 30, 0});
  // Pitched by 90 degrees to look straight down on the ground plane, where the objects are laid
  // out.
  cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
  cam->AddComponent<Camera>()->orthographic = true;
  auto controller = Controller();
  auto mesh = std::make_shared<Mesh>(Mesh{"Cube", MeshShape::Box, Vector3::One(), 1});
  auto material = std::make_shared<Material>("shared");
  for (int i = 0; i < 1000; ++i) {
    Ref<GameObject> go = GameObject::Create("entity");
    const int row = i / 40;
    // Forty to a row makes 25 rows, with x from -20 to 19 and z from -12 to 12.
    go->transform()->SetPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(row - 12)});
    Animator* a = go->AddComponent<Animator>();
    a->SetController(controller);
    // The listener keeps the caller's pointer, so the counter must outlive the scene.
    a->AddEventListener("AttackPoint", [events](const AnimationEvent&) { ++*events; });
    // Every second animator attacks, at start offsets 0, 0.2, 0.4, 0.6 and 0.8, which spreads the
    // events over frames instead of firing 500 at once.
    if (i % 2 == 0) a->Play("Attack", 0, static_cast<float>(i % 10) / 10.0f);
  }
  for (int i = 0; i < 2000; ++i) {
    Ref<GameObject> go = GameObject::Create("view");
    const int row = i / 50;
    go->transform()->SetPosition({static_cast<float>(i % 50) - 25, 0, static_cast<float>(row - 20)});
    switch (i % 4) {
      case 0:
        go->AddComponent<SpriteRenderer>()->SetSharedMaterial(material);
        break;
      case 1: {
        MeshRenderer* m = go->AddComponent<MeshRenderer>();
        m->sharedMesh = mesh;
        m->SetSharedMaterial(material);
        break;
      }
      case 2:
        go->AddComponent<TrailRenderer>()->time = 0.5f;
        g_movers.push_back(go->transform());
        break;
      case 3: {
        ParticleSystem* ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 0.5f;
        // Twenty particles a second living 0.5 s settle at about 10 per system, or 5,000 over the
        // 500 systems.
        ps->emission.rateOverTime = 20;
        go->AddComponent<ParticleSystemRenderer>();
        break;
      }
    }
  }
  for (int i = 0; i < 60; ++i) {  // particles and trails at their steady size
    MoveTrails(i);
    Engine::Instance().Step();
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  Log::SetConsole(false);
  int events = 0;
  BuildScene(&events);
  int frame = 0;
  for (auto _ : state) {
    (void)_;
    MoveTrails(frame);
    Engine::Instance().Step();
    ++frame;
  }
  // The listeners also counted during the 60 warm-up frames, so those belong in the divisor. This
  // 60 must follow the loop count at the end of BuildScene.
  state.counters["events/frame"] = static_cast<double>(events) / (frame + 60);
  Engine::Instance().Reset();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_DrawListOfTheSameScene(benchmark::State& state) {
  Log::SetConsole(false);
  int events = 0;
  BuildScene(&events);
  DrawList list;
  for (auto _ : state) {
    (void)_;
    // No engine step runs in this loop, so the scene stands still and the time is that of
    // gathering alone.
    GatherScene(list, 1280, 720);
    benchmark::DoNotOptimize(list.items().data());
  }
  state.counters["items"] = static_cast<double>(list.items().size());
  Engine::Instance().Reset();
}
BENCHMARK(BM_DrawListOfTheSameScene)->Unit(benchmark::kMillisecond);

}  // namespace
