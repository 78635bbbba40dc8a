#include "platform/jobs/Jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// An exception must not cross the worker threads into TBB (it would cancel
// the remaining indices); each index is guarded and the first failure is
// kept for one report after the loop.
class Failures {
 public:
  void Run(const Jobs::Body& body, int index) {
    try {
      body(index);
    } catch (const std::exception& e) {
      Remember(index, e.what());
    } catch (...) {
      Remember(index, "unknown exception");
    }
  }
  void Reset() {
    failed_.store(0, std::memory_order_relaxed);
    first_.clear();
  }
  // Logs the failures, if any, once; answers whether there were none.
  bool Report(int count) {
    const int failed = failed_.load();
    if (failed == 0) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    Log::Error("Jobs::ParallelFor: " + std::to_string(failed) + " of " + std::to_string(count) +
               " jobs failed; first at " + first_);
    return false;
  }

 private:
  void Remember(int index, const char* what) {
    if (failed_.fetch_add(1) == 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      first_ = "index " + std::to_string(index) + ": " + what;
    }
  }
  std::atomic<int> failed_{0};
  std::mutex mutex_;
  std::string first_;
};

void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// The one round of ParallelForStayAwake that may be running, and the worker
// threads waiting for the next. Made once and never destroyed: a waiting
// worker may still read it after its caller (or the program's statics) have
// gone.
struct Team {
  // A round is cut into at most this many runs of consecutive indices.
  static constexpr int kMaxRuns = 64;
  // The round's number (rounds count up from 1), how many threads it is
  // cut for and how many runs it has: one word, so that a waiting thread
  // learns all at once.
  static uint64_t Word(uint64_t round, int threads, int runs) {
    return (round << 16) | (static_cast<uint64_t>(std::min(threads, 255)) << 8) | static_cast<uint64_t>(runs);
  }

  alignas(64) std::atomic<uint64_t> published{0};
  // What the running round does; written by its caller before the round is
  // published, read only by a thread holding one of its runs.
  const Jobs::Body* body = nullptr;
  int count = 0;
  int grain = 1;
  uint64_t round = 0;
  Failures failures;
  alignas(64) std::atomic<bool> busy{false};
  // Worker tasks handed out and not yet gone back to sleep.
  alignas(64) std::atomic<int> awake{0};
  // Per run, the last round it was taken in and the last it was finished in
  // (each run on its own line, so that threads taking different runs do
  // not contend).
  struct alignas(64) Run {
    std::atomic<uint64_t> taken{0};
    std::atomic<uint64_t> finished{0};
  };
  Run run[kMaxRuns];

  // Runs every run of the published round `word` that no thread has taken
  // yet, the thread at `place` (the caller 0, the workers from 1) starting
  // at its share of them: a thread that keeps its place from round to round
  // takes the same indices each time while all threads keep up. The caller
  // thus takes its runs lowest first.
  void RunRound(uint64_t word, int place) {
    const uint64_t number = word >> 16;
    const int threads = static_cast<int>((word >> 8) & 0xff);
    const int runs = static_cast<int>(word & 0xff);
    const int first = place % threads * runs / threads;
    for (int k = 0; k < runs; ++k) {
      const int r = (first + k) % runs;
      std::atomic<uint64_t>& taken = run[r].taken;
      uint64_t last = taken.load(std::memory_order_relaxed);
      // A run taken last in an earlier round is free in this one; nor is
      // this round over, since that needs every run taken.
      if (last >= number || !taken.compare_exchange_strong(last, number, std::memory_order_acq_rel)) continue;
      const int begin = r * grain;
      const int end = std::min(count, begin + grain);
      for (int i = begin; i < end; ++i) failures.Run(*body, i);
      run[r].finished.store(number, std::memory_order_release);
    }
  }

  // A worker's part: runs whatever rounds come while it is awake, and
  // returns once kStayAwakeMicros have passed with nothing to run.
  void Help(int place) {
    using Clock = std::chrono::steady_clock;
    const auto wait = std::chrono::microseconds(Jobs::kStayAwakeMicros);
    auto deadline = Clock::now() + wait;
    uint64_t last = 0;
    for (int spins = 0;; ++spins) {
      const uint64_t word = published.load(std::memory_order_acquire);
      if (word != last) {
        last = word;
        RunRound(word, place);
        deadline = Clock::now() + wait;
        continue;
      }
      Pause();
      if (spins % 16 == 0 && Clock::now() > deadline) break;
    }
    awake.fetch_sub(1, std::memory_order_release);
  }
};

Team& TheTeam() {
  static Team* team = new Team;
  return *team;
}

}  // namespace

bool Jobs::ParallelFor(int count, const Body& body, int grainSize) {
  if (count <= 0) return true;
  if (!body) {
    Log::Error("Jobs::ParallelFor: no job body given");
    return false;
  }
  const int grain = std::max(1, grainSize);
  Failures failures;
  // Equal shares dealt out once: for loops of many cheap, similar items (the
  // crowd's agents) the stealing of leftovers costs more in handing work
  // between threads than it saves.
  tbb::parallel_for(
      tbb::blocked_range<int>(0, count, static_cast<size_t>(grain)),
      [&](const tbb::blocked_range<int>& range) {
        for (int i = range.begin(); i != range.end(); ++i) failures.Run(body, i);
      },
      tbb::static_partitioner());
  return failures.Report(count);
}

bool Jobs::ParallelForStayAwake(int count, const Body& body, int grainSize) {
  if (count <= 0) return true;
  if (!body) {
    Log::Error("Jobs::ParallelFor: no job body given");
    return false;
  }
  Team& team = TheTeam();
  const int threads = WorkerCount();
  if (threads <= 1 || team.busy.exchange(true, std::memory_order_acquire)) {
    // In order, so that a run that waits for a lower one still completes.
    Failures failures;
    for (int i = 0; i < count; ++i) failures.Run(body, i);
    return failures.Report(count);
  }
  int grain = std::max(1, grainSize);
  if ((count - 1) / grain + 1 > Team::kMaxRuns) grain = (count - 1) / Team::kMaxRuns + 1;
  const int runs = (count - 1) / grain + 1;

  team.body = &body;
  team.count = count;
  team.grain = grain;
  team.failures.Reset();
  const uint64_t word = Team::Word(++team.round, threads, runs);
  team.published.store(word, std::memory_order_release);

  // Workers still awake from the last rounds pick this one up at once; the
  // arena's other threads are called in, each staying awake afterwards.
  const int wanted = std::min(threads - 1, runs - 1);
  for (int k = team.awake.load(std::memory_order_acquire); k < wanted; ++k) {
    team.awake.fetch_add(1, std::memory_order_relaxed);
    tbb::this_task_arena::enqueue([&team, k] { team.Help(k + 1); });
  }

  team.RunRound(word, 0);
  // The runs still going are on threads already running them.
  for (int r = 0; r < runs; ++r) {
    for (int spins = 0; team.run[r].finished.load(std::memory_order_acquire) != team.round; ++spins) {
      if (spins < 4096) {
        Pause();
      } else {
        std::this_thread::yield();
      }
    }
  }
  const bool ok = team.failures.Report(count);
  team.busy.store(false, std::memory_order_release);
  return ok;
}

int Jobs::WorkerCount() { return tbb::this_task_arena::max_concurrency(); }

}  // namespace engine
