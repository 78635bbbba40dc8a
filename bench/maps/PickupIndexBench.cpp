// Cost of the hero's per-frame reach query over the pickup index: 500
// pickups scattered over a 60 x 60 survivor floor, queried with the base
// reach of 3.7 around a hero walking across it; and the registration of the
// 500 pickups.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "maps/SpatialIndex.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace {

constexpr int kPickups = 500;
constexpr float kFloor = 60.0f;

std::vector<engine::Ref<engine::GameObject>> Scatter() {
  std::mt19937 rng(500);
  std::uniform_real_distribution<float> at(-kFloor / 2, kFloor / 2);
  std::vector<engine::Ref<engine::GameObject>> pickups;
  for (int i = 0; i < kPickups; ++i) {
    auto o = engine::GameObject::Create("pickup");
    o->transform()->SetPosition({at(rng), 0, at(rng)});
    pickups.push_back(o);
  }
  return pickups;
}

void BM_PickupIndexReachQuery(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  const auto pickups = Scatter();
  SpatialIndex index;
  for (const auto& o : pickups) index.Insert(o);
  std::vector<SpatialIndex::Object> found;
  float x = -kFloor / 2;
  size_t total = 0;
  for (auto _ : state) {
    x = x > kFloor / 2 ? -kFloor / 2 : x + 0.1f;  // the hero walks a tenth per frame
    index.Query({x, 0, x * 0.5f}, 3.7f, found);
    total += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found/query"] =
      benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_PickupIndexReachQuery);

void BM_PickupIndexInsert500(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  const auto pickups = Scatter();
  for (auto _ : state) {
    SpatialIndex index;
    for (const auto& o : pickups) index.Insert(o);
    benchmark::DoNotOptimize(index.CellCount());
  }
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_PickupIndexInsert500);

}  // namespace
