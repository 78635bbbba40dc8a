/*
 * Pending steps sit in an unsorted list; each advance picks out and runs the earliest due one
 * until none is left up to the target.
 */
#include "side_modes/WaveTimers.h"

#include <algorithm>
#include <utility>

void WaveTimers::After(double seconds, Step step, int32_t tag) {
  steps_.push_back(Entry{Now() + std::max(0.0, seconds), nextOrder_++, tag, std::move(step)});
}

void WaveTimers::Advance(double seconds) {
  const double target = now_ + std::max(0.0, seconds);
  for (;;) {
    auto next = steps_.end();
    for (auto it = steps_.begin(); it != steps_.end(); ++it) {
      if (it->due > target) continue;
      if (next == steps_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
    }
    if (next == steps_.end()) break;
    // Moved out and erased before it runs, since a step may schedule, kill or clear others; the
    // next search sees those changes.
    Entry entry = std::move(*next);
    steps_.erase(next);
    current_ = entry.due;
    running_ = true;
    entry.step();
    running_ = false;
  }
  now_ = target;
}

void WaveTimers::Kill(int32_t tag) {
  std::erase_if(steps_, [tag](const Entry& e) { return e.tag == tag; });
}

void WaveTimers::Clear() { steps_.clear(); }
