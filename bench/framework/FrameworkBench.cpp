// Frame costs of the framework's per-frame machinery on the headless engine:
// 1,000 action queues and 1,000 repeating timers stepped per frame, and
// 100,000 event dispatches. Each benchmark also reports the heap allocations
// per frame (or per dispatch) once warmed up, which should be 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "framework/timers/TimerUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/AllocationCounter.h"

namespace {

void FreshEngine() {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  Zek::Util::TimerUI::Unregister();
  engine::Engine::Instance().Reset();
}

// A queue that loops for ever over the same two actions: a short wait and a
// callback that queues them again.
struct LoopingQueue : ActionBasic {
  std::shared_ptr<ActionBasic::ActionWait> wait = std::make_shared<ActionBasic::ActionWait>(0.05f);
  std::shared_ptr<ActionBasic::ActionDelegate> again = std::make_shared<ActionBasic::ActionDelegate>();
  int loops = 0;
  LoopingQueue() {
    again->action = [this] {
      loops++;
      AddAction(wait);
      AddAction(again);
    };
    AddAction(wait);
    AddAction(again);
  }
};

void BM_ActionQueues1000(benchmark::State& state) {
  FreshEngine();
  std::vector<std::unique_ptr<LoopingQueue>> queues;
  for (int i = 0; i < 1000; ++i) {
    queues.push_back(std::make_unique<LoopingQueue>());
    queues.back()->Init();
  }
  for (int i = 0; i < 120; ++i) engine::Engine::Instance().Step();  // warm up
  const long long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine::Engine::Instance().Step();
    frames++;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["loops"] = static_cast<double>(queues[0]->loops);
  queues.clear();
  FreshEngine();
}
BENCHMARK(BM_ActionQueues1000)->Unit(benchmark::kMicrosecond);

void BM_Timers1000(benchmark::State& state) {
  FreshEngine();
  long fired = 0;
  for (int i = 0; i < 1000; ++i)
    Zek::Util::TimerUI::Register(
        0.01f * static_cast<float>(i % 50), 0.05f + 0.01f * static_cast<float>(i % 7), [&fired] { fired++; }, 0);
  for (int i = 0; i < 120; ++i) engine::Engine::Instance().Step();
  const long long before = benchsupport::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine::Engine::Instance().Step();
    frames++;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(benchsupport::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["fired/frame"] = static_cast<double>(fired) / static_cast<double>(frames + 120);
  FreshEngine();
}
BENCHMARK(BM_Timers1000)->Unit(benchmark::kMicrosecond);

// The empty driver's frame, for comparison with the two above.
void BM_EmptyFrame(benchmark::State& state) {
  FreshEngine();
  Zek::Util::Updater::GetUpdater();
  for (auto _ : state) engine::Engine::Instance().Step();
  FreshEngine();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

struct Listener {
  long hits = 0;
  void On(GameEvents::Msgs::MSGOnEntityAttributeChange&) { hits++; }
};

void BM_EventDispatch100000(benchmark::State& state) {
  using GameEvents::EventCenter;
  using Msg = GameEvents::Msgs::MSGOnEntityAttributeChange;
  EventCenter::Clear();
  std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
  for (Listener& l : listeners) EventCenter::AddEventListener<Msg>(Msg::kEventName, {&l, &Listener::On});
  Msg message;
  EventCenter::Dispatch(message);  // warm up the pooled list
  const long long before = benchsupport::AllocationCount();
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) EventCenter::Dispatch(message);
  state.counters["allocs/dispatch"] = static_cast<double>(benchsupport::AllocationCount() - before) /
                                      (static_cast<double>(state.iterations()) * 100000.0);
  state.counters["dispatches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100000.0, benchmark::Counter::kIsRate);
  EventCenter::Clear();
}
BENCHMARK(BM_EventDispatch100000)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
