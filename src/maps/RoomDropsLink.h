// RoomDropsLink: the rooms' answer to the entities' gold hook (collected
// gold handed to the run record), filled when the game installs.
#pragma once

class RoomDropsLink {
 public:
  static void Install();
};
