// One crowd step of the circle swap: every agent heads for its antipodal
// point (neighbour distance 15, 10 neighbours, time horizons 10, radius 1.5,
// speed 2, step 0.25), the classic ORCA benchmark scenario. The scene is
// first walked 100 steps so the agents are in the thick of the crossing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/crowd/CrowdSimulator.h"

namespace {

using engine::CrowdSimulator;
using engine::CrowdVector;

struct Scene {
  CrowdSimulator sim;
  std::vector<CrowdVector> goals;
  std::vector<CrowdVector> positions;
  std::vector<CrowdVector> prefs;

  Scene(int count, bool parallel) {
    sim.SetParallel(parallel);
    sim.SetTimeStep(0.25f);
    sim.SetAgentDefaults(15.0f, 10, 10.0f, 10.0f, 1.5f, 2.0f, {});
    // The circle grows with the crowd so that agents start apart.
    const float radius = std::max(50.0f, 3.5f * static_cast<float>(count) / 6.2831853f);
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      const CrowdVector p{radius * std::cos(a), radius * std::sin(a)};
      sim.AddAgent(p);
      goals.push_back(-p);
    }
    positions.resize(goals.size());
    prefs.resize(goals.size());
    for (int i = 0; i < 100; ++i) Step();
  }
  void Step() {
    sim.SyncAgentPosToList(positions, 1);
    for (size_t i = 0; i < goals.size(); ++i) {
      CrowdVector d = goals[i] - positions[i];
      if (engine::AbsSq(d) > 1.0f) d = engine::Normalize(d);
      prefs[i] = d;
    }
    sim.SetAgentPrefVelocityByList(prefs, 1);
    sim.DoStep();
  }
};

void CircleSwap(benchmark::State& state, bool parallel) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count, parallel);
  for (auto _ : state) scene.Step();
  // Seconds per agent step.
  state.counters["per_agent"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CrowdStepOneThread(benchmark::State& state) { CircleSwap(state, false); }
void BM_CrowdStepAllThreads(benchmark::State& state) { CircleSwap(state, true); }

BENCHMARK(BM_CrowdStepOneThread)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdStepAllThreads)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
