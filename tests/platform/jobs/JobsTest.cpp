// Parallel-for: every index runs exactly once before the call returns, a
// failing job is reported once and does not stop the others. The form whose
// workers stay awake between calls keeps that contract round after round,
// runs alone when a round is already running, and starts the caller's runs
// lowest first, so a run may wait for a lower one; its two-loop round starts
// the second loop only once the whole first one has run.
#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

// Counts how often each index of a loop ran.
struct Hits {
  explicit Hits(int count) : hits(static_cast<size_t>(count)) {}
  void operator()(int i) { hits[static_cast<size_t>(i)].fetch_add(1); }
  // Indices that did not run exactly once.
  int Wrong() {
    int wrong = 0;
    for (auto& h : hits) wrong += h.exchange(0) != 1;
    return wrong;
  }
  std::vector<std::atomic<int>> hits;
};

TEST(Jobs, StayAwakeRoundsRunEveryIndexOnce) {
  struct Case {
    int count;
    int grain;
  };
  // One index, fewer indices than threads, one run per thread, more runs
  // than a round holds (the runs grow), and a run larger than the loop.
  const Case cases[] = {{1, 1}, {5, 1}, {1000, 67}, {10000, 1}, {4099, 13}, {300, 1000}};
  for (const int threads : {2, 3, 15}) {
    tbb::task_arena arena(threads);
    arena.execute([&] {
      for (const Case& c : cases) {
        Hits hits(c.count);
        // Back to back, as a crowd's steps come: the workers of one round
        // are still awake for the next.
        for (int round = 0; round < 20; ++round) {
          EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(
              c.count, [&](int i) { hits(i); }, c.grain));
          EXPECT_EQ(hits.Wrong(), 0) << threads << " threads, count " << c.count << " grain " << c.grain << ", round "
                                     << round;
        }
      }
    });
  }
  EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(0, [](int) {}));
}

TEST(Jobs, StayAwakeFailingJobsAreReportedOnceAndTheRestStillRun) {
  LogCapture log;
  std::atomic<int> ran{0};
  for (int round = 0; round < 2; ++round) {
    const bool ok = engine::Jobs::ParallelForStayAwake(
        1000,
        [&](int i) {
          if (round == 0 && i % 100 == 7) throw std::runtime_error("bad item");
          ran.fetch_add(1);
        },
        8);
    // The next round starts clean.
    EXPECT_EQ(ok, round == 1);
  }
  EXPECT_EQ(ran.load(), 1990);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("10 of 1000"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("bad item"), std::string::npos) << log.errors[0];
}

TEST(Jobs, StayAwakeCallsDuringARoundStillComplete) {
  // From inside a body, and from several threads at once: one of them has
  // the round, the others run their loops alone.
  std::atomic<int> nested{0};
  EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(
      40, [&](int) { engine::Jobs::ParallelForStayAwake(50, [&](int) { nested.fetch_add(1); }); }));
  EXPECT_EQ(nested.load(), 2000);

  std::vector<Hits> hits;
  hits.reserve(4);
  for (int t = 0; t < 4; ++t) hits.emplace_back(5000);
  std::vector<std::thread> callers;
  std::atomic<int> failed{0};
  for (int t = 0; t < 4; ++t) {
    callers.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        engine::Jobs::ParallelForStayAwake(
            5000, [&](int i) { hits[static_cast<size_t>(t)](i); }, 16);
        if (hits[static_cast<size_t>(t)].Wrong() != 0) failed.fetch_add(1);
      }
    });
  }
  for (std::thread& c : callers) c.join();
  EXPECT_EQ(failed.load(), 0);
}

TEST(Jobs, StayAwakeRunsMayWaitForLowerOnes) {
  // Each index waits until the one below it has run: it completes only if
  // the caller takes its runs lowest first, whatever the workers take.
  for (const int threads : {2, 4, 15}) {
    tbb::task_arena arena(threads);
    arena.execute([&] {
      for (int round = 0; round < 20; ++round) {
        const int count = threads + 3;
        std::vector<std::atomic<bool>> ran(static_cast<size_t>(count));
        EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(
            count,
            [&](int i) {
              if (i > 0) {
                while (!ran[static_cast<size_t>(i - 1)].load()) std::this_thread::yield();
              }
              ran[static_cast<size_t>(i)].store(true);
            },
            1));
        int missing = 0;
        for (auto& r : ran) missing += !r.load();
        EXPECT_EQ(missing, 0) << threads << " threads";
      }
    });
  }
  // The same loop called from inside a round runs alone, and still in order.
  std::atomic<int> completed{0};
  engine::Jobs::ParallelForStayAwake(4, [&](int) {
    std::vector<std::atomic<bool>> ran(20);
    engine::Jobs::ParallelForStayAwake(20, [&](int i) {
      if (i > 0) {
        while (!ran[static_cast<size_t>(i - 1)].load()) std::this_thread::yield();
      }
      ran[static_cast<size_t>(i)].store(true);
    });
    completed.fetch_add(1);
  });
  EXPECT_EQ(completed.load(), 4);
}

TEST(Jobs, StayAwakeSecondLoopStartsOnceTheWholeFirstHasRun) {
  struct Case {
    int count, grain, thenCount, thenGrain;
  };
  // A part per thread and then one run per thread (as a crowd step cuts
  // them), an empty first or second loop, more second runs than a round
  // holds, and more first runs than threads.
  const Case cases[] = {{15, 1, 1000, 67}, {0, 1, 100, 7}, {20, 1, 0, 1}, {3, 1, 5000, 1}, {40, 1, 10, 1}};
  for (const int threads : {2, 3, 15}) {
    tbb::task_arena arena(threads);
    arena.execute([&] {
      for (const Case& c : cases) {
        Hits first(c.count);
        Hits then(c.thenCount);
        Hits single(c.thenCount);
        for (int round = 0; round < 20; ++round) {
          // Each first index waits for the one below it, as the tree's parts
          // do, and the last one takes its time; each second index checks
          // that the first ones have all run.
          std::vector<std::atomic<bool>> ran(static_cast<size_t>(c.count));
          std::atomic<int> ranFirst{0};
          std::atomic<int> early{0};
          EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(
              c.count,
              [&](int i) {
                if (i > 0) {
                  while (!ran[static_cast<size_t>(i - 1)].load()) std::this_thread::yield();
                }
                if (i == c.count - 1) std::this_thread::sleep_for(std::chrono::microseconds(200));
                first(i);
                ranFirst.fetch_add(1);
                ran[static_cast<size_t>(i)].store(true);
              },
              c.grain, c.thenCount,
              [&](int j) {
                if (ranFirst.load() != c.count) early.fetch_add(1);
                then(j);
              },
              c.thenGrain));
          EXPECT_EQ(early.load(), 0) << threads << " threads, round " << round;
          EXPECT_EQ(first.Wrong() + then.Wrong(), 0) << threads << " threads, round " << round;
          // One-loop rounds in between keep working beside them.
          EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(
              c.thenCount, [&](int j) { single(j); }, c.thenGrain));
          EXPECT_EQ(single.Wrong(), 0) << threads << " threads, round " << round;
        }
      }
    });
  }

  // Called from inside a round, both loops run alone, in order.
  std::atomic<int> misordered{0};
  EXPECT_TRUE(engine::Jobs::ParallelForStayAwake(4, [&](int) {
    std::atomic<int> ranFirst{0};
    engine::Jobs::ParallelForStayAwake(
        30, [&](int) { ranFirst.fetch_add(1); }, 1, 30,
        [&](int) {
          if (ranFirst.load() != 30) misordered.fetch_add(1);
        },
        1);
  }));
  EXPECT_EQ(misordered.load(), 0);

  // Failures of both loops make one report; the next round starts clean.
  LogCapture log;
  for (int round = 0; round < 2; ++round) {
    const bool ok = engine::Jobs::ParallelForStayAwake(
        15,
        [&](int i) {
          if (round == 0 && i == 3) throw std::runtime_error("bad part");
        },
        1, 1000,
        [&](int j) {
          if (round == 0 && j % 100 == 7) throw std::runtime_error("bad item");
        },
        67);
    EXPECT_EQ(ok, round == 1);
  }
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("11 of 1015"), std::string::npos) << log.errors[0];
}

}  // namespace
