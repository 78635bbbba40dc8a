// RoomDropsLink: the rooms' answers to the hero's drop hooks (gold and bag
// items handed to the run record), filled when the game installs.
#pragma once

class RoomDropsLink {
 public:
  static void Install();
};
