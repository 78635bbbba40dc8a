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
    // ---- From the battle's stage-table link ----
    // The waves of a chapter's survivor run (the survivor level tables);
    // 0 until the survivor run lands.
    std::function<int32_t(int32_t)> GetSurvivorTotalWave;
  };
  static Hooks& Get();
  static void Reset();
};
