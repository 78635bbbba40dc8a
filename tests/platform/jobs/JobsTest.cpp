// Parallel-for: every index runs exactly once before the call returns, a
// failing job is reported once and does not stop the others.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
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

}  // namespace
