// Parallel-for: every index runs exactly once before the call returns, a
// failing job is reported once and does not stop the others. Invoke: both
// halves of a split have run when it returns, nested splits included, and a
// throw reaches the caller. A prepared loop runs no body before its shared
// preparation is done.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include <tbb/task_arena.h>

#include "platform/core/Log.h"
#include "platform/jobs/Jobs.h"

namespace {

struct LogCapture {
  std::vector<std::string> errors;
  int id;
  LogCapture() {
    engine::Log::SetConsole(false);
    id = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Error) errors.push_back(text);
    });
  }
  ~LogCapture() { engine::Log::RemoveListener(id); }
};

TEST(Jobs, EveryIndexRunsOnceWithinTheCall) {
  struct Case {
    int count;
    int grain;
  };
  const Case cases[] = {{1, 1}, {7, 1}, {10000, 1}, {10000, 64}, {10000, 20000}, {4099, 13}};
  for (const Case& c : cases) {
    std::vector<std::atomic<int>> hits(static_cast<size_t>(c.count));
    EXPECT_TRUE(engine::Jobs::ParallelFor(
        c.count, [&](int i) { hits[static_cast<size_t>(i)].fetch_add(1); }, c.grain));
    int wrong = 0;
    for (auto& h : hits) wrong += h.load() != 1;
    EXPECT_EQ(wrong, 0) << "count " << c.count << " grain " << c.grain;
  }
}

TEST(Jobs, EmptyOrNegativeCountDoesNothing) {
  int calls = 0;
  EXPECT_TRUE(engine::Jobs::ParallelFor(0, [&](int) { ++calls; }));
  EXPECT_TRUE(engine::Jobs::ParallelFor(-5, [&](int) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST(Jobs, FailingJobsAreReportedOnceAndTheRestStillRun) {
  LogCapture log;
  std::atomic<int> ran{0};
  bool ok = engine::Jobs::ParallelFor(
      1000,
      [&](int i) {
        if (i % 100 == 7) throw std::runtime_error("bad item");
        ran.fetch_add(1);
      },
      8);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ran.load(), 990);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("10 of 1000"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("bad item"), std::string::npos) << log.errors[0];
}

TEST(Jobs, NestedLoopsComplete) {
  std::atomic<int> total{0};
  engine::Jobs::ParallelFor(50, [&](int) { engine::Jobs::ParallelFor(50, [&](int) { total.fetch_add(1); }); });
  EXPECT_EQ(total.load(), 2500);
}

// Splits a range in two down to single items, as a tree build does.
void SplitSum(int begin, int end, std::atomic<int>& total) {
  if (end - begin == 1) {
    total.fetch_add(begin);
    return;
  }
  const int middle = begin + (end - begin) / 2;
  engine::Jobs::Invoke([&] { SplitSum(begin, middle, total); }, [&] { SplitSum(middle, end, total); });
}

TEST(Jobs, InvokeRunsBothHalvesBeforeReturning) {
  std::atomic<int> total{0};
  SplitSum(0, 1000, total);
  EXPECT_EQ(total.load(), 999 * 1000 / 2);

  EXPECT_THROW(engine::Jobs::Invoke([] { throw std::runtime_error("bad half"); }, [] {}), std::runtime_error);
}

// The preparation of ParallelForPrepared as the crowd's tree uses it: the
// first thread in claims it, the others wait, and every body sees it done;
// with one thread only as well (where nobody else could do it).
TEST(Jobs, PreparedLoopRunsNoBodyBeforeThePreparationIsDone) {
  constexpr int kCount = 3000;
  for (int threads : {1, engine::Jobs::WorkerCount()}) {
    tbb::task_arena arena(threads);
    std::vector<int> table(kCount, 0);
    std::atomic<int> stage{0};  // 0 unclaimed, 1 being filled, 2 filled
    std::atomic<int> preparations{0};
    auto ready = [&] {
      int expected = 0;
      if (stage.compare_exchange_strong(expected, 1)) {
        preparations.fetch_add(1);
        for (int i = 0; i < kCount; ++i) table[static_cast<size_t>(i)] = 2 * i + 1;
        stage.store(2, std::memory_order_release);
      }
      while (stage.load(std::memory_order_acquire) != 2) {
      }
    };
    std::vector<int> seen(kCount, 0);
    bool ok = false;
    arena.execute([&] {
      ok = engine::Jobs::ParallelForPrepared(
          ready, kCount, [&](int i) { seen[static_cast<size_t>(i)] = table[static_cast<size_t>(i)]; }, 8);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(preparations.load(), 1);
    int wrong = 0;
    for (int i = 0; i < kCount; ++i) wrong += seen[static_cast<size_t>(i)] != 2 * i + 1;
    EXPECT_EQ(wrong, 0) << threads << " threads";
  }
}

TEST(Jobs, PreparedLoopWhosePreparationThrowsRunsNoBodyAndRethrows) {
  std::atomic<int> ran{0};
  EXPECT_THROW(engine::Jobs::ParallelForPrepared([] { throw std::runtime_error("no tree"); }, 500,
                                                 [&](int) { ran.fetch_add(1); }, 8),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 0);
}

}  // namespace
