#include "platform/jobs/Jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace engine {

bool Jobs::ParallelFor(int count, const Body& body, int grainSize) {
  if (count <= 0) return true;
  if (!body) {
    Log::Error("Jobs::ParallelFor: no job body given");
    return false;
  }
  const int grain = std::max(1, grainSize);

  // An exception must not cross the worker threads into TBB (it would cancel
  // the remaining indices); each index is guarded and the first failure is
  // kept for one report after the loop.
  std::atomic<int> failures{0};
  std::mutex firstMutex;
  std::string firstFailure;
  auto remember = [&](int index, const char* what) {
    if (failures.fetch_add(1) == 0) {
      std::lock_guard<std::mutex> lock(firstMutex);
      firstFailure = "index " + std::to_string(index) + ": " + what;
    }
  };

  // Equal shares dealt out once: for loops of many cheap, similar items (the
  // crowd's agents) the stealing of leftovers costs more in handing work
  // between threads than it saves.
  tbb::parallel_for(
      tbb::blocked_range<int>(0, count, static_cast<size_t>(grain)),
      [&](const tbb::blocked_range<int>& range) {
        for (int i = range.begin(); i != range.end(); ++i) {
          try {
            body(i);
          } catch (const std::exception& e) {
            remember(i, e.what());
          } catch (...) {
            remember(i, "unknown exception");
          }
        }
      },
      tbb::static_partitioner());

  const int failed = failures.load();
  if (failed == 0) return true;
  Log::Error("Jobs::ParallelFor: " + std::to_string(failed) + " of " + std::to_string(count) +
             " jobs failed; first at " + firstFailure);
  return false;
}

int Jobs::WorkerCount() { return tbb::this_task_arena::max_concurrency(); }

}  // namespace engine
