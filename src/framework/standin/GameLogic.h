// Small stand-in for the battle flow's static service point: the pause
// counter, the effect quality setting, the in-run flag and the global random
// draw that the framework reads. The battle-flow subsystem takes it over.
#pragma once

#include <cstdint>

class GameLogic {
 public:
  // True while at least one pausing window holds the pause counter.
  static bool Paused();
  // A pausing window adds 1 (true) or takes 1 (false); the engine time scale
  // becomes 1 while the counter is below 1, else 0.
  static void SetPause(bool pause);

  // Uniform integer with min <= r < max from the global generator; min itself
  // when max <= min.
  static int32_t Random(int32_t min, int32_t max);
  // Reseeds the global generator (tests, the headless runner).
  static void SetRandomSeed(uint64_t seed);

  // Clears the pause counter (run tear-down and tests).
  static void ResetPause();

  // Effect quality, 0 the lowest; the driver throttles its steps at 0.
  static inline int32_t EffectQualityLevel = 2;
  // A run is in progress; the in-game timers fire only while it is set.
  static inline bool mInGame = false;

 private:
  static inline int32_t bPause = 0;
};
