// The bubbles the hero leaves as it walks: one effect object each time it
// has walked the spacing, which puts itself back into the effect pool when
// its despawn time is up.
#pragma once

#include <cstdint>

class EntityBase;

class RunBubbles {
 public:
  static constexpr const char* kPath = "Game/Player/RunBubble";
  // The distance walked between two bubbles.
  static constexpr float kSpacing = 2;

  // Sets aside in the effect pool the bubbles that can be out at once while
  // the hero moves at its top speed, so that the steady walk makes no new
  // ones; answers how many that is. Draws no chance.
  static int32_t Warm(const EntityBase& hero);
};
