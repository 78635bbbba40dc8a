// A small queue of delayed steps on the battle clock: each step runs once
// its delay after the previous one has passed; Clear drops pending steps.
#pragma once

#include <deque>
#include <functional>

class TimedSteps {
 public:
  // Appends a step `delay` seconds after the previous one (or after `now`
  // for the first of an empty queue).
  void Then(float now, float delay, std::function<void()> step) {
    const float base = steps_.empty() ? now : steps_.back().at;
    steps_.push_back({base + delay, std::move(step)});
  }
  void Tick(float now) {
    while (!steps_.empty() && now >= steps_.front().at) {
      auto step = std::move(steps_.front().run);
      steps_.pop_front();
      step();
    }
  }
  void Clear() { steps_.clear(); }
  bool Empty() const { return steps_.empty(); }

 private:
  struct Step {
    float at;
    std::function<void()> run;
  };
  std::deque<Step> steps_;
};
