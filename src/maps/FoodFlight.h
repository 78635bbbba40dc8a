// The flight of a pickup toward the hero once it is absorbed: a rise on the
// shared curve, a hover, then steps toward the hero that grow with the time
// flown and are cut to one unit, caught within 0.7 (and, for survivor
// pickups, after a longest flight). Measured on the pickup's own absorb
// clock, which adds the driver's delta once per pause-aware step.
#pragma once

#include <functional>

#include "platform/core/MathTypes.h"

class FoodFlight {
 public:
  enum class Phase { Waiting, Rising, Hovering, Flying, Caught };

  float flyStartDelayTime = 0;
  float flyTime = 0.17f;
  float flyDelayTime = 0.3f;
  float flySpeed = 1;
  // The longest flight before the pickup is caught where it is; 0 for none.
  float maxAbsorbDuration = 0;
  // Catch distance.
  static constexpr float kCatchDistance = 0.7f;

  // The rise curve (curve row 100021); linear when none is set.
  static std::function<float(float)>& RiseCurve();

  // Starts the absorb clock at `now`.
  void Start(float now) {
    mAbsorbStartTime = mAbsoryUpdateTime = now;
    startscalez = 0;
  }
  // One pause-aware step: moves `position` toward `target` and answers the
  // phase after the step. A caught pickup sits on the target.
  Phase Step(float delta, engine::Vector3& position, engine::Vector3 target);

  float Elapsed() const { return mAbsoryUpdateTime - mAbsorbStartTime; }
  float mAbsorbStartTime = 0;
  float mAbsoryUpdateTime = 0;
  float flypercent = 0;
  float startscalez = 0;  // the trail's growing length
  float lastStep = 0;     // length of the last flying step
};
