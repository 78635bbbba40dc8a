// RoomDropsLink: the rooms' answers to the monsters' and the hero's drop
// hooks (drop strategies, death-list sprays, gold handed to the run
// record, the goods spawners' release), filled when the game installs.
#pragma once

class RoomDropsLink {
 public:
  static void Install();
};
