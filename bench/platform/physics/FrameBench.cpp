// A steady headless frame of a busy battle screen: 10 canvases of widgets,
// 20 playing sounds and 500 trigger colliders (half of them moving, each
// with a contact listener). Times the whole engine frame and counts the heap
// allocations it makes once it has settled, by replacing the global
// allocation functions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetSystem.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

constexpr int kCanvases = 10;
constexpr int kSounds = 20;
constexpr int kTriggers = 500;

// Counts what it hears, as a pickup or a bullet would react.
class Probe : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider*) override { ++heard; }
  void OnTriggerStay(Collider*) override { ++heard; }
  void OnTriggerExit(Collider*) override { ++heard; }
  static inline long long heard = 0;
};

// Swings its object back and forth along x, one period every two seconds.
class Swing : public Component {
 public:
  void Update() override {
    phase += Time::deltaTime() * kPi;
    transform()->SetPosition(home + Vector3{std::sin(phase) * 1.5f, 0, 0});
  }
  Vector3 home;
  float phase = 0;
};

void BuildScene() {
  Log::SetConsole(false);
  Engine::Instance().Reset();
  Time::SetFixedDeltaTime(Engine::kFixedFrame);
  WidgetSystem::Install();
  AudioSystem::Install();
  Canvas::SetScreenSize({1080, 1920});

  for (int c = 0; c < kCanvases; ++c) {
    Ref<GameObject> root = GameObject::Create("Canvas" + std::to_string(c));
    root->AddComponent<Canvas>();
    for (int w = 0; w < 6; ++w) {
      Ref<GameObject> widget = GameObject::Create("Widget", root->transform());
      auto* rt = widget->AddComponent<RectTransform>();
      rt->SetAnchoredPosition({static_cast<float>(w * 120), static_cast<float>(c * 150)});
      rt->SetSizeDelta({100, 60});
      widget->AddComponent<Image>();
      if (w % 3 == 0) widget->AddComponent<Button>();
      Ref<GameObject> label = GameObject::Create("Label", widget->transform());
      auto* lrt = label->AddComponent<RectTransform>();
      lrt->SetAnchors({0, 0}, {1, 1});
      lrt->SetSizeDelta({0, 0});
      label->AddComponent<Text>()->SetText("Label " + std::to_string(w));
    }
  }

  auto clip = AudioClip::FromData("loop", 3.0f);
  for (int i = 0; i < kSounds; ++i) {
    Ref<GameObject> o = GameObject::Create("Sound");
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(true);
    s->Play();
  }

  std::mt19937 random(7);
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  for (int i = 0; i < kTriggers; ++i) {
    Vector3 at{u(0, 30), 0, u(0, 50)};
    Ref<GameObject> o = GameObject::Create("Trigger");
    o->transform()->SetPosition(at);
    if (i % 2 == 0) {
      auto* sphere = o->AddComponent<SphereCollider>();
      sphere->SetRadius(u(0.2f, 0.5f));
      sphere->SetTrigger(true);
      o->AddComponent<Rigidbody>()->SetKinematic(true);
      auto* swing = o->AddComponent<Swing>();
      swing->home = at;
      swing->phase = u(0, 6);
    } else {
      auto* box = o->AddComponent<BoxCollider>();
      box->SetSize({u(0.3f, 1.0f), 1, u(0.3f, 1.0f)});
      box->SetTrigger(true);
    }
    o->AddComponent<Probe>();
  }
  // Two full swings so every pair the swings make has been made once.
  for (int i = 0; i < 240; ++i) Engine::Instance().Step();
}

void BM_SteadyFrame(benchmark::State& state) {
  BuildScene();
  long long before = benchsupport::AllocationCount();
  long long heardBefore = Probe::heard;
  long long frames = 0;
  for (auto _ : state) {
    Engine::Instance().Step();
    ++frames;
  }
  long long allocations = benchsupport::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocs_total"] = static_cast<double>(allocations);
  state.counters["contacts_heard_per_frame"] =
      static_cast<double>(Probe::heard - heardBefore) / static_cast<double>(frames);
  Engine::Instance().Reset();
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
