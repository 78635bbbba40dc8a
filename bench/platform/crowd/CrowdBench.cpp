// The circle swap of the reference ORCA benchmark: N agents on a circle of
// radius 5N/2pi each head for their antipodal point (step 0.25 s, neighbour
// distance 15, 10 neighbours, both time horizons 10, radius 1.5, speed 2).
// Before each step every agent's preferred velocity points at its goal with
// speed min(2, distance / 0.25), nudged by a distance U(0, 1e-4) at an angle
// U(0, 2pi) drawn from one mt19937 seeded 1 (angle first, agent by agent).
// Steps 0-19 warm up; steps 20-219 are timed, DoStep alone (the preferred
// velocities are set outside the clock). One iteration is the whole run;
// the time reported is that of the 200 timed steps. The step runs on one
// thread, and on the worker jobs limited to 8 and to 15 threads.
// Beside it, the agent tree's rebuild alone on one thread, over the agents
// of the swap halfway through.
#include <benchmark/benchmark.h>

#include <tbb/task_arena.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/crowd/CrowdAgentTree.h"
#include "platform/crowd/CrowdSimulator.h"

namespace {

using engine::CrowdSimulator;
using engine::CrowdVector;

constexpr int kWarmSteps = 20;
constexpr int kTimedSteps = 200;
constexpr float kTimeStep = 0.25f;
constexpr float kSpeed = 2.0f;

// One run of the circle swap; answers the seconds spent in the timed steps
// (of `steps` in all) and can hand back where the agents ended.
double CircleSwapRun(int count, bool parallel, int steps = kWarmSteps + kTimedSteps,
                     std::vector<CrowdVector>* endPositions = nullptr) {
  CrowdSimulator sim;
  sim.SetParallel(parallel);
  sim.SetTimeStep(kTimeStep);
  sim.SetAgentDefaults(15.0f, 10, 10.0f, 10.0f, 1.5f, kSpeed, {});
  const float twoPi = 2.0f * std::numbers::pi_v<float>;
  const float radius = 5.0f * static_cast<float>(count) / twoPi;
  std::vector<CrowdVector> goals;
  for (int i = 0; i < count; ++i) {
    const float a = static_cast<float>(i) * twoPi / static_cast<float>(count);
    const CrowdVector p{radius * std::cos(a), radius * std::sin(a)};
    sim.AddAgent(p);
    goals.push_back(-p);
  }
  std::vector<CrowdVector> positions(goals.size()), prefs(goals.size());
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> angle(0.0f, twoPi);
  std::uniform_real_distribution<float> nudge(0.0f, 1e-4f);
  double timed = 0;
  for (int step = 0; step < steps; ++step) {
    sim.SyncAgentPosToList(positions, 1);
    for (size_t i = 0; i < goals.size(); ++i) {
      const CrowdVector d = goals[i] - positions[i];
      const float distance = std::sqrt(engine::AbsSq(d));
      CrowdVector v{};
      if (distance > 0) v = d * (std::min(kSpeed, distance / kTimeStep) / distance);
      const float a = angle(rng);
      const float r = nudge(rng);
      prefs[i] = v + CrowdVector{r * std::cos(a), r * std::sin(a)};
    }
    sim.SetAgentPrefVelocityByList(prefs, 1);
    const auto start = std::chrono::steady_clock::now();
    sim.DoStep();
    const auto end = std::chrono::steady_clock::now();
    if (step >= kWarmSteps) timed += std::chrono::duration<double>(end - start).count();
  }
  benchmark::DoNotOptimize(sim.GetAgentPosition(1));
  if (endPositions) sim.SyncAgentPosToList(*endPositions, 1);
  return timed;
}

// threads 1: the calling thread only; else the worker jobs in an arena of
// that many threads.
void BM_CrowdCircleSwap(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  tbb::task_arena arena(threads);
  double total = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (threads == 1)
      seconds = CircleSwapRun(count, false);
    else
      arena.execute([&] { seconds = CircleSwapRun(count, true); });
    state.SetIterationTime(seconds);
    total += seconds;
  }
  state.counters["agents"] = count;
  state.counters["threads"] = threads;
  // Microseconds per timed step (the clock's own figure, not the process's
  // processor time).
  state.counters["us_per_step"] =
      total * 1e6 / (static_cast<double>(state.iterations()) * static_cast<double>(kTimedSteps));
}

BENCHMARK(BM_CrowdCircleSwap)
    ->ArgNames({"agents", "threads"})
    ->ArgsProduct({{50, 200, 500, 1000}, {1, 8, 15}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Rebuilds the tree over the agents of the swap after 120 steps, when the
// crowd meets in the middle, on one thread (as a step on one thread does
// when it rebuilds rather than refits the tree; a step on the workers
// builds it in parts from 300 agents).
void BM_CrowdTreeBuild(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<CrowdVector> positions(static_cast<size_t>(count));
  CircleSwapRun(count, false, 120, &positions);
  engine::CrowdAgentTree tree;
  auto positionOf = [&positions](int i) { return positions[static_cast<size_t>(i)]; };
  for (auto _ : state) tree.Build(count, positionOf);
  state.counters["agents"] = count;
}

BENCHMARK(BM_CrowdTreeBuild)->ArgNames({"agents"})->Args({200})->Args({1000})->Unit(benchmark::kMicrosecond);

}  // namespace
