// The map builder's draws: integers, floats in a closed range and points of
// the unit disc. All come from the game's one seeded generator, so a seeded
// run builds and fills every room the same way.
#pragma once

#include "platform/core/MathTypes.h"

class MapRandom {
 public:
  // min <= r < max; min when max <= min.
  static int Int(int min, int max);
  // min <= r <= max.
  static float Range(float min, float max);
  // A uniform point of the unit disc.
  static engine::Vector2 InsideUnitCircle();
};
