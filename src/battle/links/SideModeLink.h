// What the battle, the entities and the room builder ask of the side modes
// (the survivor run, the challenge modes, the parkour run, the wave and
// dungeon rooms) until those land. Each default answers as a main-chapter
// run does; the side modes fill the hooks when they install.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SideModeLink {
 public:
  struct Hooks {
    // ---- From the run's own link (the parkour run) ----
    // The parkour controller's distance run and countdown left.
    std::function<float()> ParkourMoveX;
    std::function<float()> ParkourRemainTime;
    // The map attribute lines of the current parkour room.
    std::function<std::vector<std::string>()> GetParkourRoomMapAttributes;
  };
  static Hooks& Get();
  static void Reset();
};
