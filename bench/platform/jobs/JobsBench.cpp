// A 10,000-item parallel-for of a small per-item computation (about the
// weight of one avoidance step: a few neighbours' distances), against the
// same loop on one thread.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/jobs/Jobs.h"

namespace {

constexpr int kItems = 10000;

float Work(int i) {
  float acc = 0;
  for (int k = 0; k < 16; ++k) {
    float dx = static_cast<float>((i * 31 + k * 7) % 97) - 48.0f;
    float dz = static_cast<float>((i * 17 + k * 11) % 89) - 44.0f;
    acc += 1.0f / (1.0f + std::sqrt(dx * dx + dz * dz));
  }
  return acc;
}

void BM_ParallelFor10k(benchmark::State& state) {
  std::vector<float> out(kItems);
  const int grain = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::Jobs::ParallelFor(
        kItems, [&](int i) { out[static_cast<size_t>(i)] = Work(i); }, grain);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ParallelFor10k)->Arg(1)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_SerialFor10k(benchmark::State& state) {
  std::vector<float> out(kItems);
  for (auto _ : state) {
    for (int i = 0; i < kItems; ++i) out[static_cast<size_t>(i)] = Work(i);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_SerialFor10k)->Unit(benchmark::kMicrosecond);

}  // namespace
