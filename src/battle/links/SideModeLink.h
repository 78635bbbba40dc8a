// What the battle, the entities and the room builder ask of the side modes
// (the survivor run, the challenge modes, the parkour run, the wave and
// dungeon rooms) until those land. Each default answers as a main-chapter
// run does; the side modes fill the hooks when they install.
#pragma once

#include <cstdint>
#include <functional>

class SideModeLink {
 public:
  struct Hooks {
    // ---- Asked by the entities ----
    // Adds picked-up gold to the survivor run (SurvivorModeBase); nothing
    // outside one.
    std::function<void(int32_t)> AddPickedSurvivorGold;
  };
  static Hooks& Get();
  static void Reset();
};
