// The battle's drop roller. So far only its record of the game mode's drop
// settings, which the game-mode data hands out; the roller grows here.
#pragma once

#include <cstdint>

class DropManager {
 public:
  // The game mode's drop settings.
  struct DropData {
    int32_t EquipProb = 0;
  };
};
