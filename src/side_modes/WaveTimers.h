// The timed steps of a wave loop: callbacks due after a delay on the loop's
// own clock, advanced by the battle's scaled frame time, killed by tag or
// all at once. A step scheduled from inside a running step counts its delay
// from that step's due time, so chains keep exact spacing at any frame rate.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class WaveTimers {
 public:
  using Step = std::function<void()>;

  // Runs `step` `seconds` after now (or after the running step's due time).
  // `tag` groups steps for Kill; 0 is the untagged group.
  void After(double seconds, Step step, int32_t tag = 0);
  // Moves the clock on and runs every step that has come due, earliest
  // first (ties in the order they were scheduled).
  void Advance(double seconds);
  // Drops the pending steps of a tag without running them.
  void Kill(int32_t tag);
  // Drops every pending step.
  void Clear();
  // A fresh tag for a group of steps.
  int32_t NewTag() { return ++lastTag_; }

  // The clock: the running step's due time inside a step, else the time
  // advanced to.
  double Now() const { return running_ ? current_ : now_; }
  size_t Pending() const { return steps_.size(); }

 private:
  struct Entry {
    double due = 0;
    uint64_t order = 0;
    int32_t tag = 0;
    Step step;
  };
  std::vector<Entry> steps_;
  double now_ = 0;
  double current_ = 0;
  bool running_ = false;
  uint64_t nextOrder_ = 0;
  int32_t lastTag_ = 0;
};
