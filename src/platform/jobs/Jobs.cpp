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
  // Each of a round's two loops is cut into at most this many runs of
  // consecutive indices.
  static constexpr int kMaxRuns = 128;
  // The round's number (rounds count up from 1), how many threads it is
  // cut for and how many runs each of its loops has: one word, so that a
  // waiting thread learns all at once.
  static uint64_t Word(uint64_t round, int threads, int firstRuns, int thenRuns) {
    return (round << 24) | (static_cast<uint64_t>(std::min(threads, 255)) << 16) |
           (static_cast<uint64_t>(firstRuns) << 8) | static_cast<uint64_t>(thenRuns);
  }
  struct Loop {
    const Jobs::Body* body = nullptr;
    int count = 0;
    int grain = 1;
  };

  alignas(64) std::atomic<uint64_t> published{0};
  // What the running round does: its first loop (maybe empty) and the one
  // after it; written by its caller before the round is published, read
  // only by a thread holding one of its runs.
  Loop loops[2];
  uint64_t round = 0;
  Failures failures;
  alignas(64) std::atomic<bool> busy{false};
  // Worker tasks handed out and not yet gone back to sleep, and the places
  // held by those running (bit p for place p; the caller's is 0). Each
  // awake worker holds its own place, so that every share of a round has a
  // thread starting at it even after some workers slept and others came.
  alignas(64) std::atomic<int> awake{0};
  std::atomic<uint64_t> placesHeld{1};
  // The running round's first-loop runs not yet finished, and the last
  // round with two loops whose first loop has finished (the second loop
  // waits for it; a round of one loop touches neither).
  alignas(64) std::atomic<int> firstLeft{0};
  alignas(64) std::atomic<uint64_t> firstDone{0};
  // Per run, the last round it was taken in and the last it was finished in
  // (each run on its own line, so that threads taking different runs do
  // not contend): the first loop's runs, then the second's.
  struct alignas(64) Run {
    std::atomic<uint64_t> taken{0};
    std::atomic<uint64_t> finished{0};
  };
  Run run[2 * kMaxRuns];

  // Runs every run of the published round `word` that no thread has taken
  // yet, the first loop's and then the second's, the thread at `place` (the
  // caller 0, the workers from 1) starting at its share of each: a thread
  // that keeps its place from round to round takes the same indices each
  // time while all threads keep up. The caller thus takes its runs lowest
  // first.
  void RunRound(uint64_t word, int place) {
    const uint64_t number = word >> 24;
    const int threads = static_cast<int>((word >> 16) & 0xff);
    const int firstRuns = static_cast<int>((word >> 8) & 0xff);
    const int thenRuns = static_cast<int>(word & 0xff);
    RunLoop(number, place, threads, 0, firstRuns, true);
    RunLoop(number, place, threads, 1, thenRuns, firstRuns == 0);
  }

  // `open`: the loop's runs need not wait for the first loop.
  void RunLoop(uint64_t number, int place, int threads, int which, int runs, bool open) {
    if (runs == 0) return;
    Run* runsOf = run + which * kMaxRuns;
    const int first = place % threads * runs / threads;
    // Every first-loop run has been taken by the time a thread gets here,
    // so waiting for them to finish waits only on threads running them.
    for (int k = 0; k < runs; ++k) {
      const int r = (first + k) % runs;
      std::atomic<uint64_t>& taken = runsOf[r].taken;
      uint64_t last = taken.load(std::memory_order_relaxed);
      // A run taken last in an earlier round is free in this one; nor is
      // this round over, since that needs every run taken.
      if (last >= number) continue;
      if (!open) {
        while (firstDone.load(std::memory_order_acquire) < number) Pause();
        open = true;
      }
      if (!taken.compare_exchange_strong(last, number, std::memory_order_acq_rel)) continue;
      const Loop& loop = loops[which];
      const int begin = r * loop.grain;
      const int end = std::min(loop.count, begin + loop.grain);
      for (int i = begin; i < end; ++i) failures.Run(*loop.body, i);
      runsOf[r].finished.store(number, std::memory_order_release);
      if (which == 0 && firstLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        firstDone.store(number, std::memory_order_release);
      }
    }
  }

  // The lowest place no awake worker holds, now held; once all 64 are
  // held, place 64 (shared by any more workers, and never given back).
  int HoldPlace() {
    uint64_t held = placesHeld.load(std::memory_order_relaxed);
    for (;;) {
      if (~held == 0) return 64;
      const int place = __builtin_ctzll(~held);
      if (placesHeld.compare_exchange_weak(held, held | (uint64_t{1} << place), std::memory_order_relaxed)) {
        return place;
      }
    }
  }
  void LeavePlace(int place) {
    if (place < 64) placesHeld.fetch_and(~(uint64_t{1} << place), std::memory_order_relaxed);
  }

  // A worker's part: runs whatever rounds come while it is awake, and
  // returns once kStayAwakeMicros have passed with nothing to run.
  void Help() {
    const int place = HoldPlace();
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
    LeavePlace(place);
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
  // One loop: the round's second, with nothing to wait for.
  return ParallelForStayAwake(0, body, 1, count, body, grainSize);
}

bool Jobs::ParallelForStayAwake(int count, const Body& body, int grainSize, int thenCount, const Body& then,
                                int thenGrainSize) {
  count = std::max(0, count);
  thenCount = std::max(0, thenCount);
  if (count + thenCount == 0) return true;
  if ((count > 0 && !body) || (thenCount > 0 && !then)) {
    Log::Error("Jobs::ParallelFor: no job body given");
    return false;
  }
  Team& team = TheTeam();
  const int threads = WorkerCount();
  if (threads <= 1 || team.busy.exchange(true, std::memory_order_acquire)) {
    // In order, so that a run that waits for a lower one still completes.
    Failures failures;
    for (int i = 0; i < count; ++i) failures.Run(body, i);
    for (int i = 0; i < thenCount; ++i) failures.Run(then, i);
    return failures.Report(count + thenCount);
  }
  auto cut = [](const Body& loopBody, int loopCount, int grainWanted) {
    Team::Loop loop{&loopBody, loopCount, std::max(1, grainWanted)};
    if (loopCount > 0 && (loopCount - 1) / loop.grain + 1 > Team::kMaxRuns) {
      loop.grain = (loopCount - 1) / Team::kMaxRuns + 1;
    }
    return loop;
  };
  auto runsOf = [](const Team::Loop& loop) { return loop.count == 0 ? 0 : (loop.count - 1) / loop.grain + 1; };
  team.loops[0] = cut(body, count, grainSize);
  team.loops[1] = cut(then, thenCount, thenGrainSize);
  const int firstRuns = runsOf(team.loops[0]);
  const int thenRuns = runsOf(team.loops[1]);
  team.failures.Reset();
  const uint64_t round = ++team.round;
  if (firstRuns > 0) team.firstLeft.store(firstRuns, std::memory_order_relaxed);
  const uint64_t word = Team::Word(round, threads, firstRuns, thenRuns);
  team.published.store(word, std::memory_order_release);

  // Workers still awake from the last rounds pick this one up at once; the
  // arena's other threads are called in, each staying awake afterwards.
  const int wanted = std::min(threads - 1, std::max(firstRuns, thenRuns) - 1);
  for (int k = team.awake.load(std::memory_order_acquire); k < wanted; ++k) {
    team.awake.fetch_add(1, std::memory_order_relaxed);
    tbb::this_task_arena::enqueue([&team] { team.Help(); });
  }

  team.RunRound(word, 0);
  // The runs still going are on threads already running them; the second
  // loop's start implies the first loop's end.
  const int last = thenRuns > 0 ? 1 : 0;
  const int lastRuns = thenRuns > 0 ? thenRuns : firstRuns;
  for (int r = 0; r < lastRuns; ++r) {
    for (int spins = 0; team.run[last * Team::kMaxRuns + r].finished.load(std::memory_order_acquire) != round;
         ++spins) {
      if (spins < 4096) {
        Pause();
      } else {
        std::this_thread::yield();
      }
    }
  }
  const bool ok = team.failures.Report(count + thenCount);
  team.busy.store(false, std::memory_order_release);
  return ok;
}

int Jobs::WorkerCount() { return tbb::this_task_arena::max_concurrency(); }

}  // namespace engine
