// Worker jobs: runs an index loop across the worker threads and returns when
// every index has run. Used for per-item work that has no order between items
// (crowd avoidance); the body must not touch scene objects or other
// main-thread state, only the data it is handed.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class Jobs {
 public:
  using Body = std::function<void(int index)>;

  // Calls body(i) for every i in [0, count), spread over the worker threads,
  // and blocks until all calls have returned. The indices are split once
  // into about equal runs of consecutive indices, one per thread, so items
  // of very uneven cost can leave threads waiting on the slowest run.
  // `grainSize` is the smallest run (at least 1). A body that throws is
  // reported once per call through the log; the other indices still run and
  // the result is false. count <= 0 does nothing and returns true.
  static bool ParallelFor(int count, const Body& body, int grainSize = 1);

  // The same contract as ParallelFor, for rounds of short loops that follow
  // each other closely (a crowd step's parts, step after step). The indices
  // are cut into runs of `grainSize` (larger if that would make more than
  // 128 runs); each thread starts at its own share of the runs and then
  // takes any not yet taken, and the caller takes its runs lowest first, so
  // a run may wait for a lower run's progress (never for a higher one's).
  // The worker threads that took part keep looking for the next round,
  // spinning, for up to kStayAwakeMicros after their last run before they
  // go back to sleep, so that a round soon after starts without waking
  // them. One such round runs at a time: a call made while another is
  // running (from another thread, or from inside a body) runs its indices
  // on the calling thread alone, in order.
  static bool ParallelForStayAwake(int count, const Body& body, int grainSize = 1);
  // Two loops in one such round: body(i) for every i in [0, count) in runs
  // of `grainSize`, then, once every one of those calls has returned,
  // then(j) for every j in [0, thenCount) in runs of `thenGrainSize`; saves
  // a second round's start and join when the second loop needs the whole
  // first one done. Each thread goes over the first loop's runs (its own
  // share first, then any not yet taken) before it waits to start on the
  // second loop's, so the first loop's runs may wait for lower ones as
  // above, but not for anything in the second. Failures of either loop are
  // reported together, once.
  static bool ParallelForStayAwake(int count, const Body& body, int grainSize, int thenCount, const Body& then,
                                   int thenGrainSize);
  static constexpr int kStayAwakeMicros = 100;

  // Number of threads a parallel-for can use (workers plus the caller).
  static int WorkerCount();
};

}  // namespace engine
