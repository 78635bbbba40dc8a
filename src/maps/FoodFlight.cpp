/*
 * Advances the absorb clock and picks the phase from the elapsed time alone, so Start must run
 * before each new absorb.
 */
#include "maps/FoodFlight.h"

#include <algorithm>

std::function<float(float)>& FoodFlight::RiseCurve() {
  static std::function<float(float)> curve = [](float t) { return t; };
  return curve;
}

FoodFlight::Phase FoodFlight::Step(float delta, engine::Vector3& position, engine::Vector3 target) {
  mAbsoryUpdateTime += delta;
  const float e = Elapsed();
  const float d = flyStartDelayTime;
  lastStep = 0;
  if (e < d) return Phase::Waiting;
  if (e < d + flyTime) {
    flypercent = (e - d) / flyTime;
    // Sets the height outright instead of adding to it, so a linear curve at half the rise gives
    // 0.85.
    position.y = RiseCurve()(flypercent) * 1.7f;
    return Phase::Rising;
  }
  if (e <= d + flyDelayTime) return Phase::Hovering;
  const float flown = e - flyDelayTime - d;
  // At speed 1, 0.2 s of flying gives a step of 0.5; from 0.4 s on the cut holds it at 1.
  engine::Vector3 step = (target - position).Normalized() * (flown * 2.5f * flySpeed);
  if (step.Magnitude() > 1.0f) step = step.Normalized();
  lastStep = step.Magnitude();
  startscalez += lastStep * 0.5f;
  position += step;
  if ((target - position).Magnitude() <= kCatchDistance || (maxAbsorbDuration > 0 && flown >= maxAbsorbDuration)) {
    position = target;
    return Phase::Caught;
  }
  return Phase::Flying;
}
