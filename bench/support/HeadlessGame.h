// The headless game as the whole-frame benchmarks drive it: seeded 1 on the
// assembled content, with a data folder of its own that is made fresh and
// removed again, and the steps the benchmarks share (a hero that holds its
// fire and cannot fall, frames stepped while counting heap allocations).
// Link bench/support/HeadlessGame.cpp and AllocationCounter.cpp, with
// ROOMFALL_RUNTIME_CONTENT_DIR naming the assembled content.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"

class EntityBase;

namespace benchsupport {

class HeadlessGame {
 public:
  // `name` begins the name of the data folder, made new below the temporary
  // directory for this game alone and removed when it ends; `mode` is
  // the --mode of the run (empty: the main chapter) and `chapter` its
  // --chapter (0: as the mode has it).
  explicit HeadlessGame(const std::string& name, const std::string& mode = "", int32_t chapter = 0);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Starts the game; false (and the benchmark skipped with a reason) when it
  // does not start.
  bool Start(benchmark::State& state);
  void Step() { game_->StepHeadless(); }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }

  // Steps one frame per benchmark iteration and reports the heap
  // allocations the frame itself makes (on the thread that steps it): per
  // frame on average, and with `detail` the share of frames that allocate at
  // all and the most in one frame. What the game's other threads allocate
  // meanwhile (the save writer's timed snapshot) is reported apart, as
  // `other_threads_allocs_per_frame`. With ROOMFALL_ALLOC_TRACE set, each
  // of the frames' own allocations writes a backtrace to stderr.
  void StepCountingAllocations(benchmark::State& state, bool detail);

 private:
  std::filesystem::path data_;
  std::unique_ptr<app::GameApp> game_;
  bool started_ = false;
};

// The hero of the run (null before it lands).
EntityBase* Hero();

// The hero holds its fire and cannot fall, so the monsters around it live
// and keep shooting throughout a benchmark.
void HoldFireAndStand(EntityBase& hero);

}  // namespace benchsupport
