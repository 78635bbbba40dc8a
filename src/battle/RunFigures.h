// The figures of the run as it stands: rooms cleared, kills, whether a boss
// died, the hero's level and the run's gold. The desktop runner's run record
// and the game-over panel read them.
#pragma once

#include <cstdint>

struct RunFigures {
  // -1 while the run has no room sequencer.
  int32_t roomsCleared = -1;
  int32_t kills = 0;
  bool bossKilled = false;
  // -1 while the run has no hero.
  int32_t level = -1;
  int32_t gold = 0;

  static RunFigures Current();
};
