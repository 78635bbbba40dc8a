// The engine core's hot paths: making and destroying many objects, and one
// frame of many updating components.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

// Batch size shared by all three benchmarks. Each one multiplies it by the iteration count, so
// items per second means objects (or component updates) per second, while the reported time covers
// a whole batch of 10,000.
constexpr int kObjects = 10000;

class Mover : public engine::Component {
 public:
  void Update() override {
    Vector3Step();
    ++updates;
  }
  void Vector3Step() {
    // Reads the position and writes it back, so each update pays for a transform change as well as
    // the virtual call.
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + engine::Vector3{0, 0, engine::Time::deltaTime()});
  }
  int updates = 0;
};

class Idle : public engine::Component {};

void CreateAndDestroyImmediately(benchmark::State& state) {
  engine::Log::SetConsole(false);
  // The engine is one shared instance, so objects left by an earlier benchmark would otherwise be
  // counted in this one's work.
  engine::Engine::Instance().Reset();
  std::vector<engine::Ref<engine::GameObject>> objects;
  // Reserved once outside the timed loop; clear() keeps the capacity, so vector growth is never
  // measured.
  objects.reserve(kObjects);
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      objects.push_back(engine::GameObject::Create("o"));
      objects.back()->AddComponent<Idle>();
    }
    for (auto& o : objects) engine::DestroyImmediate(o.Get());
    objects.clear();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  engine::Engine::Instance().Reset();
}
BENCHMARK(CreateAndDestroyImmediately)->Unit(benchmark::kMillisecond);

void CreateAndDestroyAtEndOfFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  std::vector<engine::Ref<engine::GameObject>> objects;
  objects.reserve(kObjects);
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      objects.push_back(engine::GameObject::Create("o"));
      objects.back()->AddComponent<Mover>();
    }
    for (auto& o : objects) engine::Destroy(o.Get());
    // Must follow the Destroy calls: the frame step is what carries out the queued destruction,
    // and its cost belongs to the measurement.
    engine::Engine::Instance().Step();
    objects.clear();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  engine::Engine::Instance().Reset();
}
BENCHMARK(CreateAndDestroyAtEndOfFrame)->Unit(benchmark::kMillisecond);

void FrameOfUpdatingComponents(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  // The returned references are dropped at once, so the objects must stay alive through the engine
  // alone until Reset.
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("o")->AddComponent<Mover>();
  engine::Engine::Instance().Step();  // every Start done: steady state from here
  for (auto _ : state) engine::Engine::Instance().Step();
  state.SetItemsProcessed(state.iterations() * kObjects);
  engine::Engine::Instance().Reset();
}
BENCHMARK(FrameOfUpdatingComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
