// AIMoveSchedule: a move's timed steps on its entity's own clock, queued on
// the move's step queue. Each step runs its call in the first frame at or
// after its time counted from the schedule's start, so a step's lateness of
// up to a frame does not add up along the list.
#pragma once

#include <functional>

class ActionBattle;
class IEntityClock;

class AIMoveSchedule {
 public:
  // Starts counting now on the clock; the queue must already run on it.
  AIMoveSchedule(ActionBattle& queue, const IEntityClock* clock);
  // A step `wait` seconds after the previous one (or the start).
  void After(float wait, std::function<void()> call);
  // The time of the last step queued, from the start.
  float Last() const { return at_; }

 private:
  ActionBattle& queue_;
  const IEntityClock* clock_;
  float origin_ = 0, at_ = 0;
};
